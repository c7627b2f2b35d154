#include "tables/overview/abgabendruck.hpp"

#include <algorithm>
#include <span>
#include <string>

#include "core/rechnung/umlagen.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/exact_decimal.hpp"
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
  std::string AN(int i) const {
    const auto k = static_cast<size_t>(i);
    return Zeile(f_.Bez(i).caption(), z_.MAN[k], z_.JAN[k], z_.SAN[k]);
  }
  std::string AG(int i) const {
    const auto k = static_cast<size_t>(i);
    return Zeile(f_.BezAG(i).caption(), z_.MAG[k], z_.JAG[k], z_.SAG[k]);
  }

  std::array<std::string, 10> Entgelt() const {
    std::array<std::string, 10> e{};
    const auto zeile = [this](const char* titel, const std::string& betrag) {
      return core::Linksbuendig32(rs_, Variant(titel)) + Feld(betrag);
    };
    e[0] = zeile("gezahltes Brutto:", Geld(pf::Apply(pf::Op::Add, rs_.BruttoEingabe, Variant(rs_.EZBetrag)))) +
           VWLHinweis();
    e[1] = zeile("davon Versorgungsbezüge:", Geld(rs_.VersorgBezug));
    e[2] = zeile("davon Sonderzahlungen:", Geld(rs_.EZBetrag));
    e[3] = zeile("davon steuerfrei:", Geld(rs_.SteuerfreiMonat));
    e[4] = zeile("zus. geldwerter Vorteil:", f_.Umfeld().vorteilsgeld);
    const char* dv = rs_.JahrCode < JC(2015) ? "Direktversicherung:"
                     : rs_.DVNeuesRecht != 0 ? "Direktversicherung §3.63:"
                                             : "Direktversicherung §40b:";
    e[5] = zeile(dv, Geld(rs_.DVBeitrag));
    const bool korrektur = f_.Check3D1.value() != 0;
    e[7] = korrektur ? f_.Check3D1.caption : "";
    e[8] = (korrektur ? f_.Bezeichnung71.caption() : std::string()) + kNL + kNL;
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
    const float monat = pf::Add(rs_.KammerBeitragMonat, z_.AbgabenANMonat);
    float plus = z_.AbgabenANPlus;
    float summe = pf::Add(pf::Add(z_.AbgabenANPlus, z_.AbgabenANMonat), rs_.KammerBeitragMonat);
    if (korrektur) {
      plus = pf::Sub(z_.AbgabenANPlus, z_.SVANPlus);
      summe = pf::Sub(summe, z_.SVANPlus);
    }
    return Zeile("AN-Abgaben:", Geld(monat), Geld(plus), Geld(summe));
  }

  // The health rows of the layout from 2015: base and additional contribution.
  void Krankenzeilen(std::string& basis, std::string& zusatz) const {
    const Currency m4 = z_.MAN[4].betrag, mag0 = z_.MAG[0].betrag;
    std::string basisMonat, zusatzMonat;
    if (rs_.JahrCode < JC(2019)) {
      basisMonat = z_.MAG[0].text;
      zusatzMonat = Geld(m4 - mag0);
    } else {
      basisMonat = Geld(m4 - rs_.KVZusatzBeitragAN);
      zusatzMonat = Geld(rs_.KVZusatzBeitragAN);
    }
    basis = Zeile("KV-Basisbeitrag", basisMonat, z_.JAG[0].text, z_.SAG[0].text);
    zusatz = Zeile("KV-Zusatzbeitrag", zusatzMonat, Geld(z_.JAN[4].betrag - z_.JAG[0].betrag),
                   Geld(z_.SAN[4].betrag - z_.SAG[0].betrag));
  }

  // The comment: one printed line per line of the main window's comment, at most six, then
  // the rest with its line ends as blanks, at most 65 characters.
  void Kommentar(std::array<std::string, 39>& zeilen, int erste) const {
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
        rest = ErsteZeichen(rest, 65);
        break;
      }
      if (Zeichen(rest) <= 1) break;
    }
    zeilen[static_cast<size_t>(erste + n)] = rest;
  }

  // The totals block of employee and employer (from 2015), lines 33 to 38.
  void Gesamtbeitraege(std::array<std::string, 39>& zeilen) const {
    struct Zweig {
      const char* titel;
      Currency m, p, s;
    };
    Zweig zweige[4];
    const char* titel[4] = {"KV", "RV", "AV", "PV"};
    Zweig summe{"Summe", {}, {}, {}};
    for (size_t i = 0; i < 4; ++i) {
      zweige[i] = {titel[i], z_.MAN[4 + i].betrag + z_.MAG[i].betrag, z_.JAN[4 + i].betrag + z_.JAG[i].betrag,
                   z_.SAN[4 + i].betrag + z_.SAG[i].betrag};
      summe.m = summe.m + zweige[i].m;
      summe.p = summe.p + zweige[i].p;
      summe.s = summe.s + zweige[i].s;
    }
    zeilen[33] = "SV-Gesamtbeiträge von AG und AN";
    const auto zeile = [this](const Zweig& z, const std::string& teilung) {
      std::string t = Druckfeld(z.titel) + Feld(Geld(z.m)) + teilung;
      if (breit_) t += Feld(Geld(z.p)) + Feld(Geld(z.s));
      return t;
    };
    zeilen[34] = zeile(zweige[0], Teilung(zweige[0].m));
    for (size_t i = 1; i < 4; ++i) zeilen[34 + i] = zeile(zweige[i], "");
    zeilen[38] = zeile(summe, "");
  }

  // The health total split into its base and the additional contribution of both sides:
  // without a one-off payment, from 2019, statutorily insured.
  std::string Teilung(Currency kv) const {
    if (rs_.EZBetrag != 0 || rs_.JahrCode < JC(2019) || rs_.PrivKVAktiv != 0) return "";
    Currency z = rs_.KVZusatzBeitragAN + rs_.KVZusatzBeitragAN;
    if (!core::arbeitgeber::Ueber(rs_.SVBruttoUngemindert, rs_.GleitzoneObergrenze)) {
      // Within the transition zone the employee's extra share is reduced; the employer's half
      // of the extra rate is taken on the unreduced pay up to the ceiling.
      const Currency basis = std::min(rs_.SVBruttoUngemindert, Currency::FromSingle(rs_.BemGrenzeKV));
      const pf::ExactDecimal e =
          (pf::ExactDecimal::FromCurrency(basis) * pf::ExactDecimal::FromSingle(rs_.BeitrSatzKVZusatz) *
           pf::ExactDecimal::Parse("0.005"))
              .RoundHalfUp(2);
      z = rs_.KVZusatzBeitragAN + e.ToCurrency();
    }
    return "     =  " + Geld(kv - z) + " + " + Geld(z);
  }

  static size_t Zeichen(const std::string& text) {
    size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
  }
  static std::string ErsteZeichen(const std::string& text, size_t anzahl) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && n++ == anzahl) return text.substr(0, i);
    }
    return text;
  }

  bool breit() const { return breit_; }

 private:
  const Form3& f_;
  const core::Rechenstand& rs_;
  const Abgabenuebersicht& z_;
  bool breit_;
};

}  // namespace

Abgabendruckzeilen Abgabendruck_bauen(const Form3& f) {
  const core::Rechenstand& rs = f.Stand();
  const Zeilenbauer b(f);
  const Abgabenuebersicht& z = f.Zellen();
  const bool ab2015 = rs.JahrCode >= JC(2015);
  const bool korrektur = f.Check3D1.value() != 0;

  Abgabendruckzeilen d;
  d.Entgeltzeilen = b.Entgelt();
  auto& a = d.Abgabenzeilen;
  size_t n = 0;
  a[n++] = b.Zeile("Arbeitnehmer", "Monat", f.Bezeichnung2.caption(), "Summe");
  for (int i : {0, 1, 2, 9, 3}) a[n++] = b.AN(i);
  if (ab2015) {
    b.Krankenzeilen(a[n], a[n + 1]);
    n += 2;
  } else {
    a[n++] = b.AN(4);
  }
  for (int i : {5, 6, 7, 8, 10}) a[n++] = b.AN(i);
  const size_t kammer = n - 1;
  const size_t anAbgaben = n;
  a[n++] = b.ANAbgaben(korrektur);
  a[n++] = b.Zeile(f.Bezeichnung43.caption(), "Monat", f.Bezeichnung41.caption(), "Summe");
  for (int i : {5, 0, 1, 2, 3, 4, 6, 7}) a[n++] = b.AG(i);
  size_t bg = 0, inso = 0;
  if (ab2015) {
    inso = n;
    a[n++] = b.Zeile("U3 - InsoU", z.MAG[9], z.JAG[9], z.SAG[9]);
    bg = n;
    a[n++] = b.AG(8);
  } else {
    bg = n;
    a[n++] = b.AG(8);
    inso = n;
    a[n++] = b.AG(9);
  }
  const size_t gesamt = n;
  a[n++] = b.Zeile(f.BezAG(10).caption(), z.ALLM, z.ALLJ, z.ALLS);

  // Empty lines after the chamber, the deductions, the last levy and the employer's total;
  // up to 2014 the month-only table has one after the BG line as well.
  a[kammer] += kNL;
  a[anAbgaben] += kNL;
  a[ab2015 ? bg : inso] += kNL;
  if (!ab2015 && !b.breit()) a[bg] += kNL;
  a[gesamt] += std::string(kNL) + kNL;

  b.Kommentar(a, static_cast<int>(n));
  if (ab2015) b.Gesamtbeitraege(a);
  d.tabellenzeilen = ab2015 ? 39 : 32;

  d.fussObenMm = ab2015 ? 265 : 255;
  if (rs.FusszeileDrucken == "1") {
    d.fusszeile = rs.FussAnfangstext + " für Steuerjahr " + std::to_string(core::Kalenderjahr(rs.JahrCode)) +
                  f.Umfeld().fusszeileZusatz + " gedruckt am " + f.Umfeld().datum;
  }
  return d;
}

std::vector<pf::Page> Abgabenseiten(const Abgabendruckzeilen& zeilen, int16_t schriftgroesse,
                                    const pf::TextMetrics& metrics, pf::PageSize flaeche) {
  pf::PageCanvas seite(metrics, flaeche);
  seite.font = {"Arial", 12, false};
  seite.currentX = kRandMm;
  seite.currentY = kRandMm;
  seite.Print("Übersicht der Abgaben und Lohnnebenkosten");

  // The body line by line; a line that would reach below the page starts the next one.
  seite.font = {"Courier New", static_cast<double>(std::clamp<int16_t>(schriftgroesse, 8, 12)), false};
  seite.currentY = kKoerperObenMm;
  const auto zeile = [&](const std::string& text) {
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
  };
  for (const std::string& eintrag : std::span(zeilen.Entgeltzeilen).first(9)) {
    for (const std::string& z : pf::LinesOf(eintrag)) zeile(z);
  }
  for (int i = 0; i < zeilen.tabellenzeilen; ++i) {
    for (const std::string& z : pf::LinesOf(zeilen.Abgabenzeilen[static_cast<size_t>(i)])) zeile(z);
  }

  // The footer at its height, or below a body that reaches it.
  if (!zeilen.fusszeile.empty()) {
    seite.font = {"Arial", 6, false};
    seite.currentY = std::max(seite.currentY, zeilen.fussObenMm);
    if (seite.currentY + seite.TextHeight(zeilen.fusszeile) > seite.ScaleHeight()) {
      seite.NewPage();
      seite.currentY = zeilen.fussObenMm;
    }
    seite.currentX = kRandMm;
    seite.Print(zeilen.fusszeile);
  }
  return seite.pages();
}

}  // namespace tarvex::tables
