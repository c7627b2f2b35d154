/*
 * Turns the window's couples' comparison into text and lays that text out on a page.
 * Vergleichszeilen_bauen reads captions, inputs and result cells from the `paar` it is given and
 * writes each entry at a fixed index of one array; Vergleichsseite then prints that array in index
 * order. Gaps between blocks are CR LF inside the strings, so the layout code knows nothing of
 * blocks. Columns line up by character count, which ties the padding here to the fixed-pitch font
 * chosen there.
 */
#include "tables/couples/vergleichszeilen.hpp"

#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/canvas/print_fonts.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;

namespace {

constexpr const char* kNL = "\r\n";
// 25 points from the paper's printable corner, in millimetres.
constexpr double kRandMm = 25 * 25.4 / 72;

// Where UTF-8 code point `n` of `text` starts (the text's end when it has fewer).
size_t Zeichenstelle(const std::string& text, size_t n) {
  size_t i = 0;
  // Each round passes one lead byte and then its continuation bytes (10xxxxxx), so a cut never
  // splits an umlaut. For "für" and n = 2 it stops at byte 3, behind the two bytes of "ü".
  for (size_t gezaehlt = 0; i < text.size() && gezaehlt < n; ++gezaehlt) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

size_t Zeichenzahl(const std::string& text) {
  size_t n = 0;
  for (const unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

std::string Links(const std::string& text, size_t n) { return text.substr(0, Zeichenstelle(text, n)); }

std::string Rechts(const std::string& text, size_t n) {
  const size_t laenge = Zeichenzahl(text);
  // The length check comes first because `laenge - n` is unsigned: for a shorter text it would
  // wrap to a huge count and the result would be empty instead of the whole text.
  return laenge <= n ? text : text.substr(Zeichenstelle(text, laenge - n));
}

using Eintraege = std::array<std::string, kVergleichszeilen>;
using V = Vergleichszeile;

// The allowances of both spouses with their special tables, the surcharge and church options.
void Optionen(const paar& f, Eintraege& e) {
  const core::Rechenstand& rs = f.rs;
  const auto anzahl = [&](float kfb) { return pf::PlainNumberText(pf::Variant(kfb), rs.separators); };
  // Takes the last 17 characters, the length of "besondere Tabelle"; rewording the end of that
  // caption changes what is printed here.
  const std::string besondere = ", " + Rechts(f.Bezeichnung14.caption(), 17);
  e[V::kKinderfreibetraegeFrau] =
      f.Kinderfreibetraegewahl.caption + ":   " + anzahl(f.KfbFrau) + (f.SonderFrau == 1 ? besondere : "");
  e[V::kKinderfreibetraegeMann] = f.Frame3D2.caption + ": " + anzahl(f.KfbMann) + (f.SonderMann == 1 ? besondere : "");

  const std::string soli = f.SoliEin == 1 ? f.SoliMit.caption : "";
  std::string kirche;
  // With both spouses ticked the text ends in "% Ehefrau Ehemann"; with the option off it stays
  // empty and the entry below is a bare CR LF.
  if (f.KirchEin != 0) {
    kirche = f.KirchRech.caption + " " + std::to_string(f.KirchProzent) + "%";
    if (f.KirchFrau == 1) kirche += " Ehefrau";
    if (f.KirchMann == 1) kirche += " Ehemann";
  }
  // With neither option on, this entry is a CR LF as well; with church tax alone it is an empty
  // string.
  e[V::kSoli] = soli.empty() && kirche.empty() ? kNL : soli;
  e[V::kKirchensteuer] = kirche + kNL;
}

// One spouse's inputs from entry `erste` on.
void Ehepartner(const paar& f, size_t erste, const std::string& name, const std::string& brutto, float vwl,
                const std::string& freibetraege, Eintraege& e) {
  const core::Rechenstand& rs = f.rs;
  const auto zeile = [&](const std::string& titel, const pf::Variant& betrag) {
    return core::Linksbuendig32(rs, pf::Variant(titel)) + core::Rechtsbuendig12(rs, core::Betragstext(rs, betrag));
  };
  using P = Ehepartnerzeile;
  // `erste` is the block's first index: 4 fills entries 4 to 7 for her, 9 fills 9 to 12 for him.
  // The entry after each block is left to the caller.
  e[erste + P::kName] = name;
  e[erste + P::kBrutto] = zeile(f.Bezeichnung3.caption(), pf::Variant(brutto));
  e[erste + P::kVL] = zeile("AG-Anteil an VL zus.", pf::Variant(vwl));
  e[erste + P::kFreibetraege] = zeile("zus. Freibeträge", pf::Variant(freibetraege));
}

// The two tables of monthly taxes per class combination, in fixed-pitch columns: each row
// the class digits and the amounts of the window's cells, then the sums. Before 1996 the
// second table (with the Kindergeld) is empty lines.
class Ergebnisse {
 public:
  explicit Ergebnisse(const paar& f)
      : f_(f),
        drei_(f.Bezeichnung5(0).caption()),
        fuenf_(f.Bezeichnung7(0).caption()),
        vier_(f.Bezeichnung9(0).caption()) {}

  void Steuern(Eintraege& e) const {
    const std::string& kopf = f_.Bezeichnung11.caption();
    // The two parts meet exactly in a heading of 74 characters (38 + 36). A longer one loses its
    // middle, a shorter one repeats characters in both parts.
    e[V::kSteuernKopf] = Links(kopf, 38);
    e[V::kSteuernKopfRest] = Ab1996() ? Rechts(kopf, 36) + kNL : kNL;
    // Her row runs drei_, fuenf_, vier_ and his fuenf_, drei_, vier_, so each column is one class
    // combination. The cell numbers do not ascend along a row; digit and cell must be changed
    // together.
    e[V::kSteuernFrau] = Zeile(kFrau, drei_, 0, fuenf_, 4, vier_, 1);
    e[V::kSteuernMann] = Zeile(kMann, fuenf_, 5, drei_, 2, vier_, 3) + kNL;
    e[V::kSteuernSumme] = Summen(0);
    e[V::kSteuernAbstand] = std::string(kNL) + kNL;
  }

  void Kindergeld(Eintraege& e) const {
    const bool ab1996 = Ab1996();
    const std::string& kopf = f_.Bezeichnung16.caption();
    e[V::kKindergeldKopf] = ab1996 ? Links(kopf, 38) : kNL;
    e[V::kKindergeldKopfRest] = ab1996 ? Rechts(kopf, 36) + kNL : kNL;
    // Same pattern as in Steuern with each cell number raised by 6: 0, 4, 1 become 6, 10, 7.
    e[V::kKindergeldFrau] = ab1996 ? Zeile(kFrau, drei_, 6, fuenf_, 10, vier_, 7) : kNL;
    e[V::kKindergeldMann] = ab1996 ? Zeile(kMann, fuenf_, 11, drei_, 8, vier_, 9) : kNL;
    // Cell 14 belongs to the first column, then 12 and 13.
    e[V::kKindergeld] = ab1996 ? "Kindergeld" + std::string(10, ' ') + R12(f_.St(14).caption()) + "    " +
                                     R12(f_.St(12).caption()) + "    " + R12(f_.St(13).caption()) + kNL
                               : kNL;
    e[V::kKindergeldSumme] = ab1996 ? Summen(3) : kNL;
    e[V::kKindergeldAbstand] = std::string(kNL) + kNL + kNL;
  }

 private:
  // Padded to 18 characters; a one-character class digit and the colon make 20, the width of
  // "Summe:" plus 14 blanks and "Kindergeld" plus 10. The four blanks between sums likewise stand
  // for two blanks, digit and colon.
  inline static const std::string kFrau = "Ehefrau" + std::string(11, ' ');
  inline static const std::string kMann = "Ehemann" + std::string(11, ' ');

  bool Ab1996() const { return f_.rs.JahrCode >= core::JC(1996); }
  std::string R12(const std::string& t) const { return core::Rechtsbuendig12(f_.rs, pf::Variant(t)); }

  // A row: its caption, then per column the class digit and the amount of cell `s`.
  std::string Zeile(const std::string& vorn, const std::string& z0, int s0, const std::string& z1, int s1,
                    const std::string& z2, int s2) const {
    return vorn + z0 + ":" + R12(f_.St(s0).caption()) + "  " + z1 + ":" + R12(f_.St(s1).caption()) + "  " + z2 + ":" +
           R12(f_.St(s2).caption());
  }
  // The sums of the three columns from the window's sum cell `erste` on.
  std::string Summen(int erste) const {
    return "Summe:" + std::string(14, ' ') + R12(f_.Summe(erste).caption()) + "    " +
           R12(f_.Summe(erste + 1).caption()) + "    " + R12(f_.Summe(erste + 2).caption());
  }

  // Held by reference, so the window must outlive this object; the class digits are copies.
  const paar& f_;
  const std::string drei_, fuenf_, vier_;
};

// The footer when footers are on: the start text in quotes, then addition and print date.
void Fuss(const paar& f, Eintraege& e) {
  // The setting is text: anything but "1" leaves both footer entries empty.
  const bool fuss = f.rs.FusszeileDrucken == "1";
  e[V::kFussAnfang] = fuss ? "\"" + f.rs.FussAnfangstext + kNL : "";
  e[V::kFussDatum] = fuss ? f.Fusszeilenzusatz() + "gedruckt am " + f.Druckdatum() : "";
}

}  // namespace

std::array<std::string, kVergleichszeilen> Vergleichszeilen_bauen(const paar& f) {
  Eintraege e;
  Optionen(f, e);
  // Her name is in Bezeichnung2 and his in Bezeichnung1, against the print order.
  Ehepartner(f, V::kEhefrau, f.Bezeichnung2.caption(), f.Frau.text(), f.VWLFrau, f.FrauZUS.text(), e);
  e[V::kEhefrauAbstand] = kNL;
  Ehepartner(f, V::kEhemann, f.Bezeichnung1.caption(), f.Mann.text(), f.VWLMann, f.MannZUS.text(), e);
  e[V::kEhemannAbstand] = std::string(kNL) + kNL;
  // Each step writes its own index range, 14 to 19 and 20 to 26 here, so no step overwrites
  // another's entries.
  const Ergebnisse ergebnisse(f);
  ergebnisse.Steuern(e);
  ergebnisse.Kindergeld(e);
  Fuss(f, e);
  return e;
}

pf::Page Vergleichsseite(const paar& f, const std::array<std::string, kVergleichszeilen>& zeilen,
                         const pf::TextMetrics& metrics, pf::PageSize flaeche) {
  pf::PageCanvas seite(metrics, flaeche);
  seite.font = pf::PrintTitleFont(14, true);
  seite.currentX = kRandMm;
  seite.currentY = kRandMm;
  seite.Print(f.caption() + kNL);
  seite.currentX = kRandMm;
  seite.Print(f.Bezeichnung15.caption() + kNL);
  // The padded columns need equal character widths, so the font changes before the first entry.
  seite.font = pf::PrintFixedFont(12);
  for (const std::string& z : zeilen) {
    // The left margin is set anew for each print, while currentY is set once at the top and then
    // left to Print.
    seite.currentX = kRandMm;
    seite.Print(z);
  }
  // No new page is started here; the first page is the result.
  return seite.pages().front();
}

}  // namespace tarvex::tables
