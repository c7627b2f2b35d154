/*
 * Builds the before/after table from the profile, the arrays the runs filled and the values they
 * left behind. The converted amount is first capped to what counts for the scheme, and the gross
 * rows are derived from it in Currency. The chosen view then decides which arrays fill the tax,
 * contribution and net rows, and the two sums are added up from those finished rows. Betragszeilen
 * finally puts titles and order to the result without computing anything.
 */
#include "comparisons/beforeafter/vornachtabelle.hpp"

#include "comparisons/beforeafter/vornach_eingaben.hpp"
#include "comparisons/beforeafter/vornach_laeufe.hpp"
#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/vierprozentgrenze.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/arithmetic.hpp"

namespace tarvex::comparisons {

namespace pn = tarvex::platform;
using core::JC;
using core::Rechenstand;

namespace {

bool Gruppe63(int16_t wahl) { return wahl == kPlatzPensionskasse || wahl == kPlatzPensionsfonds || wahl == kPlatzDV63; }

Currency Waehrung(float x) { return Currency::FromSingle(x); }

// The 4 % limit L and the additional tax-free amount Z the commitment earns in the year the
// runs computed: the following year in that mode, with that year's ceiling and additional
// amount. A commitment made before 2005 has no Z up to 2017.
struct Grenzen {
  float l = 0, z = 0;
};
// In the following-year mode a JahrCode of 2020 gives 2021; the limits and the 2005 test both go
// by this year, not by the profile's.
int16_t Laufjahr(const Rechenstand& rs) {
  return static_cast<int16_t>(Folgejahrmodus(rs) ? rs.JahrCode + 1 : rs.JahrCode);
}
Grenzen Laufgrenzen(const Rechenstand& rs, bool zusageAb2005) {
  const int16_t jahr = Laufjahr(rs);
  const float z = core::AufstockungDerZusage(jahr, zusageAb2005, core::Aufstockung_im_Jahr(rs, jahr).monat);
  return {Vierprozentgrenze(rs, jahr), z};
}

// Caps the amount A at what counts for the scheme. With L 300 and Z 150, an A of 500 counts as 450
// in the §3 Nr. 63 group, but as 300 where the slot without the additional amount leaves Z at 0.
// Schemes outside that group and DV §40b return A uncapped.
float Gezaehlt(const Rechenstand& rs, int16_t wahl, int16_t slot, float a) {
  if (wahl == kPlatzDV40b) {
    const float grenze = DV40bGrenze(rs);
    return a <= grenze ? a : grenze;
  }
  if (!Gruppe63(wahl)) return a;
  const Grenzen g = Laufgrenzen(rs, slot != kPlatzOhneAufstockung);
  const float deckel = pn::Add(g.l, g.z);
  return deckel >= a ? a : deckel;
}

}  // namespace

// The rows point into `t` instead of copying its cells, so the table must outlive the returned
// vector and must not be a temporary.
std::vector<Titelzeile> Betragszeilen(const Vornachtabelle& t) {
  std::vector<Titelzeile> zeilen{{"Steuerbrutto", &t.steuerbrutto, true},
                                 {"Lohnsteuer", &t.steuern},
                                 {"Solizuschlag", &t.soli},
                                 {"Kirchensteuer", &t.kirche},
                                 {"Pauschalsteuer", &t.pausch, true},
                                 {"Summe Steuerabzüge", &t.steuersumme, true},
                                 {"Krankenversicherung", &t.kv},
                                 {"Rentenversicherung", &t.rv},
                                 {"Arbeitslosenversicherung", &t.av},
                                 {"Pflegeversicherung", &t.pv, true},
                                 {"Summe SV-Beiträge", &t.svsumme, true},
                                 {"VWL gesamt", &t.vwlGesamt},
                                 {"VWL AG-Zuschuss", &t.vwlZuschuss},
                                 {"BAV gesamt", &t.bavGesamt},
                                 {t.bavZuschussTitel, &t.bavZuschuss, true}};
  // Inserting behind the contributions' sum leaves kPauschalzeile and kSVSummenzeile valid; only
  // the VWL and pension rows move down by one.
  if (t.umlagenZeigen) zeilen.insert(zeilen.begin() + kSVSummenzeile + 1, {"Umlagen", &t.umlagen, true});
  return zeilen;
}

// Only the value -1 counts as set; any other non-zero value leaves the mode off.
bool Folgejahrmodus(const Rechenstand& rs) { return rs.VorNachFolgejahr == -1 && rs.JahrCode <= JC(2020); }

int16_t Vornachslot(int16_t wahl, int16_t zusage) {
  return Gruppe63(wahl) && zusage == 0 ? int16_t{kPlatzOhneAufstockung} : wahl;
}

bool Zusage_anzeigen(const Rechenstand& rs, int16_t wahl, const Spaltenwert& anlage) {
  // The year and the limit the runs and K used: the following year's in that mode, so from
  // 2004 into 2005 the runs know commitments from 2005 and the options apply.
  if (!Gruppe63(wahl) || Laufjahr(rs) < JC(2005)) return false;
  return core::VierProzentGrenze(rs, Laufjahr(rs)) < anlage.Betrag().ToDouble();
}

Vornachtabelle Vornachtabelle_bilden(const Rechenstand& rs, const Variantenspalten& sp, const Vornachstand& stand,
                                     int16_t wahl, int16_t zusage, Vornachsicht sicht) {
  const auto geld = [&rs](Currency x) { return Spaltenwert_von(rs, pn::Variant(x)); };
  const auto zeile = [](Spaltenwert vorher, Spaltenwert nachher) { return Vornachzeile{vorher, nachher}; };
  const auto betrag = [](const Spaltenwert& w) { return w.Betrag(); };

  Vornachtabelle t;
  // The slot must be known before K is formed, because Gezaehlt reads from it whether Z counts.
  t.slot = Vornachslot(wahl, zusage);
  t.agSlot = wahl;
  t.brutto = Spaltenwert_lesen(rs, stand.bruttoText);
  const Currency g = t.brutto.Betrag();
  const float a = static_cast<float>(stand.anlage.Betrag().ToDouble());
  t.k = Gezaehlt(rs, wahl, t.slot, a);

  const Currency v = Waehrung(rs.VWLAGAnteil), s = Waehrung(stand.zuschuss), k = Waehrung(t.k);
  // V is added to the taxable gross only when it is paid on top, as G already contains it
  // otherwise. In that other case the gross row shows G - V instead: G 3000 with V 40 gives 2960,
  // and the 40 appear among the subsidies.
  const Currency zv = rs.VWLAGzuBrutto != 0 ? v : Currency{};
  const Currency null{};
  const Currency gvMinusF = Waehrung(rs.GeldwVorteil) - Waehrung(rs.SteuerfreiAllg);
  const bool bleibt = stand.vwlBleibt != 0;
  t.bruttoentgelt = rs.VWLAGzuBrutto != 0 ? zeile(t.brutto, geld(g)) : zeile(geld(g - v), geld(g - v));
  t.zuschuesse = zeile(geld(v), geld(v + s));
  // What remains of K after the employer's money: K 200, S 30 and V 40 give 170 while the VWL
  // stay, and 130 when they are dissolved into the conversion.
  t.umwandlung = geld(k - s - (bleibt ? null : v));
  // With G 3000, V 40 on top, S 30, K 200 and no benefit in kind or allowance, the row goes from
  // 3040 to 2870.
  t.steuerbrutto = zeile(geld(g + zv + gvMinusF), geld(g - k + zv + s + gvMinusF));

  // The two indexes differ when the commitment option moves column 1 to the slot without Z: the
  // employee arrays follow that slot, while the employer arrays stay at the scheme's own.
  const auto i = static_cast<size_t>(t.slot);
  const auto j = static_cast<size_t>(t.agSlot);
  if (sicht == Vornachsicht::Arbeitnehmer) {
    t.steuern = zeile(sp.VorherSteuern, sp.VglSteuern[i]);
    t.soli = zeile(sp.VorherSoliBei, sp.VglSoliBei[i]);
    t.kirche = zeile(sp.VorherKirchSteuer, sp.VglKirchSteuer[i]);
    t.pausch = zeile(sp.VorherPauschAnz, sp.VglPauschAnz[i]);
    t.kv = zeile(sp.VorherKrankBei, sp.VglKrankBei[i]);
    t.rv = zeile(sp.VorherRentBei, sp.VglRentBei[i]);
    t.av = zeile(sp.VorherArbeitslosBei, sp.VglArbeitslosBei[i]);
    t.pv = zeile(sp.VorherPflegeBei, sp.VglPflegeBei[i]);
    t.vwl = zeile(Spaltenwert_lesen(rs, stand.vwlVorher), Spaltenwert_lesen(rs, stand.vwlNachher));
    t.netto = zeile(sp.VorherNettoE, sp.VglNettoE[i]);
    t.effektiv = sp.VglEffektiv[i];
    t.nettoMehr = sp.VglNettoMehr[i];
  } else {
    // The employer bears no wage tax of the employee; its own flat tax stands in the flat-tax
    // row, so that the rows account for the personnel costs.
    t.steuern = t.soli = t.kirche = t.vwl = zeile(geld(null), geld(null));
    t.pausch = zeile(geld(sp.VorherAGPausch), geld(sp.VglAGPausch[j]));
    t.kv = zeile(geld(sp.VorherAGKV), geld(sp.VglAGKV[j]));
    t.rv = zeile(geld(sp.VorherAGRV), geld(sp.VglAGRV[j]));
    t.av = zeile(geld(sp.VorherAGAV), geld(sp.VglAGAV[j]));
    t.pv = zeile(geld(sp.VorherAGPV), geld(sp.VglAGPV[j]));
    t.umlagen = zeile(geld(sp.VorherUmlagen), geld(sp.VglUmlagen[j]));
    // A levy in either column is enough to show the row, so a change to or from zero stays
    // visible.
    t.umlagenZeigen = sp.VorherUmlagen != Currency{} || sp.VglUmlagen[j] != Currency{};
    t.netto = zeile(sp.VglNettoP[Variantenspalten::kVorherPlatz], sp.VglNettoP[j]);
    // Positive means that personnel costs rise: 4000 before and 3950 after give -50. nettoMehr
    // keeps its default in this view.
    t.effektiv = geld(betrag(t.netto.nachher) - betrag(t.netto.vorher));
  }
  // Adds the amounts held in the cells, so it may run only after the view's branch has filled
  // them. In the employer view the tax sum therefore equals the flat tax, and the levies stay
  // outside the contributions' sum.
  const auto summe = [&](std::initializer_list<const Vornachzeile*> zeilen, bool nachher) {
    Currency x{};
    for (const Vornachzeile* z : zeilen) x += betrag(nachher ? z->nachher : z->vorher);
    return geld(x);
  };
  for (bool nachher : {false, true}) {
    (nachher ? t.steuersumme.nachher : t.steuersumme.vorher) =
        summe({&t.steuern, &t.soli, &t.kirche, &t.pausch}, nachher);
    (nachher ? t.svsumme.nachher : t.svsumme.vorher) = summe({&t.kv, &t.rv, &t.av, &t.pv}, nachher);
  }

  t.vwlGesamt = zeile(t.vwl.vorher, bleibt ? t.vwl.nachher : geld(null));
  t.vwlZuschuss = zeile(geld(v), geld(bleibt ? v : null));
  t.bavGesamt = zeile(geld(null), stand.anlage);
  // Dissolving the VWL moves V from the VWL rows to the pension row: with S 30 and V 40 the after
  // column shows 40 and 30 when they stay, 0 and 70 when dissolved. agTeil below follows the same
  // split.
  t.bavZuschuss = zeile(geld(null), geld(bleibt ? s : s + v));
  t.bavZuschussTitel = bleibt ? "BAV AG-Zuschuss" : "BAV AG-Anteil";
  t.agTeil = bleibt ? stand.zuschuss : pn::Add(rs.VWLAGAnteil, stand.zuschuss);
  return t;
}

}  // namespace tarvex::comparisons
