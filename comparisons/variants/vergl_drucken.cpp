// The comparison printed straight onto the current printer as one page: what the window
// shows, in a fixed-pitch table of a label field and the four columns in screen order, with
// the notes of the mode.
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "comparisons/variants/vergl.hpp"
#include "comparisons/variants/vergl_reihen.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/canvas/print_fonts.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/services/mouse_pointer.hpp"
#include "platform/services/print_error_message.hpp"
#include "platform/services/print_service.hpp"
#include "printing/berichtszeilen.hpp"
#include "printing/druckseite.hpp"

namespace tarvex::comparisons::variants {

namespace pf = tarvex::platform;

namespace {

// The printer queue's name of the comparison.
constexpr const char* kJobname = "Tarvex-Vergleich";

constexpr double kLinksMm = 20, kTitelObenMm = 30, kFussObenMm = 245, kKoerperObenMm = 50;

constexpr const char* kTitel[3] = {"Übersicht zur zusätzlichen Altersvorsorge (monatliche Zahlung)",
                                   "Übersicht zu Lohnerhöhungen",
                                   "Übersicht zum Lebensarbeitszeitkonto (monatliche Zahlung)"};

// The printed lines one under the other: a line's closing line feeds become empty lines.
std::vector<std::string> Koerperzeilen(std::span<const std::string> zeilen) {
  std::vector<std::string> koerper;
  for (const std::string& zeile : zeilen) {
    const size_t ende = zeile.find_last_not_of('\n');
    const size_t text = ende == std::string::npos ? 0 : ende + 1;
    koerper.push_back(zeile.substr(0, text));
    koerper.insert(koerper.end(), zeile.size() - text, std::string());
  }
  return koerper;
}

// A value field: right-aligned in 14 characters; a DM amount without its " DM" (a euro
// suffix stays), a longer text whole.
std::string Wert(const std::string& text) {
  std::string t = text;
  if (t.size() >= 3 && t.ends_with("DM")) t.resize(t.size() - 3);
  return pf::PadText(t, std::string(14, '@'));
}

// The short name of a column's vehicle.
std::string Kurz(int16_t wahl) { return vergl::Kurzbezeichnung.at(static_cast<size_t>(wahl)); }

// The printed lines by what they show; a line's closing line feeds print as empty lines.
enum Druckzeile : size_t {
  kBruttozeile = 0,      // the gross, with the net without conversion
  kJahrzeile = 1,        // the tax class line and the year
  kBetragszeile = 2,     // the amount compared, raised by or paid in
  kSpaltenkoepfe = 3,    // the columns' heads: what each column compares
  kAbgaben = 4,          // the rows "Lohnsteuer" to "Nettoänderung", lines 4 to 13
  kAufwand = 14,         // effective outlay (the raises: the monthly gross)
  kPersonalkosten = 15,  // personnel costs (the working-time account: the payment in)
  kPersonalkostenaenderung = 16,
  // The notes of the pension and the working-time account modes, paragraph by paragraph.
  kEinleitung = 17,      // what the comparison sets against the private insurance
  kVergleichswege = 20,  // the pension mode's three vehicles, lines 20 to 22
  kAuswirkung = 23,      // whose income the comparison shows, lines 23 and 24
  kGrenzen = 25,         // the limits of the vehicles, lines 25 and 26
  kHinweiskopf = 27,     // "Hinweise:" or "Hinweis:"
  kHinweise = 28,        // the notes, lines 28 to 32
  kLAZEinzahlung = 34,   // what the payment into the working-time account holds, lines 34 and 35
};

// A paragraph of the notes: its lines from `erste` on.
void Absatz(std::span<std::string> z, size_t erste, std::initializer_list<std::string> zeilen) {
  for (const std::string& zeile : zeilen) z[erste++] = zeile;
}

}  // namespace

std::string vergl::Druckfeld(const std::string& text) const { return core::Linksbuendig25(rs_, pf::Variant(text)); }

// A row: the label field, then the cells in the window's order.
std::string vergl::Druckreihe(const std::string& text, const std::array<std::string, 4>& zellen) const {
  std::string reihe = Druckfeld(text);
  for (const std::string& zelle : zellen) reihe += Wert(zelle);
  return reihe;
}

std::string vergl::Druckreihe(const std::string& text, const pf::ControlArray<pf::Panel>& p, bool differenz) const {
  return Druckreihe(text, Reihenzellen(p, differenz));
}

void vergl::Druckzeilen_fuellen() {
  Druckkopf_fuellen();
  Drucktabelle_fuellen();
  if (modus_ == kVorsorge) Vorsorgehinweise_fuellen();
  if (modus_ == kLAZ) LAZHinweise_fuellen();
}

// The head: the gross and the year, the amount of the mode and what each column compares.
void vergl::Druckkopf_fuellen() {
  auto& z = Druckzeilen;
  z[kBruttozeile] = Bezeichnung4.caption() + "  " + BruttoEinkommen.caption();
  if (modus_ != kLohnerhoehung) z[kBruttozeile] += "   Netto ohne Umwandlung: " + rs_.AusgangsNettoText;
  z[kJahrzeile] = Bezeichnung12.caption() + " (" + std::to_string(core::Kalenderjahr(rs_.JahrCode)) + ")";
  const std::string betrag = core::Betragstext(rs_, rs_.VergleichBetrag);
  switch (modus_) {
    case kVorsorge:
      z[kBetragszeile] = "Beitrag zur Altersvorsorge:  " + betrag + "\n";
      z[kSpaltenkoepfe] = Druckreihe("Art der zus. Vorsorge:",
                                     {"private LV", Kurz(Reihe1Index), Kurz(Reihe2Index), Kurz(Reihe3Index)}) +
                          "\n";
      break;
    case kLohnerhoehung:
      z[kBetragszeile] = "Stufung der Lohnerhöhung:  " + betrag + "\n";
      z[kSpaltenkoepfe] = Druckreihe("Lohnerhöhung:", {"ohne", "eine", "zwei", "drei"}) + "\n";
      break;
    case kLAZ:
      z[kBetragszeile] = "Zahlung auf LAZ-Konto:       " + betrag + "\n";
      z[kSpaltenkoepfe] =
          Druckreihe("Art der Zahlung:", {"private LV", Kurz(Reihe1Index), Kurz(Reihe2Index), "LAZ-Konto"}) + "\n";
      break;
  }
}

// The table: the deductions and the net, then the outlay and the personnel costs.
void vergl::Drucktabelle_fuellen() {
  auto& z = Druckzeilen;
  size_t n = kAbgaben;
  for (const Tabellenreihe& r : Abgabenreihen(*this)) {
    z[n++] = Druckreihe(r.druckkopf, *r.spalten, r.differenz) + (r.absatz ? "\n" : "");
  }
  z[kAufwand] = Druckreihe(modus_ == kLohnerhoehung ? "Monatsbrutto:" : "eff. Aufwand:", Effektiv) + "\n";
  if (modus_ == kLAZ) {
    // The employer's side is the payment itself here: shown whatever AGEffektAus says.
    z[kPersonalkosten] = Druckreihe("Einzahlung eff.:", NettoP);
    return;
  }
  const bool ohneArbeitgeber = rs_.AGEffektAus == 1;
  z[kPersonalkosten] = ohneArbeitgeber ? "" : Druckreihe("Personalkosten:", NettoP);
  z[kPersonalkostenaenderung] = ohneArbeitgeber ? "" : Druckreihe("Personalkostenänderung:", Perswen, true) + "\n\n\n";
}

// The pension mode's notes: the vehicles compared, their limits and what the saving means.
void vergl::Vorsorgehinweise_fuellen() {
  auto& z = Druckzeilen;
  const std::string jahr = std::to_string(core::Kalenderjahr(rs_.JahrCode));
  const std::string grenze = core::Betragstext_ganz(rs_, pf::Variant(Grenze_SVFrei()));
  Absatz(z, kEinleitung,
         {"Einer zusätzlichen Altersvorsorge durch eine private Renten- oder Lebensversicherung ",
          "(Entnahme aus versteuertem und beitragspflichtigem Entgelt) als Bezugsbasis", "sind gegenübergestellt:"});
  Absatz(z, kVergleichswege,
         {Combo1(1).text() + " (" + Bezeichnung1(1).caption() + ")",
          Combo1(3).text() + " (" + Bezeichnung1(3).caption() + ")",
          Combo1(2).text() + " (" + Bezeichnung1(2).caption() + ")"});
  Absatz(z, kAuswirkung,
         {"Sie werden in ihren Auswirkungen auf das verfügbare monatliche Einkommen des",
          rs_.AGEffektAus == 1 ? "Arbeitnehmers dargestellt.\n"
                               : "Arbeitnehmers und auf die direkten Personalkosten des Arbeitgebers dargestellt.\n"});
  Absatz(z, kGrenzen,
         {"SV-Freiheit für U-Kasse/DV §3 Nr.63/Pensionskasse/ -fonds ist " + jahr + " auf " + grenze + " begrenzt\n\n",
          "Besteht keine Direktversicherung nach §40b ist steuerfreie Anlage um weitere " +
              core::Betragstext_ganz(rs_, pf::Variant(rs_.AufstockungMonat)) + " möglich"});
  z[kHinweiskopf] = "Hinweise:";
  Absatz(z, kHinweise,
         {"Die Steuer- und SV-Ersparnis ist für eine monatliche Zahlung dargestellt.",
          "Die tatsächliche Ersparnis im Rahmen der Einkommensteuer hängt von weiteren",
          "Einkünften, dem zu versteuernden Einkommen und der Veranlagungsart ab!",
          "Bezüge aus steuerfreien Anlagen können steuerpflichtig sein (verlagerte Besteuerung)."});
}

// The working-time account's notes: the ways compared, their limits and what the payment holds.
void vergl::LAZHinweise_fuellen() {
  auto& z = Druckzeilen;
  const std::string grenze = core::Betragstext_ganz(rs_, pf::Variant(Grenze_SVFrei()));
  Absatz(z, kEinleitung,
         {"Einer zusätzlichen Altersvorsorge durch eine private Renten- oder Lebensversicherung ",
          "als Bezugsbasis sind gegenübergestellt:",
          "Direktversicherung über den Arbeitgeber aus Entgeltverzicht des Arbeitnehmers,",
          "eine vom Arbeitnehmer finanzierte Unterstützungs-Kasse und", "die Einzahlung eines entsprechenden Betrages",
          "auf ein Lebensarbeitszeit-Konto (LAZ-Konto)."});
  Absatz(
      z, kAuswirkung,
      {"Sie werden in ihren Auswirkungen auf das verfügbare monatliche Einkommen des", "Arbeitnehmers dargestellt.\n"});
  Absatz(z, kGrenzen,
         {"Der monatliche Beitrag in eine Direktversicherung §40b ist für Pauschalierung begrenzt",
          "Die SV-Freiheit eines Beitrags in U-Kasse oder Pensionskasse ist auf " + grenze + " begrenzt\n\n"});
  z[kHinweiskopf] = "Hinweis:";
  Absatz(z, kHinweise,
         {"Die Steuerersparnis im Falle der arbeitnehmerfinanzierten U-Kasse und der",
          "Zahlung auf ein LAZ-Konto ist für die monatliche Lohnsteuer dargestellt.",
          "Gleiches Ergebnis gültig für Pensionskasse bis " + grenze + " im Monat.",
          "Die tatsächliche Ersparnis im Rahmen der Einkommensteuer hängt von weiteren",
          "Einkünften, dem zu versteuernden Einkommen und der Veranlagungsart ab!"});
  Absatz(z, kLAZEinzahlung,
         {"Die effektive Einzahlung auf das LAZ-Konto beinhaltet auch die anteiligen",
          "SV-Beiträge des Arbeitgebers (LAZ-Konten sind für den AG kostenneutral)."});
}

pf::Page vergl::Vergleichsseite(const pf::TextMetrics& metrics, pf::PageSize flaeche) {
  Druckzeilen_fuellen();
  pf::PageCanvas seite(metrics, flaeche);
  seite.font = pf::PrintTitleFont(12, true);
  seite.currentX = kLinksMm;
  seite.currentY = kTitelObenMm;
  seite.Print(kTitel[modus_]);

  // The footer block: its first line bold, then an empty line and the user's four lines.
  const std::array<std::string, 6> fuss = printing::Fusszeilen(rs_, umfeld_.datum, umfeld_.fusszeileZusatz);
  if (rs_.FusszeileDrucken == "1") {
    seite.currentY = kFussObenMm;
    bool erste = true;
    for (const std::string& zeile : fuss) {
      seite.font = pf::PrintTitleFont(6, erste);
      erste = false;
      seite.currentX = kLinksMm;
      if (zeile.empty()) {
        seite.currentY += seite.TextHeight(zeile);
      } else {
        seite.Print(zeile);
      }
    }
  }

  // The body on the report page's path at the same left edge; the path starts a body a
  // fixed distance below its top margin, so the margin is chosen to put it at 50 mm.
  printing::Seitengestaltung koerper;
  koerper.randLinks = kLinksMm;
  koerper.randOben = kKoerperObenMm - printing::kKoerperAbstandMm;
  koerper.schrift = 9;
  koerper.fett = true;
  printing::Seite_zeichnen(seite, koerper, {}, Koerperzeilen(Druckzeilen));
  return seite.pages().front();
}

void vergl::VerglDrucken() {
  // The page is laid out and sent as one job; the buttons wait meanwhile (a printer dialog
  // of the desktop may let events through) and the pointer is busy.
  druckt_ = true;
  std::array<bool, 5> frei{};
  for (int i = 0; i < 5; ++i) {
    frei[static_cast<size_t>(i)] = Befehl1(i).enabled;
    Befehl1(i).SetEnabled(false);
  }
  pf::PrintResult ergebnis;
  {
    const pf::BusyPointer sanduhr(dienste_.mousePointer);
    pf::PrintService& drucker = dienste_.printer;
    const pf::PageSize flaeche = drucker.PrintableArea();
    ergebnis = drucker.Print({kJobname,
                              flaeche,
                              {Vergleichsseite(drucker.Metrics(), flaeche)},
                              pf::PdfName(kJobname, core::Kalenderjahr(rs_.JahrCode))});
  }
  for (int i = 0; i < 5; ++i) Befehl1(i).SetEnabled(frei[static_cast<size_t>(i)]);
  druckt_ = false;
  if (ergebnis.failed()) pf::Druckfehler_melden(dienste_.messages, ergebnis);
}

}  // namespace tarvex::comparisons::variants
