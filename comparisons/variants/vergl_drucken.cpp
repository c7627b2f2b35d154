// The comparison printed straight onto the current printer as one page: what the window
// shows, in a fixed-pitch table of a label field and the four columns in screen order, with
// the notes of the mode.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "comparisons/variants/vergl.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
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

std::string Wert(const pf::Panel& panel) { return Wert(panel.caption()); }

// The short name of a column's vehicle.
std::string Kurz(int16_t wahl) { return vergl::Kurzbezeichnung.at(static_cast<size_t>(wahl)); }

}  // namespace

void vergl::Druckzeilen_fuellen() {
  const auto feld = [this](const char* text) { return core::Linksbuendig25(rs_, pf::Variant(std::string(text))); };
  // A row: the label field, then columns 0, 1, 3, 2.
  const auto reihe = [&](const char* text, const pf::ControlArray<pf::Panel>& p) {
    return feld(text) + Wert(p(0)) + Wert(p(1)) + Wert(p(3)) + Wert(p(2));
  };
  // A difference row has no column 0: its field stays blank.
  const auto differenz = [&](const char* text, const pf::ControlArray<pf::Panel>& p) {
    return feld(text) + Wert(" ") + Wert(p(1)) + Wert(p(3)) + Wert(p(2));
  };
  const std::string jahr = std::to_string(core::Kalenderjahr(rs_.JahrCode));
  const std::string betrag = core::Betragstext(rs_, rs_.VergleichBetrag);
  const std::string grenze = core::Betragstext_ganz(rs_, pf::Variant(Grenze_SVFrei()));
  const bool ohneArbeitgeber = rs_.AGEffektAus == 1;

  std::array<std::string, 36>& z = Druckzeilen;
  z[0] = Bezeichnung4.caption() + "  " + BruttoEinkommen.caption();
  if (modus_ != kLohnerhoehung) z[0] += "   Netto ohne Umwandlung: " + rs_.AusgangsNettoText;
  z[1] = Bezeichnung12.caption() + " (" + jahr + ")";
  z[4] = reihe("Lohnsteuer:", Steuern);
  z[5] = reihe("Solizuschlag:", SoliBei);
  z[6] = reihe("Kirchensteuer:", KirchSteuer);
  z[7] = reihe("Pauschalsteuern:", PauschAnz);
  z[8] = reihe("Kranken-Vers.:", KrankBei);
  z[9] = reihe("Renten-Vers.:", RentBei);
  z[10] = reihe("Alos-Vers.:", ArbeitslosBei);
  z[11] = reihe("Pflege-Vers.:", PflegeBei) + "\n";
  z[12] = reihe("verfügbar:", NettoE);
  z[13] = differenz("Nettoänderung:", NettoMehr) + "\n";

  switch (modus_) {
    case kVorsorge:
      z[2] = "Beitrag zur Altersvorsorge:  " + betrag + "\n";
      z[3] = feld("Art der zus. Vorsorge:") + Wert("private LV") + Wert(Kurz(Reihe1Index)) + Wert(Kurz(Reihe2Index)) +
             Wert(Kurz(Reihe3Index)) + "\n";
      z[14] = reihe("eff. Aufwand:", Effektiv) + "\n";
      z[15] = ohneArbeitgeber ? "" : reihe("Personalkosten:", NettoP);
      z[16] = ohneArbeitgeber ? "" : differenz("Personalkostenänderung:", Perswen) + "\n\n\n";
      z[17] = "Einer zusätzlichen Altersvorsorge durch eine private Renten- oder Lebensversicherung ";
      z[18] = "(Entnahme aus versteuertem und beitragspflichtigem Entgelt) als Bezugsbasis";
      z[19] = "sind gegenübergestellt:";
      z[20] = Combo1(1).text() + " (" + Bezeichnung1(1).caption() + ")";
      z[21] = Combo1(3).text() + " (" + Bezeichnung1(3).caption() + ")";
      z[22] = Combo1(2).text() + " (" + Bezeichnung1(2).caption() + ")";
      z[23] = "Sie werden in ihren Auswirkungen auf das verfügbare monatliche Einkommen des";
      z[24] = ohneArbeitgeber ? "Arbeitnehmers dargestellt.\n"
                              : "Arbeitnehmers und auf die direkten Personalkosten des Arbeitgebers dargestellt.\n";
      z[25] =
          "SV-Freiheit für U-Kasse/DV §3 Nr.63/Pensionskasse/ -fonds ist " + jahr + " auf " + grenze + " begrenzt\n\n";
      z[26] = "Besteht keine Direktversicherung nach §40b ist steuerfreie Anlage um weitere " +
              core::Betragstext_ganz(rs_, pf::Variant(rs_.AufstockungMonat)) + " möglich";
      z[27] = "Hinweise:";
      z[28] = "Die Steuer- und SV-Ersparnis ist für eine monatliche Zahlung dargestellt.";
      z[29] = "Die tatsächliche Ersparnis im Rahmen der Einkommensteuer hängt von weiteren";
      z[30] = "Einkünften, dem zu versteuernden Einkommen und der Veranlagungsart ab!";
      z[31] = "Bezüge aus steuerfreien Anlagen können steuerpflichtig sein (verlagerte Besteuerung).";
      break;
    case kLohnerhoehung:
      z[2] = "Stufung der Lohnerhöhung:  " + betrag + "\n";
      z[3] = feld("Lohnerhöhung:") + Wert("ohne") + Wert("eine") + Wert("zwei") + Wert("drei") + "\n";
      z[14] = reihe("Monatsbrutto:", Effektiv) + "\n";
      z[15] = ohneArbeitgeber ? "" : reihe("Personalkosten:", NettoP);
      z[16] = ohneArbeitgeber ? "" : differenz("Personalkostenänderung:", Perswen) + "\n\n\n";
      break;
    case kLAZ:
      // The employer's side is the payment itself here: shown whatever AGEffektAus says.
      z[2] = "Zahlung auf LAZ-Konto:       " + betrag + "\n";
      z[3] = feld("Art der Zahlung:") + Wert("private LV") + Wert(Kurz(Reihe1Index)) + Wert(Kurz(Reihe2Index)) +
             Wert("LAZ-Konto") + "\n";
      z[14] = reihe("eff. Aufwand:", Effektiv) + "\n";
      z[15] = reihe("Einzahlung eff.:", NettoP);
      z[17] = "Einer zusätzlichen Altersvorsorge durch eine private Renten- oder Lebensversicherung ";
      z[18] = "als Bezugsbasis sind gegenübergestellt:";
      z[19] = "Direktversicherung über den Arbeitgeber aus Entgeltverzicht des Arbeitnehmers,";
      z[20] = "eine vom Arbeitnehmer finanzierte Unterstützungs-Kasse und";
      z[21] = "die Einzahlung eines entsprechenden Betrages";
      z[22] = "auf ein Lebensarbeitszeit-Konto (LAZ-Konto).";
      z[23] = "Sie werden in ihren Auswirkungen auf das verfügbare monatliche Einkommen des";
      z[24] = "Arbeitnehmers dargestellt.\n";
      z[25] = "Der monatliche Beitrag in eine Direktversicherung §40b ist für Pauschalierung begrenzt";
      z[26] = "Die SV-Freiheit eines Beitrags in U-Kasse oder Pensionskasse ist auf " + grenze + " begrenzt\n\n";
      z[27] = "Hinweis:";
      z[28] = "Die Steuerersparnis im Falle der arbeitnehmerfinanzierten U-Kasse und der";
      z[29] = "Zahlung auf ein LAZ-Konto ist für die monatliche Lohnsteuer dargestellt.";
      z[30] = "Gleiches Ergebnis gültig für Pensionskasse bis " + grenze + " im Monat.";
      z[31] = "Die tatsächliche Ersparnis im Rahmen der Einkommensteuer hängt von weiteren";
      z[32] = "Einkünften, dem zu versteuernden Einkommen und der Veranlagungsart ab!";
      z[34] = "Die effektive Einzahlung auf das LAZ-Konto beinhaltet auch die anteiligen";
      z[35] = "SV-Beiträge des Arbeitgebers (LAZ-Konten sind für den AG kostenneutral).";
      break;
  }
}

pf::Page vergl::Vergleichsseite(const pf::TextMetrics& metrics, pf::PageSize flaeche) {
  Druckzeilen_fuellen();
  pf::PageCanvas seite(metrics, flaeche);
  seite.font = pf::CanvasFont{"Arial", 12, true};
  seite.currentX = kLinksMm;
  seite.currentY = kTitelObenMm;
  seite.Print(kTitel[modus_]);

  // The footer block: its first line bold, then an empty line and the user's four lines.
  const std::array<std::string, 6> fuss = printing::Fusszeilen(rs_, umfeld_.datum, umfeld_.fusszeileZusatz);
  if (rs_.FusszeileDrucken == "1") {
    seite.currentY = kFussObenMm;
    for (size_t i = 0; i < fuss.size(); ++i) {
      seite.font = pf::CanvasFont{"Arial", 6, i == 0};
      seite.currentX = kLinksMm;
      if (fuss[i].empty()) {
        seite.currentY += seite.TextHeight(fuss[i]);
      } else {
        seite.Print(fuss[i]);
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
