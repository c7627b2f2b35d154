#include "core/rechnung/monatswahl.hpp"

#include <algorithm>
#include <string>

#include "core/rechnung/jahresangaben.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/gleitzone_grenzen.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/forms/event.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::core {

namespace {

namespace msg = platform::msg;

// "7-2023": month, a hyphen and the four-digit year.
std::string MonatJahrText(const Rechenstand& rs) {
  return std::to_string(rs.RechenMonat) + "-" + std::to_string(Kalenderjahr(rs.JahrCode));
}

// An entry of a per-year table by calendar year, region and scheme; years outside the
// tables read their first or last year.
float& Tabellenwert(std::array<float, Jahrestabellen::kJahre * 9>& tabelle, int jahr, int region, int schema) {
  const int index = std::clamp(jahr, kErstesJahr, kLetztesJahr) - (kErstesJahr - 1);
  return tabelle[static_cast<size_t>(Jahrestabellen::Index(index, region, schema))];
}

// Care adjustment of the second half of 2023 and, before it, the childless surcharge of
// 0.35 points with the children list hidden.
void PflegeZuschlag2023(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  if (AbMonat(rs, 2023, 7)) {
    PflegeKinderZurueck(k);
    if (rs.PVKinderlosZuschlag == 1) {
      PflegeKinderlisteAusblenden(k);
    } else {
      lohn.PflegeKinderCmb.SetVisible(true);
    }
    rs.PVZuAbschlag = PVKinderZuAbschlag(rs.PVKinderStufe, rs.JahrCode, rs.RechenMonat);
    lohn.PVP.caption = PVZuAbschlagMitVorzeichen(rs, rs.PVZuAbschlag);
  } else {
    rs.PVKinderStufe = rs.PVKinderlosZuschlag == 0 ? 1 : 0;
    lohn.PflegeKinderCmb.SetVisible(false);
    rs.PVZuAbschlag = 0.35f;
    lohn.PVP.caption = PVZuAbschlagMitVorzeichen(rs, rs.PVZuAbschlag);
  }
}

// The childless surcharge of the earlier years overrides the 2023 rule.
void PflegeZuschlagFruehereJahre(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  if (rs.JahrCode <= JC(2004)) {
    rs.PVZuAbschlag = 0;
    PflegeKinderlisteAusblenden(k);
    return;
  }
  if (rs.JahrCode > JC(2022)) return;
  // Up to 2022 the surcharge was the same all year.
  const float zuschlag = KinderlosenzuschlagImDezember(rs.JahrCode);
  rs.PVZuAbschlag = zuschlag;
  PflegeKinderlisteAusblenden(k);
  k.lohn.PVP.caption = platform::PlainNumberText(Variant(zuschlag), rs.separators) + "%";
}

// Old rules of minor employment and flat taxes up to March 1999.
void PauschAltRechtSetzen(Rechenstand& rs) {
  if (rs.JahrCode <= JC(1998)) {
    rs.PauschAltRecht = 1;
  } else if (rs.JahrCode == JC(1999)) {
    rs.PauschAltRecht = rs.RechenMonat <= 3 ? 1 : 0;
  } else {
    rs.PauschAltRecht = 0;
  }
}

// Rules of single years that changed inside the year.
void Einzeljahresregeln(Rechenstand& rs) {
  const bool ersteHaelfte = rs.RechenMonat <= 6;
  const bool erstesQuartal = rs.RechenMonat <= 3;
  Jahrestabellen& t = rs.tabellen;
  switch (rs.JahrCode) {
    case JC(1992):  // the first solidarity surcharge ended in June 1992
      rs.SoliSatz = ersteHaelfte ? 7.5f : 0.0f;
      break;
    case JC(1996):  // care rate 1.0 until June 1996, 1.7 from July
      rs.PVSatz1996 = PflegeSatz1996(rs.RechenMonat);
      if (rs.SVPflicht == 1) rs.BeitrSatzPV = rs.PVSatz1996;
      break;
    case JC(1999):  // pension rate and East mini-job limits from April 1999
      if (rs.BeitrSatzRV > 0) {
        const float satz = erstesQuartal ? 20.3f : 19.5f;
        rs.BeitrSatzRV = satz;
        rs.RVSatz1999 = satz;
        t.JahrRVSatz[static_cast<size_t>(1999 - 1991)] = satz;
        t.gefuelltFuerMonat = -1;  // no longer the plain fill
        Tabellenwert(t.JahrGeringGrenze, 1999, 1, 0) = erstesQuartal ? 530.0f : 630.0f;
        Tabellenwert(t.JahrGeringGrenze, 1999, 1, 1) = erstesQuartal ? 640.0f : 750.0f;
      }
      break;
    case JC(2003):  // mini-job limit 400 from April 2003; household jobs with flat 5 % from then
      rs.GeringGrenze = erstesQuartal ? 325.0f : 400.0f;
      break;
    case JC(2008):  // care rate 1.95 from July 2008
      if (rs.BeitrSatzPV > 0) {
        rs.BeitrSatzPV = ersteHaelfte ? 1.7f : 1.95f;
        t.JahrPVSatz[static_cast<size_t>(2008 - 1991)] = rs.BeitrSatzPV;
        t.gefuelltFuerMonat = -1;  // no longer the plain fill
      }
      break;
    default:
      break;
  }
}

// Mini-job limits of 2022 (520 from October) and 2023.
void Minijobgrenze2022und2023(Rechenstand& rs) {
  if (rs.JahrCode == JC(2022) && rs.RechenMonat >= 10) SVTabellenfuellen(rs);
  if (rs.JahrCode == JC(2022) || rs.JahrCode == JC(2023)) {
    rs.GeringGrenze =
        Tabellenwert(rs.tabellen.JahrGeringGrenze, Kalenderjahr(rs.JahrCode), rs.LandNeu, rs.KnappschaftVersichert);
  }
}

// The health rate's label before 2009: the 0.9 points of the employee from July 2005.
void KrankenSatzanzeigeVor2009(Rechenkontext& k) {
  const Rechenstand& rs = k.rs;
  {
    const platform::SilentEvents zeigen;
    k.lohn.HBildlauf1.SetEnabled(true);
    k.lohn.HBildlauf1.SetValue(KVReglerwert(rs));
  }
  const bool abJuli2005 = AbMonat(rs, 2005, 7);
  const std::string satz = platform::FormatNumber(Variant(KVReglerSatz(rs)), "0.0", rs.separators);
  k.lohn.SatzKrankK.SetCaption(satz + (abJuli2005 ? "%+0,9%" : "%"));
}

}  // namespace

float KrankenSatzNachGesetz(const Rechenstand& rs) {
  const bool ermaessigt = rs.Alter64 == 1 && rs.AltersrentenBezug == 1;
  return KrankenSatzDesGesetzes(rs.JahrCode, rs.RechenMonat, ermaessigt);
}

void Dezember2015Hinweis(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  if (rs.JahrCode != JC(2015) || rs.RechenMonat != 12 || rs.WarnungenAus != 0) return;
  if (rs.Dez2015Gezeigt != 0 && rs.StartFertig != 1) return;
  const std::string text = std::string("Die Berechnung für den Monat Dezember 2015 berücksichtigt die kumulierten ") +
                           "Änderungen der rückwirkenden Steuersenkungen ab 1.1.2015! " +
                           "Diese nur für diesen speziellen Monat erfolgten Lohnsteuerberechnungen " +
                           "gelten daher nur für Dezember 2015!" + "\r\r" +
                           "Abschalten dieser Meldung im Menü Ansicht/ohne Warnungen!";
  k.meldungen.MsgBox(text, msg::kInformation, "Hinweis: Kumulierende rückwirkende Lohnsteuerberechnung!");
  rs.Dez2015Gezeigt = 1;
}

void PflegeKinderZurueck(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  const std::string kinder = std::to_string(rs.PVKinderMerk);
  {
    const platform::SilentEvents zeigen;
    k.lohn.PflegeKinderCmb.SetText(kinder);
  }
  k.lohn.PflegeKinderGueltig = kinder;
  rs.PVKinderUnter25 = rs.PVKinderMerk;
  rs.PVKinderStufe = static_cast<int16_t>(rs.PVKinderUnter25 + rs.PVElternteil);
}

void PflegeKinderlisteAusblenden(Rechenkontext& k) {
  // A period without the children steps counts none, but the count the clerk stated stays for
  // a period that takes it again: the box shows "0" without its handler, which would take it
  // as stated; the caller's recomputation follows.
  Rechenstand& rs = k.rs;
  rs.PVKinderUnter25 = 0;
  rs.PVKinderStufe = rs.PVElternteil;
  {
    const platform::SilentEvents zeigen;
    k.lohn.PflegeKinderCmb.SetText("0");
  }
  k.lohn.PflegeKinderGueltig = "0";
  k.lohn.PflegeKinderCmb.SetVisible(false);
}

std::string PVZuAbschlagMitVorzeichen(const Rechenstand& rs, float zuAbschlag) {
  const std::string zahl = platform::PlainNumberText(Variant(zuAbschlag), rs.separators);
  return (zuAbschlag > 0 ? "+" : "") + zahl + "%";
}

void KrankenSatzAb2009(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  const float vorher = rs.BeitrSatzKV;
  if (rs.BeitrSatzKV > 0) {
    rs.BeitrSatzKV = KrankenSatzNachGesetz(rs);
    // The employee's special contribution of 0.9 points ended with 2014.
    const std::string satz = platform::FormatNumber(Variant(rs.BeitrSatzKV), "0.0", rs.separators);
    lohn.SatzKrankK.SetCaption(satz + (rs.JahrCode < JC(2015) ? "%+0,9%" : "%"));
  } else {
    lohn.SatzKrankK.SetCaption("0%");
  }
  // The voluntary insurance's maximum contributions follow a rate the law changed (July 2009).
  if (KVSatzReglerwert(rs.BeitrSatzKV) != KVSatzReglerwert(vorher)) KVPVMaxbeitraege(rs, rs.SVAutoModus);
  // The bar, fixed at the rate, shows it; its handler would take it as stated again.
  const platform::SilentEvents zeigen;
  lohn.HBildlauf1.SetValue(KVSatzReglerwert(rs.BeitrSatzKV));
  lohn.HBildlauf1.SetEnabled(false);
}

bool GKVWechselAbfrageSichtbar(int16_t JahrCode) { return JahrCode < JC(2009) || JahrCode >= JC(2014); }

void GKVWechselAbfrageZeigen(Rechenkontext& k) {
  k.lohn.mnuGKVWechsel.SetVisible(GKVWechselAbfrageSichtbar(k.rs.JahrCode));
}

void MonatsrechtAnwenden(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  rs.KVSonderbeitragAbJuli2005 = AbMonat(rs, 2005, 7) ? 1 : 0;

  PflegeZuschlag2023(k);
  PflegeZuschlagFruehereJahre(k);

  // The month-dependent table entries follow the new month.
  SVTabellenfuellen(rs);
  rs.GeringGrenze =
      Tabellenwert(rs.tabellen.JahrGeringGrenze, Kalenderjahr(rs.JahrCode), rs.LandNeu, rs.KnappschaftVersichert);
  PauschAltRechtSetzen(rs);
  // The mini-job options the month's law allows of those stated, which stay as stated.
  AngabenNachMonat(rs);
  Einzeljahresregeln(rs);
  Minijobgrenze2022und2023(rs);
  // An employment kept under the earlier law has the earlier limit, as the year's parameters and
  // the mini-job window give it.
  GeringGrenzeAltRechtAnwenden(rs);

  if (rs.JahrCode >= JC(2009)) {
    KrankenSatzAb2009(k);
  } else {
    KrankenSatzanzeigeVor2009(k);
  }
  GKVWechselAbfrageZeigen(k);
}

void MonatZeigen(LohnBasis& lohn, const Rechenstand& rs) {
  const platform::SilentEvents zeigen;
  lohn.Monat.SetCaption(MonatJahrText(rs));
}

void Monatsgeber_Scroll(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  rs.RechenMonat = k.lohn.Monatsgeber.value();
  // The label's change takes the new month as the profile's month text.
  k.lohn.Monat.SetCaption(MonatJahrText(rs));
  MonatsrechtAnwenden(k);
  Dezember2015Hinweis(k);

  const std::string statusVorher = k.lohn.lblStatus.caption();
  Neuberechnung(k);
  AngabenImStatus(k, statusVorher);
  rs.Geaendert = 1;
}

void Monatsgeber_Change(Rechenkontext& k) { Monatsgeber_Scroll(k); }

void Monat_Change(Rechenkontext& k) {
  k.rs.Geaendert = 1;
  k.rs.MonatText = k.lohn.Monat.caption();
}

void Monat_MouseMove(Rechenkontext& k) {
  k.lohn.lblStatus.SetCaption("Berechnungsmonat, berücksichtigt auch unterjährige Änderungen!");
}

}  // namespace tarvex::core
