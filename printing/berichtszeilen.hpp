#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "core/tarif/rechenstand.hpp"
#include "printing/berichtsstand.hpp"

namespace tarvex::printing {

// The calculation report's lines, built from a snapshot (Berichtsstand) as pure functions.
// The page drawing of the printout and of the preview (one draw list for both) calls, in
// this order: Berichtsstand_aufnehmen once; Fusszeilen for the footer, drawn before the
// body; Berichtszeilen_bauen for the body, drawing lines 0 to 52 one under the other (a line
// ending in kZeilenumbruch drawn without it and followed by a blank line). A Berichtsfehler
// means nothing is drawn and the caller shows its message.
//
// The calculation report's 60 lines (index 59 is never written). A line ending in CR LF is
// followed by one blank line when drawn; line 0 names the calculation month and year, so that
// every layout says which period its figures belong to, whatever its titles say. Lines 53 to 58 are the
// footer block: the page drawing takes them from Fusszeilen before the body, and in the
// body's array line 53 is empty again.
using Berichtszeilen = std::array<std::string, 60>;

// CR LF: a line that ends in it is followed by a blank line.
inline constexpr const char* kZeilenumbruch = "\r\n";
// The character 160 (no-break space) that marks a paragraph end kept in the comment's last line.
inline constexpr const char* kAbsatzzeichen = "\xC2\xA0";

// A report that cannot be built: a caption that does not read back as a number. The caller
// shows its own message (printout or preview) and draws nothing.
class Berichtsfehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The value as text in the user's number format, right-aligned in five characters; a longer
// text stays whole.
std::string Rechtsbuendig5(const core::Rechenstand& rs, const core::Variant& wert);

// The footer block, lines 53 to 58: with FusszeileDrucken exactly "1" the start text, the tax
// year, `zusatz` and the print date, an empty line and the four user lines; otherwise six
// empty lines. Shared by every printout that carries the footer.
std::array<std::string, 6> Fusszeilen(const core::Rechenstand& rs, const std::string& datum, const std::string& zusatz);

// The block "Einkommen und Abgaben" into lines 13 to 42; `euro` adds the euro column of the
// DM years. Throws Berichtsfehler when a panel's amount does not read back.
void ZeilenEuro(const Berichtsstand& s, bool euro, Berichtszeilen& zeilen);

// The personnel-costs block of report kind 3 into lines 22, 24 and 30 to 44, on lines
// that ZeilenEuro wrote and the kind's rearrangement moved (its rule is found in line 23).
void Perszeilen(const Berichtsstand& s, bool euro, Berichtszeilen& zeilen);

// The report kind as the report uses it: 1 income profile, 2 income statement of the month,
// 3 personnel costs; any other value counts as 1.
int16_t Berichtsart(const core::Rechenstand& rs);
// Whether the euro column is printed: asked for, in a DM year.
bool MitEuro(const core::Rechenstand& rs);

// The whole report body of the snapshot, by its print settings (DruckBericht, DruckMitEuro,
// DruckLetzteZeile): parameter lines, the income block (kind 3: the personnel costs), the
// last line, the marginal rates and the comment, rearranged for kinds 2 and 3; lines 53 and
// 59 are empty, lines 54 to 58 hold the footer. What the page drawing calls after it has
// drawn the titles and Fusszeilen. Throws Berichtsfehler as ZeilenEuro does.
Berichtszeilen Berichtszeilen_bauen(const Berichtsstand& s);

}  // namespace tarvex::printing
