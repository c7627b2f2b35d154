/*
 * Words the staffel's tax class and health rate and assembles the copied table text. Small helpers
 * format numbers with the separators of the Rechenstand, and the wording is then chosen by year,
 * month and insurance. StaffKopieren joins these phrases with captions read from the comparison
 * window, so it copies what the window holds at that moment, in the employee's or the employer's
 * view.
 */
#include "comparisons/staffel/staffeltext.hpp"

#include <vector>

#include "comparisons/staffel/stufenvergl.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::comparisons {

namespace pf = tarvex::platform;

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr char kTab = '\t';

std::string Zahl(const core::Rechenstand& rs, const pf::Variant& wert) {
  return pf::PlainNumberText(wert, rs.separators);
}

std::string Satz(const core::Rechenstand& rs) {
  return pf::FormatNumber(pf::Variant(rs.BeitrSatzKV), "0.0", rs.separators);
}

// The rate alone applies up to June 2005.
bool NurSatz(const core::Rechenstand& rs) { return !core::AbMonat(rs, 2005, 7); }

std::string PrivatText(const core::Rechenstand& rs) {
  if (rs.JahrCode <= core::JC(2009)) return "priv. KV";
  return "priv. KV (Grunds.): " + core::Betragstext(rs, rs.PrivKVPVBeitrag);
}

}  // namespace

// In a comma format, class 4 with factor 0.9, one allowance and the separator "/" gives
// "4/0,900/1"; with factor 1 it gives "4/1".
std::string Steuerklassentext(const core::Rechenstand& rs, const std::string& trenner) {
  std::string text = std::to_string(rs.LStKlasse) + trenner;
  if (rs.FaktorverfWert < 1 && rs.LStKlasse == 4) {
    text += pf::FormatNumber(pf::Variant(rs.FaktorverfWert), "0.000", rs.separators) + trenner;
  }
  return text + Zahl(rs, rs.KfbZahl);
}

// The order of the tests matters. A rate of 0 counts as private in every period, while up to June
// 2005 a positive rate wins before PrivKVAktiv is looked at. Only that early branch uses
// `beschriftung`; the later ones bring their own heading.
std::string GKVSatztext(const core::Rechenstand& rs, const std::string& beschriftung) {
  if (!(rs.BeitrSatzKV > 0)) return PrivatText(rs);
  if (NurSatz(rs)) return beschriftung + Satz(rs) + "%";
  if (rs.PrivKVAktiv != 0) return PrivatText(rs);
  if (rs.JahrCode <= core::JC(2014)) return "GKV-Satz: " + Satz(rs) + "+0,9%";
  return "GKV-Satz: " + Satz(rs) + "%+" + Zahl(rs, rs.BeitrSatzKVZusatz) + "%";
}

std::string GKVZeilentext(const core::Rechenstand& rs) {
  if (NurSatz(rs)) return Satz(rs) + "%";
  if (rs.JahrCode <= core::JC(2014)) return Satz(rs) + "% + 0,9%";
  return Satz(rs) + "% + " + Zahl(rs, rs.BeitrSatzKVZusatz) + "%";
}

std::string StaffKopieren(StufenVergl& f) {
  const core::Rechenstand& rs = f.rs;
  const std::string jahr = std::to_string(core::Kalenderjahr(rs.JahrCode));
  // Has to run before the Bundesland caption is read further down.
  f.Bundland_setzen();
  std::vector<std::string> z;
  z.push_back(f.KopfText.text());
  // The line break added here comes on top of the one each entry gets at the end, which leaves a
  // blank line.
  z.push_back("Berechnung für: " + core::Monatsname(rs.RechenMonat) + " " + jahr +
              (f.Arbeitgeberansicht() ? " - Personalkosten" : "") + kCrLf);
  z.push_back(std::string("Persönliche Daten:") + kCrLf);
  z.push_back(std::string("Name:") + kTab + f.NamePers.text());
  z.push_back(std::string("Monatliches Bruttoentgelt:") + kTab + f.Label2(0).caption());
  z.push_back(std::string("Steuerklasse:") + kTab + Steuerklassentext(rs, " ./. "));
  z.push_back(std::string("GKV-Beitragssatz:") + kTab + GKVZeilentext(rs));
  z.push_back(std::string("Kirchensteuersatz:") + kTab +
              pf::FormatNumber(pf::Variant(rs.KiStSatz), "0", rs.separators) + "%");
  z.push_back(std::string("Bundesland:") + kTab + f.Bundland.caption());
  // A hidden label still adds its entry, so the table starts on the same line whether or not the
  // labels are shown.
  z.push_back(f.StFrLbl.visible ? f.StFrLbl.caption() : "");
  z.push_back(f.GeldWLbl.visible ? f.GeldWLbl.caption() + kCrLf : std::string(kCrLf));
  z.push_back("Berechnung:");
  z.push_back(std::string(1, kTab) + "bisher" + kTab + "Stufe 1" + kTab + "Stufe 2" + kTab + "Stufe 3");
  for (int r = 0; r <= zeile::kNetto; ++r) {
    std::string zeile = f.Label1(static_cast<int16_t>(r)).caption();
    for (int c = 0; c < kStaffelspalten; ++c) zeile += kTab + f.Zelle(c, r).caption();
    z.push_back(zeile);
  }
  // The tab after the row caption stands for the empty "bisher" column; each cell then brings its
  // own tab, which keeps the stages under their headings.
  const auto ohneBisher = [&f](int r) {
    std::string zeile = f.Label1(static_cast<int16_t>(r)).caption() + kTab;
    for (int c = 1; c < kStaffelspalten; ++c) zeile += kTab + f.Zelle(c, r).caption();
    return zeile;
  };
  z.push_back(ohneBisher(zeile::kAufwand));
  z.push_back(f.Arbeitgeberansicht() ? "" : ohneBisher(zeile::kErsparnis));
  std::string text;
  for (const std::string& s : z) text += s + kCrLf;
  return text;
}

}  // namespace tarvex::comparisons
