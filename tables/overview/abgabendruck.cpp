#include "tables/overview/abgabendruck.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "core/rechnung/umlagen.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/canvas/print_fonts.hpp"
#include "platform/ini/text_encoding.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/money_sum.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/services/message_service.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;

namespace {

using core::JC;

constexpr const char* kNL = "\r\n";
constexpr double kRandMm = 25.0;
constexpr double kKoerperObenMm = 40.0;
constexpr int kKommentarZeilen = 7;

// Label and amount fields of the table.
std::string Druckfeld(const std::string& text) { return pf::PadText(text, "!" + std::string(22, '@')); }

class Zeilenbauer {
 public:
  explicit Zeilenbauer(const Form3& f) : f_(f), rs_(f.Stand()), z_(f.Zellen()), breit_(f.Breit()) {}

  std::string Geld(const Variant& betrag) const { return core::Betragstext(rs_, betrag); }
  std::string Feld(const std::string& text) const { return core::Rechtsbuendig14(rs_, Variant(text)); }
  // A table line: the label field and the month amount, in the wide table plus and sum.
  std::string Zeile(const std::string& titel, const std::string& monat, const std::string& plus,
                    const std::string& summe) const {
    std::string z = Druckfeld(titel) + Feld(monat);
    if (breit_) z += Feld(plus) + Feld(summe);
    return z;
  }
  std::string Zeile(const std::string& titel, const Abgabenzelle& m, const Abgabenzelle& p,
                    const Abgabenzelle& s) const {
    return Zeile(titel, m.text, p.text, s.text);
  }
  // A row of the window's employee or employer block with its caption.
  std::string AN(size_t zeile) const {
    return Zeile(f_.Bez(static_cast<int>(zeile)).caption(), z_.MAN[zeile], z_.JAN[zeile], z_.SAN[zeile]);
  }
  std::string AG(size_t zeile) const {
    return Zeile(f_.BezAG(static_cast<int>(zeile)).caption(), z_.MAG[zeile], z_.JAG[zeile], z_.SAG[zeile]);
  }

  std::array<std::string, Entgeltzeile::kAnzahl> Entgelt() const {
    using E = Entgeltzeile;
    std::array<std::string, E::kAnzahl> e{};
    const auto zeile = [this](const char* titel, const std::string& betrag) {
      return core::Linksbuendig32(rs_, Variant(titel)) + Feld(betrag);
    };
    e[E::kBrutto] = zeile("gezahltes Brutto:", Geld(pf::Apply(pf::Op::Add, rs_.BruttoEingabe, Variant(rs_.EZBetrag)))) +
                    VWLHinweis();
    e[E::kVersorgungsbezuege] = zeile("davon Versorgungsbezüge:", Geld(rs_.VersorgBezug));
    e[E::kSonderzahlungen] = zeile("davon Sonderzahlungen:", Geld(rs_.EZBetrag));
    e[E::kSteuerfrei] = zeile("davon steuerfrei:", Geld(rs_.SteuerfreiMonat));
    e[E::kGeldwerterVorteil] = zeile("zus. geldwerter Vorteil:", f_.Umfeld().vorteilsgeld);
    const char* dv = rs_.JahrCode < JC(2015) ? "Direktversicherung:"
                     : rs_.DVNeuesRecht != 0 ? "Direktversicherung §3.63:"
                                             : "Direktversicherung §40b:";
    e[E::kDirektversicherung] = zeile(dv, Geld(rs_.DVBeitrag));
    const bool korrektur = f_.Check3D1.value() != 0;
    e[E::kNettoEinmalzahlung] = korrektur ? f_.Check3D1.caption : "";
    e[E::kNettoEinmalzahlungHinweis] = (korrektur ? f_.Bezeichnung71.caption() : std::string()) + kNL + kNL;
    return e;
  }

  // The employer's capital-forming part paid on top of (" + ") or contained in (" (incl. ")
  // the entered gross, as plain number text with a point.
  std::string VWLHinweis() const {
    if (rs_.VWLAGAnteil <= 0) return "";
    std::string h = rs_.VWLAGzuBrutto != 0 ? " + " : " (incl. ";
    h += " " + pf::PlainNumberText(Variant(rs_.VWLAGAnteil), {".", ""});
    return h + " " + core::Waehrungswort(rs_) + " vwL-AG)";
  }

  std::string ANAbgaben(bool korrektur) const {
    const Variant monat = pf::MoneyAdd(rs_.KammerBeitragMonat, z_.AbgabenANMonat);
    Variant plus = z_.AbgabenANPlus;
    Variant summe = pf::MoneyAdd(pf::MoneyAdd(z_.AbgabenANPlus, z_.AbgabenANMonat), rs_.KammerBeitragMonat);
    if (korrektur) {
      plus = pf::MoneySub(z_.AbgabenANPlus, z_.SVANPlus);
      summe = pf::MoneySub(summe, z_.SVANPlus);
    }
    return Zeile("AN-Abgaben:", Geld(monat), Geld(plus), Geld(summe));
  }

  // The health rows of the layout from 2015: the employee's health contribution of each column
  // split into its base and its additional contribution. Up to 2018 the extra rate is the
  // employee's alone, so the base is the employer's share; from 2019 the additional part is
  // the one charged beyond the general rate, in the month and on the one-off payment, and the
  // base the rest. With the box ticked the employer bears the payment's contributions: the
  // employee's plus column holds none and the sums are the month's.
  void Krankenzeilen(std::string& basis, std::string& zusatz) const {
    constexpr size_t an = ANZeile::kKV, ag = AGZeile::kKV;
    const bool getauscht = f_.Check3D1.value() != 0;
    struct Teile {
      std::string basis, zusatz;
    };
    const auto teile = [this](Currency ganz, Currency zusatzteil) {
      return Teile{Geld(ganz - zusatzteil), Geld(zusatzteil)};
    };
    Teile monat, plus, summe;
    if (rs_.JahrCode < JC(2019)) {
      const auto nachAG = [this](const Abgabenzelle& ganz, const Abgabenzelle& ag) {
        return Teile{ag.text, Geld(ganz.betrag - ag.betrag)};
      };
      monat = nachAG(z_.MAN[an], z_.MAG[ag]);
      plus = getauscht ? teile({}, {}) : nachAG(z_.JAN[an], z_.JAG[ag]);
      summe = getauscht ? monat : nachAG(z_.SAN[an], z_.SAG[ag]);
    } else {
      const Currency zMonat = rs_.KVZusatzBeitragAN;
      monat = teile(z_.MAN[an].betrag, zMonat);
      plus = getauscht ? teile({}, {}) : teile(z_.JAN[an].betrag, z_.KVZusatzPlus);
      summe = getauscht ? monat : teile(z_.SAN[an].betrag, zMonat + z_.KVZusatzPlus);
    }
    basis = Zeile("KV-Basisbeitrag", monat.basis, plus.basis, summe.basis);
    zusatz = Zeile("KV-Zusatzbeitrag", monat.zusatz, plus.zusatz, summe.zusatz);
  }

  // The comment: one printed line per line of the main window's comment, at most six, then
  // the rest with its line ends as blanks, at most 65 characters.
  void Kommentar(std::array<std::string, Abgabenzeile::kAnzahl>& zeilen, int erste) const {
    if (f_.DruckAntwort != pf::msg::kYes) return;
    const std::string nbsp = "\xC2\xA0";
    std::string rest;
    for (const char c : f_.Umfeld().kommentar) {
      if (c == '\r') {
        rest += nbsp;
      } else if (c != '\n') {
        rest += c;
      }
    }
    rest += nbsp;
    int n = 0;
    for (;;) {
      const size_t ende = rest.find(nbsp);
      zeilen[static_cast<size_t>(erste + n)] = rest.substr(0, ende);
      rest.erase(0, ende + nbsp.size());
      ++n;
      if (n == kKommentarZeilen - 1) {
        rest = pf::FirstCharacters(rest, 65);
        break;
      }
      if (pf::FirstCharacters(rest, 1).size() == rest.size()) break;  // one character left, or none
    }
    zeilen[static_cast<size_t>(erste + n)] = rest;
  }

  // The totals block of employee and employer (from 2015): per branch KV to PV both sides'
  // cells added, then their sum.
  void Gesamtbeitraege(std::array<std::string, Abgabenzeile::kAnzahl>& zeilen) const {
    struct Zweig {
      const char* titel;
      Currency m, p, s;
    };
    constexpr size_t kZweige = 4;
    Zweig zweige[kZweige];
    const char* titel[kZweige] = {"KV", "RV", "AV", "PV"};
    Zweig summe{"Summe", {}, {}, {}};
    for (size_t i = 0; i < kZweige; ++i) {
      const size_t an = ANZeile::kKV + i, ag = AGZeile::kKV + i;
      zweige[i] = {titel[i], z_.MAN[an].betrag + z_.MAG[ag].betrag, z_.JAN[an].betrag + z_.JAG[ag].betrag,
                   z_.SAN[an].betrag + z_.SAG[ag].betrag};
      summe.m = summe.m + zweige[i].m;
      summe.p = summe.p + zweige[i].p;
      summe.s = summe.s + zweige[i].s;
    }
    using A = Abgabenzeile;
    zeilen[A::kGesamtbeitraegeKopf] = "SV-Gesamtbeiträge von AG und AN";
    const auto zeile = [this](const Zweig& z, const std::string& teilung) {
      std::string t = Druckfeld(z.titel) + Feld(Geld(z.m)) + teilung;
      if (breit_) t += Feld(Geld(z.p)) + Feld(Geld(z.s));
      return t;
    };
    zeilen[A::kGesamtbeitraegeKV] = zeile(zweige[0], Teilung(zweige[0].m));
    for (size_t i = 1; i < kZweige; ++i) zeilen[A::kGesamtbeitraegeKV + i] = zeile(zweige[i], "");
    zeilen[A::kGesamtbeitraegeSumme] = zeile(summe, "");
  }

  // The health total split into its base and the additional contribution of both sides:
  // without a one-off payment, from 2019, statutorily insured.
  std::string Teilung(Currency kv) const {
    if (rs_.EZBetrag != 0 || rs_.JahrCode < JC(2019) || rs_.PrivKVAktiv != 0) return "";
    Currency z = rs_.KVZusatzBeitragAN + rs_.KVZusatzBeitragAN;
    if (!core::arbeitgeber::Ueber(rs_.SVBruttoUngemindert, rs_.GleitzoneObergrenze)) {
      // Within the transition zone the employee's extra share is reduced; the employer's half
      // of the extra rate is taken on the unreduced pay up to the ceiling. Without statutory
      // health insurance (general rate 0) the employer pays none.
      const Currency basis = std::min(rs_.SVBruttoUngemindert, Currency::FromSingle(rs_.BemGrenzeKV));
      const float zusatz = rs_.BeitrSatzKV == 0 ? 0.0f : rs_.BeitrSatzKVZusatz;
      const pf::ExactDecimal e = (pf::ExactDecimal::FromCurrency(basis) * pf::ExactDecimal::FromSingle(zusatz) *
                                  pf::ExactDecimal::Parse("0.005"))
                                     .RoundHalfUp(2);
      z = rs_.KVZusatzBeitragAN + e.ToCurrency();
    }
    return "     =  " + Geld(kv - z) + " + " + Geld(z);
  }

  bool breit() const { return breit_; }

 private:
  const Form3& f_;
  const core::Rechenstand& rs_;
  const Abgabenuebersicht& z_;
  bool breit_;
};

// The table's lines written one after the other; each row's place is returned, so that an
// empty line can follow it.
class Tabelle {
 public:
  explicit Tabelle(std::array<std::string, Abgabenzeile::kAnzahl>& zeilen) : zeilen_(zeilen) {}
  size_t Neu(std::string zeile) {
    zeilen_[n_] = std::move(zeile);
    return n_++;
  }
  // The next two lines, filled by the caller.
  std::pair<std::string&, std::string&> Zwei() {
    n_ += 2;
    return {zeilen_[n_ - 2], zeilen_[n_ - 1]};
  }
  void Leerzeile_nach(size_t zeile) { zeilen_[zeile] += kNL; }
  size_t n() const { return n_; }

 private:
  std::array<std::string, Abgabenzeile::kAnzahl>& zeilen_;
  size_t n_ = 0;
};

// The employee block: head, taxes with the flat tax above their sum, the contributions (from
// 2015 health in base and additional contribution), the chamber and the deductions, each of
// the last two followed by an empty line.
void Arbeitnehmerblock(const Form3& f, const Zeilenbauer& b, bool ab2015, Tabelle& t) {
  using Z = ANZeile;
  t.Neu(b.Zeile("Arbeitnehmer", "Monat", f.Bezeichnung2.caption(), "Summe"));
  for (size_t i : {Z::kLohnsteuer, Z::kSoli, Z::kKirchensteuer, Z::kPauschalsteuer, Z::kSteuersumme}) t.Neu(b.AN(i));
  if (ab2015) {
    auto [basis, zusatz] = t.Zwei();
    b.Krankenzeilen(basis, zusatz);
  } else {
    t.Neu(b.AN(Z::kKV));
  }
  for (size_t i : {Z::kRV, Z::kAV, Z::kPV, Z::kSVAN}) t.Neu(b.AN(i));
  t.Leerzeile_nach(t.Neu(b.AN(Z::kKammerbeitrag)));
  t.Leerzeile_nach(t.Neu(b.ANAbgaben(f.Check3D1.value() != 0)));
}

// The employer block: head, flat taxes, contributions, the levies (from 2015 the insolvency
// levy before BG) and the total, with empty lines after the last levy and two after the
// total; up to 2014 the month-only table has one after the BG line as well.
void Arbeitgeberblock(const Form3& f, const Zeilenbauer& b, bool ab2015, Tabelle& t) {
  using Z = AGZeile;
  const Abgabenuebersicht& z = f.Zellen();
  t.Neu(b.Zeile(f.Bezeichnung43.caption(), "Monat", f.Bezeichnung41.caption(), "Summe"));
  for (size_t i : {Z::kPauschalsteuer, Z::kKV, Z::kRV, Z::kAV, Z::kPV, Z::kSVAG, Z::kU1, Z::kU2}) t.Neu(b.AG(i));
  if (ab2015) {
    t.Neu(b.Zeile("U3 - InsoU", z.MAG[Z::kInsoU], z.JAG[Z::kInsoU], z.SAG[Z::kInsoU]));
    t.Leerzeile_nach(t.Neu(b.AG(Z::kBG)));
  } else {
    const size_t bg = t.Neu(b.AG(Z::kBG));
    if (!b.breit()) t.Leerzeile_nach(bg);
    t.Leerzeile_nach(t.Neu(b.AG(Z::kInsoU)));
  }
  const size_t gesamt =
      t.Neu(b.Zeile(f.BezAG(static_cast<int>(Z::kLohnnebenkosten)).caption(), z.ALLM, z.ALLJ, z.ALLS));
  t.Leerzeile_nach(gesamt);
  t.Leerzeile_nach(gesamt);
}

// The footer line when footers are on: start text, tax year, the addition and the date.
std::string Fusszeile(const Form3& f) {
  const core::Rechenstand& rs = f.Stand();
  if (rs.FusszeileDrucken != "1") return "";
  return rs.FussAnfangstext + " für Steuerjahr " + std::to_string(core::Kalenderjahr(rs.JahrCode)) +
         f.Umfeld().fusszeileZusatz + " gedruckt am " + f.Umfeld().datum;
}

// One body line at the left margin; a line that would reach below the page starts the next
// one, an empty line only moves down.
void Koerperzeile(pf::PageCanvas& seite, const std::string& text) {
  const double hoehe = seite.TextHeight(text);
  if (seite.currentY + hoehe > seite.ScaleHeight()) {
    seite.NewPage();
    seite.currentY = kRandMm;
  }
  seite.currentX = kRandMm;
  if (text.empty()) {
    seite.currentY += hoehe;
  } else {
    seite.Print(text);
  }
}

void Titel(pf::PageCanvas& seite) {
  seite.font = pf::PrintTitleFont(12);
  seite.currentX = kRandMm;
  seite.currentY = kRandMm;
  seite.Print("Übersicht der Abgaben und Lohnnebenkosten");
}

// The pay block and the table, each entry's lines one by one.
void Koerper(pf::PageCanvas& seite, const Abgabendruckzeilen& zeilen, int16_t schriftgroesse) {
  seite.font = pf::PrintFixedFont(static_cast<double>(std::clamp<int16_t>(schriftgroesse, 8, 12)));
  seite.currentY = kKoerperObenMm;
  for (const std::string& eintrag : std::span(zeilen.Entgeltzeilen).first(Entgeltzeile::kGedruckt)) {
    for (const std::string& z : pf::LinesOf(eintrag)) Koerperzeile(seite, z);
  }
  for (int i = 0; i < zeilen.tabellenzeilen; ++i) {
    for (const std::string& z : pf::LinesOf(zeilen.Abgabenzeilen[static_cast<size_t>(i)])) Koerperzeile(seite, z);
  }
}

// The footer at its height, or below a body that reaches it.
void Fuss(pf::PageCanvas& seite, const Abgabendruckzeilen& zeilen) {
  if (zeilen.fusszeile.empty()) return;
  seite.font = pf::PrintTitleFont(6);
  seite.currentY = std::max(seite.currentY, zeilen.fussObenMm);
  if (seite.currentY + seite.TextHeight(zeilen.fusszeile) > seite.ScaleHeight()) {
    seite.NewPage();
    seite.currentY = zeilen.fussObenMm;
  }
  seite.currentX = kRandMm;
  seite.Print(zeilen.fusszeile);
}

}  // namespace

Abgabendruckzeilen Abgabendruck_bauen(const Form3& f) {
  const bool ab2015 = f.Stand().JahrCode >= JC(2015);
  const Zeilenbauer b(f);
  Abgabendruckzeilen d;
  d.Entgeltzeilen = b.Entgelt();
  Tabelle tabelle(d.Abgabenzeilen);
  Arbeitnehmerblock(f, b, ab2015, tabelle);
  Arbeitgeberblock(f, b, ab2015, tabelle);
  b.Kommentar(d.Abgabenzeilen, static_cast<int>(tabelle.n()));
  if (ab2015) b.Gesamtbeitraege(d.Abgabenzeilen);
  d.tabellenzeilen = ab2015 ? Abgabenzeile::kGedrucktAb2015 : Abgabenzeile::kGedrucktBis2014;
  d.fussObenMm = ab2015 ? 265 : 255;
  d.fusszeile = Fusszeile(f);
  return d;
}

std::vector<pf::Page> Abgabenseiten(const Abgabendruckzeilen& zeilen, int16_t schriftgroesse,
                                    const pf::TextMetrics& metrics, pf::PageSize flaeche) {
  pf::PageCanvas seite(metrics, flaeche);
  Titel(seite);
  Koerper(seite, zeilen, schriftgroesse);
  Fuss(seite, zeilen);
  return seite.pages();
}

}  // namespace tarvex::tables
