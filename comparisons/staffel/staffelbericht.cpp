#include "comparisons/staffel/staffelbericht.hpp"

#include <algorithm>
#include <array>

#include "comparisons/staffel/staffeltext.hpp"
#include "comparisons/staffel/stufenfrage.hpp"
#include "comparisons/staffel/stufenvergl.hpp"
#include "comparisons/umwandlungshinweise.hpp"
#include "core/rechnung/vierprozentgrenze.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/canvas/print_fonts.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/services/mouse_pointer.hpp"
#include "platform/services/print_error_message.hpp"
#include "platform/services/print_service.hpp"

namespace tarvex::comparisons {

namespace pf = tarvex::platform;
using pf::Currency;

namespace {

constexpr double kLinks = 20, kWerteLinks = 90;
constexpr double kKopfOben = 15, kFussOben = 265;
constexpr const char* kJobname = "Staffelberechnung";

// The page as the printer writes it: a position that each printed line moves down.
class Schreiber {
 public:
  explicit Schreiber(const pf::TextMetrics& metrics) : metrics_(metrics) {}
  void Schrift(const pf::CanvasFont& font) { font_ = font; }
  void Nach(double x, double y) {
    x_ = x;
    y_ = y;
  }
  void X(double x) { x_ = x; }
  double Y() const { return y_; }
  // One text; a line break inside continues on the next line, a closing one leaves an
  // empty line.
  void Drucken(const std::string& text) {
    size_t anfang = 0;
    while (true) {
      const size_t umbruch = text.find('\n', anfang);
      std::string teil = text.substr(anfang, umbruch == std::string::npos ? std::string::npos : umbruch - anfang);
      if (!teil.empty() && teil.back() == '\r') teil.pop_back();
      if (!teil.empty()) zeilen.push_back({font_.name, font_.size, font_.bold, x_, y_, teil});
      y_ += metrics_.LineHeightMm(font_);
      if (umbruch == std::string::npos) break;
      anfang = umbruch + 1;
    }
  }
  std::vector<Berichtszeile> zeilen;

 private:
  const pf::TextMetrics& metrics_;
  pf::CanvasFont font_;
  double x_ = 0, y_ = 0;
};

std::string Zahl(const core::Rechenstand& rs, const pf::Variant& wert) {
  return pf::PlainNumberText(wert, rs.separators);
}

std::string Gesundheitsbeschriftung(const core::Rechenstand& rs) {
  const std::string privat = "Gesamtbeitrag priv. KV (Grunds.): " + core::Betragstext(rs, rs.PrivKVPVBeitrag);
  if (rs.BeitrSatzKV > 0) {
    if (rs.PrivKVAktiv == 0) return "GKV-Beitragssatz:";
    return rs.JahrCode <= core::JC(2009) ? "private Krankenversicherung" : privat;
  }
  return rs.JahrCode <= core::JC(2009) ? "nicht SV-pflichtig" : "nicht SV-pflichtig, " + privat;
}

std::string Gesundheitswert(const core::Rechenstand& rs) {
  const std::string satz = pf::FormatNumber(pf::Variant(rs.BeitrSatzKV), "0.0", rs.separators);
  if (!(rs.BeitrSatzKV > 0)) return " ";
  if (!core::AbMonat(rs, 2005, 7)) return satz + "%";
  if (rs.PrivKVAktiv != 0) return " ";
  if (rs.JahrCode <= core::JC(2014)) return satz + "% +0,9%";
  return satz + "% +" + Zahl(rs, rs.BeitrSatzKVZusatz) + "%       " +
         core::PVANhinweistext(rs, rs.PVZuAbschlag, rs.JahrCode, rs.RechenMonat);
}

// The table's lines by what they show.
enum Tabellenzeile : size_t {
  kVorherNachher = 0,  // "vorher: ohne", "nachher" and "mit Entgeltumwandlung" over the columns
  kStufenkoepfe = 1,   // "Entgeltumwandlung" and the three stages
  kBruttozeile = 2,
  kZuschusszeile = 3,  // "AG-Zuschüsse VWL+BAV"
  kUmwandlungszeile = 4,
  kSteuerbrutto = 5,
  kSteuerzeilen = 6,  // the window's rows "Lohnsteuer" to the flat taxes, lines 6 to 9
  kPauschalzeile = 9,
  kSteuersumme = 10,
  kBeitragszeilen = 11,  // the window's rows of the four insurances, lines 11 to 14
  kPflegezeile = 14,
  kBeitragssumme = 15,
  kVWLZeile = 16,
  kNettozeile = 17,
  kVWLGesamt = 18,
  kVWLZuschuss = 19,
  kBAVGesamt = 20,
  kBAVZuschusszeile = 21,
  kErsparniszeile = 22,  // the saving of the employee view; empty in the employer view
  kAufwandszeile = 23,   // the net outlay, or the change of personnel costs
  kTabellenzeilen = 24,
};

// The notes' lines by what they show.
enum Hinweiszeile : size_t {
  kHinweiskopf = 0,  // "Hinweise:"
  kHinweise = 1,     // the disclaimer, lines 1 to 7
  kTrennlinie = 8,
  kGrenzen = 9,  // the vehicle's limits, lines 9 to 11
  kHinweiszeilen = 12,
};

// The user's lines under the footer's first line.
constexpr size_t kBenutzerzeilen = 4;

// The eight lines of the personal data: labels and values.
std::array<std::array<std::string, 2>, 8> PersoenlicheDaten(StufenVergl& f) {
  const core::Rechenstand& rs = f.rs;
  const Staffeltabelle& t = f.tabelle();
  std::string brutto = f.kopf().bruttotext;
  if (t.StaffelVWLAGMerk > 0) {
    brutto += (rs.VWLAGzuBrutto != 0 ? " zuzügl. " : " incl. ") + core::Betragstext(rs, t.StaffelVWLAGMerk) +
              " AG-Zuschuss VWL";
  }
  f.Bundland_setzen();
  const bool steuerfrei = f.StFrLbl.visible, geldwert = f.GeldWLbl.visible;
  return {{{"Name:", f.NamePers.text()},
           {"Monatliches Bruttoentgelt:", brutto},
           {"Steuerklasse:", Steuerklassentext(rs, " / ")},
           {Gesundheitsbeschriftung(rs), Gesundheitswert(rs)},
           {"Kirchensteuersatz:", pf::FormatNumber(pf::Variant(rs.KiStSatz), "0", rs.separators) + "%"},
           {"Bundesland:", f.Bundland.caption()},
           {steuerfrei ? "steuerfreie Bezüge:" : "", steuerfrei ? core::Betragstext(rs, rs.SteuerfreiAllg) : ""},
           {geldwert ? "geldwerter Vorteil:" : "", geldwert ? core::Betragstext(rs, rs.GeldwVorteil) : ""}}};
}

// The table lines: the heads, then the window's rows and the rows derived from them.
std::array<std::string, kTabellenzeilen> Tabellenzeilen(const StufenVergl& f) {
  const core::Rechenstand& rs = f.rs;
  const Staffeltabelle& t = f.tabelle();
  const bool aufgeloest = rs.StaffelVWLAufloesen == 1;
  const auto betrag = [&](int c, int r) { return f.Zellbetrag(c, r); };
  const auto geld = [&](const pf::Variant& v) { return DreiZehner(core::Betragstext(rs, v)); };
  const auto fensterzeile = [&](int r) {
    std::string z = AchtZehn(f.Label1(static_cast<int16_t>(r)).caption());
    for (int c = 0; c < kStaffelspalten; ++c) z += DreiZehner(f.Zelle(c, r).caption());
    return z;
  };
  // A row of amounts per column, the label left-aligned.
  const auto rechenzeile = [&](const std::string& kopf, auto wert) {
    std::string z = AchtZehn(kopf);
    for (int c = 0; c < kStaffelspalten; ++c) z += wert(c);
    return z;
  };
  const auto summe = [&](int von, int bis) {
    return [&, von, bis](int c) {
      Currency s;
      for (int r = von; r <= bis; ++r) s = s + betrag(c, r);
      return geld(s);
    };
  };
  const std::string leer = "           ";
  std::array<std::string, kTabellenzeilen> z;
  z[kVorherNachher] = leer + core::Rechtsbuendig24("vorher: ohne") + DreiZehner("nachher") + " mit Entgeltumwandlung";
  z[kStufenkoepfe] = leer + core::Rechtsbuendig24("Entgeltumwandlung") + DreiZehner("Stufe 1") + DreiZehner("Stufe 2") +
                     DreiZehner("Stufe 3") + "\n";
  z[kBruttozeile] = fensterzeile(zeile::kBrutto);
  const Currency vwlAG = Currency::FromSingle(rs.VWLAGAnteil);
  z[kZuschusszeile] = rechenzeile("AG-Zuschüsse VWL+BAV", [&](int c) {
    return c == 0 ? geld(rs.VWLAGAnteil) : geld(rs.StaffelZuschuss[static_cast<size_t>(c - 1)] + vwlAG);
  });
  z[kUmwandlungszeile] = rechenzeile(
      "Entgeltumwandlung", [&](int c) { return geld(betrag(c, zeile::kBAV) - betrag(c, zeile::kBAVZuschuss)); });
  // The taxable gross: the benefit in kind and a contained employer VWL part belong to it.
  const Currency enthalten = Currency::FromSingle(static_cast<float>(1 - rs.VWLAGzuBrutto) * rs.VWLAGAnteil);
  z[kSteuerbrutto] = rechenzeile("Steuerbrutto",
                                 [&](int c) {
                                   return geld(t.StaffelBrutto[static_cast<size_t>(c)] +
                                               Currency::FromSingle(rs.GeldwVorteil) + enthalten);
                                 }) +
                     "\n";
  for (int r = zeile::kLohnsteuer; r <= zeile::kPauschal; ++r)
    z[kSteuerzeilen + static_cast<size_t>(r - zeile::kLohnsteuer)] = fensterzeile(r);
  z[kPauschalzeile] += "\n";
  z[kSteuersumme] = rechenzeile("Summe Steuerabzüge", summe(zeile::kLohnsteuer, zeile::kPauschal)) + "\n";
  for (int r = zeile::kKV; r <= zeile::kPV; ++r)
    z[kBeitragszeilen + static_cast<size_t>(r - zeile::kKV)] = fensterzeile(r);
  z[kPflegezeile] += "\n";
  z[kBeitragssumme] = rechenzeile("Summe SV-Beiträge", summe(zeile::kKV, zeile::kPV)) + "\n";
  z[kVWLZeile] = fensterzeile(zeile::kVWL);
  z[kNettozeile] = fensterzeile(zeile::kNetto) + "\n";
  const std::string null = core::Betragstext(rs, Currency{});
  z[kVWLGesamt] = rechenzeile(
      "VWL gesamt", [&](int c) { return DreiZehner(c > 0 && aufgeloest ? null : f.Zelle(c, zeile::kVWL).caption()); });
  z[kVWLZuschuss] = rechenzeile("VWL AG-Zuschuss",
                                [&](int c) { return c > 0 && aufgeloest ? DreiZehner(null) : geld(rs.VWLAGAnteil); });
  z[kBAVGesamt] =
      rechenzeile("BAV gesamt", [&](int c) { return DreiZehner(c == 0 ? null : f.Zelle(c, zeile::kBAV).caption()); });
  z[kBAVZuschusszeile] =
      rechenzeile(aufgeloest ? "BAV AG-Anteil" : "BAV AG-Zuschuss",
                  [&](int c) { return DreiZehner(c == 0 ? null : f.Zelle(c, zeile::kBAVZuschuss).caption()); }) +
      "\n";
  const auto stufen = [&](auto wert) {
    std::string s;
    for (int c = 1; c < kStaffelspalten; ++c) s += wert(c);
    return s;
  };
  if (f.Arbeitgeberansicht()) {
    z[kErsparniszeile] = "";
    z[kAufwandszeile] = core::Rechtsbuendig35("Personalkostenänd. durch Versorgung") +
                        stufen([&](int c) { return DreiZehner(f.Zelle(c, zeile::kAufwand).caption()); });
  } else {
    bool zuschuss = false;
    for (int c = 1; c < kStaffelspalten; ++c) zuschuss = zuschuss || betrag(c, zeile::kBAVZuschuss) > Currency{};
    z[kErsparniszeile] = core::Rechtsbuendig35(zuschuss ? "AG-Zu. + Ersp. Steuern und SV-Abgb."
                                                        : "Ersparnis an Steuern und SV-Abgaben") +
                         stufen([&](int c) { return DreiZehner(f.Zelle(c, zeile::kErsparnis).caption()); });
    z[kAufwandszeile] = core::Rechtsbuendig35("Nettoaufwand für Versorgung") +
                        stufen([&](int c) { return geld(betrag(c, zeile::kAufwand)); });
  }
  return z;
}

// The notes: the disclaimer (employee view only), a rule, the limits of the vehicle.
std::array<std::string, kHinweiszeilen> Hinweiszeilen(const StufenVergl& f) {
  const core::Rechenstand& rs = f.rs;
  std::array<std::string, kHinweiszeilen> z;
  if (!f.Arbeitgeberansicht()) {
    z[kHinweiskopf] = "Hinweise:";
    for (size_t i = 0; i < kUmwandlungshinweise.size(); ++i) z[kHinweise + i] = kUmwandlungshinweise[i];
  }
  z[kTrennlinie] = std::string(50, '-');
  // The limit a year: twelve times the 4 % limit of the month, the general one also for miners.
  const std::string g = core::Betragstext_ganz(rs, pf::Mul(core::VierProzentGrenze(rs), int16_t{12}));
  const std::string y = std::to_string(core::Kalenderjahr(rs.JahrCode));
  std::array<std::string, 3> grenzen;
  switch (rs.StaffelArt) {
    case 0:
    case 1:
    case 2:
      grenzen = {
          "Die Steuer- und Sozialversicherungsfreiheit ist begrenzt auf jährlich 4% der Beitragsbemessungsgrenze der "
          "gesetzlichen",
          "Rentenversicherung (" + y + ": " + g + "). Aufstockung um " +
              core::Betragstext_ganz(rs, core::AufstockungJahrDerZusage(rs)) +
              " (nur steuerfrei) möglich. Die Umwandlung erfolgt monatlich.",
          "Dauerhafte Sozialabgabenfreiheit der Beiträge bei Entgeltumwandlung."};
      break;
    case kUnterstuetzungskasse:
      grenzen = {
          "Die Sozialversicherungsfreiheit ist begrenzt auf jährlich 4% der Beitragsbemessungsgrenze der gesetzlichen "
          "Rentenversicherung.",
          "(" + y + ": " + g + "). Steuerfreiheit ohne Grenze. Die Umwandlung erfolgt monatlich.",
          "Dauerhafte Sozialabgabenfreiheit der Beiträge bei Entgeltumwandlung."};
      break;
    case kZeitwertkonto:
      grenzen = {"Der Umwandlungsbetrag ist steuer- und SV-frei.", "Die Umwandlung erfolgt monatlich.", ""};
      break;
    default:
      break;
  }
  std::copy(grenzen.begin(), grenzen.end(), z.begin() + kGrenzen);
  return z;
}

// The head: the heading, the month with the vehicle (and the employer view's name) and the
// title of the personal data.
void Kopf_schreiben(Schreiber& s, const StufenVergl& f) {
  const core::Rechenstand& rs = f.rs;
  s.Schrift(pf::PrintTitleFont(4, true));
  s.Nach(kLinks, 10);
  s.Drucken("");
  s.Schrift(pf::PrintTitleFont(14, true));
  s.Nach(kLinks, kKopfOben);
  s.Drucken(f.KopfText.text() + "\r\n");
  s.Schrift(pf::PrintTitleFont(12, true));
  s.X(kLinks);
  s.Drucken(std::to_string(rs.RechenMonat) + "-" + std::to_string(core::Kalenderjahr(rs.JahrCode)) +
            " - monatliche Zahlung in " + f.Label1(zeile::kBAV).caption() +
            (f.Arbeitgeberansicht() ? " - Personalkosten" : "") + "\r\n");
  s.X(kLinks);
  s.Drucken("Persönliche Daten:");
}

// The personal data: the labels, then the values beside them.
void Daten_schreiben(Schreiber& s, StufenVergl& f) {
  s.Schrift(pf::PrintTitleFont(12, false));
  const auto daten = PersoenlicheDaten(f);
  const double y0 = s.Y();
  for (const auto& d : daten) {
    s.X(kLinks);
    s.Drucken(d[0]);
  }
  s.Nach(kWerteLinks, y0);
  for (const auto& d : daten) {
    s.X(kWerteLinks);
    s.Drucken(d[1]);
  }
}

// Lines one under the other at the left edge, then an empty line.
template <size_t N>
void Block_schreiben(Schreiber& s, const std::array<std::string, N>& zeilen) {
  for (const std::string& z : zeilen) {
    s.X(kLinks);
    s.Drucken(z);
  }
  s.X(kLinks);
  s.Drucken("\r\n");
}

// "Berechnung:" and the table in the fixed face.
void Tabelle_schreiben(Schreiber& s, const StufenVergl& f) {
  s.Schrift(pf::PrintTitleFont(12, true));
  s.X(kLinks);
  s.Drucken("Berechnung:");
  s.Schrift(pf::PrintFixedFont(10, true));
  Block_schreiben(s, Tabellenzeilen(f));
}

// The footer at its fixed height: the start text, the tax year and the print date, an empty
// line and the user's four lines; nothing when footers are off.
void Fuss_schreiben(Schreiber& s, const StufenVergl& f) {
  const core::Rechenstand& rs = f.rs;
  s.Schrift(pf::PrintTitleFont(6, false));
  s.Nach(kLinks, kFussOben);
  if (rs.FusszeileDrucken != "1") return;
  s.Drucken(rs.FussAnfangstext + " für Steuerjahr " + std::to_string(core::Kalenderjahr(rs.JahrCode)) +
            f.kopf().fusszeileZusatz + " gedruckt am " + f.kopf().datum);
  s.X(kLinks);
  s.Drucken("");
  for (size_t i = 0; i < kBenutzerzeilen; ++i) {
    s.X(kLinks);
    s.Drucken(rs.FussZeilen[i]);
  }
}

}  // namespace

std::string DreiZehner(const std::string& text) { return pf::PadText(text, std::string(15, '@')); }

std::string AchtZehn(const std::string& text) { return pf::PadText(text, "!" + std::string(20, '@')); }

std::vector<Berichtszeile> Staffelbericht_bauen(StufenVergl& f, const pf::TextMetrics& metrics) {
  Schreiber s(metrics);
  Kopf_schreiben(s, f);
  Daten_schreiben(s, f);
  Tabelle_schreiben(s, f);
  s.Schrift(pf::PrintTitleFont(8, false));
  Block_schreiben(s, Hinweiszeilen(f));
  Fuss_schreiben(s, f);
  return s.zeilen;
}

pf::Page Staffelseite(const std::vector<Berichtszeile>& zeilen, const pf::TextMetrics& metrics, pf::PageSize flaeche) {
  pf::PageCanvas seite(metrics, flaeche);
  for (const Berichtszeile& z : zeilen) {
    seite.font = {z.schrift, z.groesse, z.fett};
    seite.currentX = z.x;
    seite.currentY = z.y;
    seite.Print(z.text);
  }
  return seite.pages().empty() ? pf::Page{} : seite.pages().front();
}

void Staffel_drucken(StufenVergl& f, const pf::Services& dienste) {
  // The page is composed and sent as one job; the window takes no input meanwhile.
  pf::PrintService& drucker = dienste.printer;
  f.SetEnabled(false);
  dienste.mousePointer.SetBusy();
  const pf::PageSize flaeche = drucker.PrintableArea();
  const std::vector<Berichtszeile> zeilen = Staffelbericht_bauen(f, drucker.Metrics());
  const pf::PrintResult ergebnis = drucker.Print({kJobname,
                                                  flaeche,
                                                  {Staffelseite(zeilen, drucker.Metrics(), flaeche)},
                                                  pf::PdfName(kJobname, core::Kalenderjahr(f.rs.JahrCode))});
  dienste.mousePointer.Restore();
  f.SetEnabled(true);
  if (ergebnis.failed()) pf::Druckfehler_melden(dienste.messages, ergebnis);
}

}  // namespace tarvex::comparisons
