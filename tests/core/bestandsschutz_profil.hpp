#pragma once

// A profile of the protected employment of October 2022 to December 2023 as a clerk states it,
// set up on a computation copy, and the program's figures beside the law's
// (bestandsschutz_gesetz.hpp): the setting up and the reading only, no figure of the program's
// own making.

#include <string>

#include "bestandsschutz_gesetz.hpp"
#include "core/rechnung/grundprofil.hpp"
#include "core/rechnung/rechenkopie.hpp"
#include "core/tarif/kalender.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core::testing::bestandsschutz {

enum class Land { NordrheinWestfalen, Saarland, Bremen };

struct Profil {
  Angaben a;
  Land land = Land::NordrheinWestfalen;
  int16_t klasse = 1;
};

// A rate as the boxes show it: "1,3".
inline std::string SatzText(Milli satz) {
  std::string text = std::to_string(satz / 1000);
  Milli rest = satz % 1000;
  if (rest == 0) return text;
  std::string nachkomma = std::to_string(1000 + rest).substr(1);
  while (nachkomma.back() == '0') nachkomma.pop_back();
  return text + "," + nachkomma;
}

// An amount as the panels show it, without grouping: "-1234,05".
inline std::string Betrag(Cent cent) {
  const Cent betrag = cent < 0 ? -cent : cent;
  return (cent < 0 ? "-" : "") + std::to_string(betrag / 100) + "," + std::to_string(100 + betrag % 100).substr(1);
}

inline std::string Beschreibung(const Profil& p) {
  const Angaben& a = p.a;
  static const char* const kLaender[] = {"NRW", "Saarland", "Bremen"};
  std::string text = std::to_string(a.monat) + "/" + std::to_string(a.jahr) + " " + Betrag(a.lohn);
  if (a.zahlung > 0) text += " + " + Betrag(a.zahlung);
  text += a.optionenAn ? " option " + std::to_string(a.option) : " options off";
  if (a.aufstockung) text += " top-up";
  text += " tax " + std::to_string(a.steuer) + " class " + std::to_string(p.klasse);
  text += a.kinder == kKinderlos ? " childless" : " children " + std::to_string(a.kinder);
  if (a.sachsenSplit) text += " Saxony split";
  text += std::string(" ") + kLaender[static_cast<int>(p.land)] + " extra " + SatzText(a.zusatz);
  text += " U1 " + SatzText(a.u1) + " U2 " + SatzText(a.u2) + " BG " + SatzText(a.bg);
  return text;
}

// The profile on a computation copy, stated as the clerk states it.
inline void Einrichten(Rechenkopie& kopie, const Profil& p) {
  const Angaben& a = p.a;
  Rechenstand& rs = kopie.rs;
  LohnBasis& lohn = kopie.lohn;
  core::Grundprofil(rs, lohn, JC(2021), 1, 14.6f);
  rs.WarnungenAus = 1;
  // The mini-job window: the options, the zone, the top-up and the earlier-law box.
  rs.MiniJobOptionenAn = a.optionenAn ? -1 : 0;
  rs.MiniJobSVArt = static_cast<int16_t>(a.option);
  rs.MiniJobSteuerArt = static_cast<int16_t>(a.steuer);
  rs.MiniJobRVAufstockung = a.aufstockung ? -1 : 0;
  rs.GleitzoneAn = -1;
  rs.GleitAltRecht = 1;
  // The SV tab: the state, the Saxony split, the levies.
  rs.LandNeu = 0;
  rs.LandIndex = p.land == Land::Saarland ? 9 : p.land == Land::Bremen ? 3 : 7;
  rs.FeiertagKomp = a.sachsenSplit ? 2 : 1;
  rs.InsoUmlageWeg = 0;
  rs.SatzU1 = SatzText(a.u1);
  rs.SatzU2 = SatzText(a.u2);
  rs.SatzBG = SatzText(a.bg);
  rs.KiStPauschalSatz = static_cast<float>(a.kirchePauschal) / 1000.0f;
  kopie.JahrSetzen(static_cast<int16_t>(JC(a.jahr)));
  kopie.MonatSetzen(static_cast<int16_t>(a.monat));
  // The chambers' rates of the year: Saarland 0,15 %, Bremen 0,15 % (0,14 % from 2023).
  rs.KammerSatz = p.land == Land::Saarland ? 0.15f : p.land == Land::Bremen ? (a.jahr == 2023 ? 0.14f : 0.15f) : 0.0f;
  kopie.SteuerklasseSetzen(p.klasse);
  lohn.KVPLUSCmb.SetText(SatzText(a.zusatz));
  lohn.PVP.SetValue(a.kinder == kKinderlos ? 1 : 0);
  if (a.kinder > 0) lohn.PflegeKinderCmb.SetText(std::to_string(a.kinder));
  rs.EZBetrag = support::Cent(a.zahlung);
  rs.EZModus = 0;
  kopie.BruttoSetzen(static_cast<double>(a.lohn) / 100.0);
}

// What the program computed, in cents, beside the model's figures: the name of each figure
// that differs with both values.
template <class T>
void Vergleichen(std::string& abweichungen, const std::string& name, T programm, Cent gesetz) {
  const Cent cent = support::InCent(programm);
  if (cent != gesetz) abweichungen += " " + name + " " + Betrag(cent) + " (law " + Betrag(gesetz) + ")";
}

// The four branches of one side at once: health, pension, unemployment, care.
template <class T>
void Vergleichen(std::string& abweichungen, const std::string& name, T kv, T rv, T av, T pv, const Zweige& gesetz) {
  Vergleichen(abweichungen, name + " KV", kv, gesetz.kv);
  Vergleichen(abweichungen, name + " RV", rv, gesetz.rv);
  Vergleichen(abweichungen, name + " AV", av, gesetz.av);
  Vergleichen(abweichungen, name + " PV", pv, gesetz.pv);
}

inline std::string Abweichungen(const Rechenkopie& kopie, const Zahlen& z) {
  const Rechenstand& rs = kopie.rs;
  const LohnBasis& l = kopie.lohn;
  std::string d;
  Vergleichen(d, "AN", l.ANBeitragKV, l.ANBeitragRV, l.ANBeitragAV, l.ANBeitragPV, z.an);
  Vergleichen(d, "AN KV extra", rs.KVZusatzBeitragAN, z.kvZusatz);
  Vergleichen(d, "AG", rs.AGAnteilKV, rs.AGAnteilRV, rs.AGAnteilAV, rs.AGAnteilPV, z.ag);
  if (rs.EZBetrag > 0) {
    Vergleichen(d, "AN payment", l.EinmalKV, l.EinmalRV, l.EinmalAV, l.EinmalPV, z.anEinmal);
    Vergleichen(d, "AN KV extra payment", l.EinmalKVZusatz, z.kvZusatzEinmal);
    Vergleichen(d, "AG payment", l.AGEinmalKV, l.AGEinmalRV, l.AGEinmalAV, l.AGEinmalPV, z.agEinmal);
  }
  Vergleichen(d, "U1", l.U1Monat, z.u1);
  Vergleichen(d, "U2", l.U2Monat, z.u2);
  Vergleichen(d, "U3", l.U3Monat, z.u3);
  Vergleichen(d, "U3 payment", l.U3Einmal, z.u3Einmal);
  Vergleichen(d, "U1 payment", l.U1Einmal, 0);
  Vergleichen(d, "U2 payment", l.U2Einmal, 0);
  Vergleichen(d, "BG", l.BGMonat, z.bg);
  Vergleichen(d, "BG payment", l.BGEinmal, z.bgEinmal);
  Vergleichen(d, "flat tax", rs.AGPauschalsteuer, z.pauschMonat);
  Vergleichen(d, "flat tax payment", l.AGPauschEinmal, z.pauschEinmal);
  // No wage tax, surcharge or church tax of the employee: flat-taxed pay is left out of his
  // wage tax (§ 40a Abs. 5 with § 40 Abs. 3 EStG), and by the tax card class I leaves a year's
  // wage of these months tax-free.
  Vergleichen(d, "wage tax", l.LStMonat, 0);
  Vergleichen(d, "surcharge", l.SoliMonat, 0);
  Vergleichen(d, "church tax", l.KiStMonat, 0);
  Vergleichen(d, "wage tax payment", l.EinmalSteuer, 0);
  Vergleichen(d, "surcharge payment", l.EinmalSoli, 0);
  Vergleichen(d, "church tax payment", l.EinmalKiSt, 0);
  Vergleichen(d, "chamber", rs.KammerBeitragMonat, 0);
  Vergleichen(d, "chamber payment", l.KammerEinmal, 0);
  Vergleichen(d, "net", l.NettoAuszahlung, z.netto);
  Vergleichen(d, "personnel costs", rs.PersKosten, z.personalkosten);
  return d;
}

}  // namespace tarvex::core::testing::bestandsschutz
