#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "comparisons/beforeafter/vornach2.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/currency.hpp"
#include "tests/support/kopienprofil.hpp"

namespace tarvex::comparisons::testing {

using platform::Currency;

// One column of results as a recomputation would leave it.
struct Werte {
  double lst, soli, kist, pausch, kv, rv, av, pv, netto;
  double agKV, agRV, agAV, agPV, agPausch, persKosten;
  double umlagen = 0;  // the employer's levies U1, U2, U3 and accident insurance
};

// The before state of the window's tests: a gross of 3.000,00 in May of the year.
//   taxes 350,41 + 0,00 + 28,03 + 0,00 = 378,44
//   contributions 243,00 + 279,00 + 39,00 + 51,00 = 612,00
//   net 3000 - 378,44 - 612,00 = 2.009,56
//   employer: the same four shares (612,00), no flat tax; personnel costs
//   3000 + 612,00 + levies 46,20 = 3.658,20
inline constexpr Werte kVorher{350.41, 0, 28.03, 0, 243, 279, 39, 51, 2009.56, 243, 279, 39, 51, 0, 3658.20, 46.20};

// A slot after converting 200 (tax- and contribution-free): contributions on 2800 (8,1 %,
// 9,3 %, 1,3 %, 1,7 %: 226,80, 260,40, 36,40, 47,60 = 571,20), church tax 27,00 and a wage
// tax of 300,00 + the slot's number, so that each slot is told apart:
//   net 2800 - (300 + s) - 27,00 - 571,20 = 1.901,80 - s
//   net reduction 2.009,56 - (1.901,80 - s) = 107,76 + s; saving 200 - that = 92,24 - s
//   employer: the same four shares 571,20, no flat tax; personnel costs
//   3000 + 571,20 + levies 44,10 = 3.615,30
inline Werte Slotwerte(int s) {
  return {300.0 + s, 0, 27, 0, 226.8, 260.4, 36.4, 47.6, 1901.80 - s, 226.8, 260.4, 36.4, 47.6, 0, 3615.30, 44.10};
}

// The window over results written by hand (no recomputation): the plain profile of the
// period (class I, no children, West, Nordrhein-Westfalen, health rate 14,6 with the extra
// rate 1,6, church tax 9 %), the before state above, every slot by Slotwerte, a conversion
// of `betrag` without subsidy and VWL.
struct Vornachfenster {
  explicit Vornachfenster(int jahr = 2023, int16_t monat = 5, double betrag = 200) : h(core::JC(jahr), monat) {
    core::Rechenstand& rs = h.rs;
    rs.LStKlasse = 1;
    rs.KfbZahl = 0;
    rs.BeitrSatzKV = 14.6f;
    rs.BeitrSatzKVZusatz = 1.6f;
    rs.KiStSatz = 9;
    rs.VWLBetrag = 0;
    rs.VWLAGAnteil = 0;
    rs.VWLAGzuBrutto = 1;
    rs.VorNachVWLBleibt = 1;
    rs.VorNachFolgejahr = 0;
    rs.VorNachGKV = 0;
    rs.VorNachKVZusatzNeu = 1.6f;  // without an insurer switch the runs' extra rate is the current one
    rs.PVZuAbschlag = 0;
    rs.PrivKVAktiv = 0;
    rs.VorNachBetrag = betrag;
    rs.UeberschriftMerken = 0;
    rs.AGEffektAus = 0;
    rs.FusszeileDrucken = "0";
    Vorher(kVorher);
    for (int s : {0, 1, 2, 3, 4, 5, 7}) Slot(s, Slotwerte(s));
    stand.bruttoText = Geld(3000).text;
    stand.anlage = Geld(betrag);
    stand.vwlVorher = stand.vwlNachher = Geld(0).text;
    h.dienste.messages.shown.clear();
  }

  Spaltenwert Geld(double x) const { return Spaltenwert_von(h.rs, platform::Variant(Currency::FromDouble(x))); }

  void Vorher(const Werte& w) {
    Variantenspalten& s = spalten;
    s.VorherSteuern = Geld(w.lst);
    s.VorherSoliBei = Geld(w.soli);
    s.VorherKirchSteuer = Geld(w.kist);
    s.VorherPauschAnz = Geld(w.pausch);
    s.VorherKrankBei = Geld(w.kv);
    s.VorherRentBei = Geld(w.rv);
    s.VorherArbeitslosBei = Geld(w.av);
    s.VorherPflegeBei = Geld(w.pv);
    s.VorherNettoE = s.VglNettoE[6] = Geld(w.netto);
    s.VglNettoP[6] = Geld(w.persKosten);
    s.VorherAGKV = Currency::FromDouble(w.agKV);
    s.VorherAGRV = Currency::FromDouble(w.agRV);
    s.VorherAGAV = Currency::FromDouble(w.agAV);
    s.VorherAGPV = Currency::FromDouble(w.agPV);
    s.VorherAGPausch = Currency::FromDouble(w.agPausch);
    s.VorherUmlagen = Currency::FromDouble(w.umlagen);
  }

  void Slot(int slot, const Werte& w) {
    const auto i = static_cast<size_t>(slot);
    Variantenspalten& s = spalten;
    s.VglSteuern[i] = Geld(w.lst);
    s.VglSoliBei[i] = Geld(w.soli);
    s.VglKirchSteuer[i] = Geld(w.kist);
    s.VglPauschAnz[i] = Geld(w.pausch);
    s.VglKrankBei[i] = Geld(w.kv);
    s.VglRentBei[i] = Geld(w.rv);
    s.VglArbeitslosBei[i] = Geld(w.av);
    s.VglPflegeBei[i] = Geld(w.pv);
    s.VglNettoE[i] = Geld(w.netto);
    s.VglNettoP[i] = Geld(w.persKosten);
    const double minderung = kVorher.netto - w.netto;
    s.VglEffektiv[i] = Geld(minderung);
    s.VglNettoMehr[i] = Geld(h.rs.VorNachBetrag - minderung);
    s.VglAGKV[i] = Currency::FromDouble(w.agKV);
    s.VglAGRV[i] = Currency::FromDouble(w.agRV);
    s.VglAGAV[i] = Currency::FromDouble(w.agAV);
    s.VglAGPV[i] = Currency::FromDouble(w.agPV);
    s.VglAGPausch[i] = Currency::FromDouble(w.agPausch);
    s.VglUmlagen[i] = Currency::FromDouble(w.umlagen);
  }

  // Opens a fresh window as the comparison does: loaded, filled, activated.
  // `dienste`: other services for the window (the renderer's), else the test doubles.
  Vornach2& Oeffnen(const std::string& gespeichert = "2", const platform::Services* dienste = nullptr) {
    anschluss.wahlLesen = [gespeichert] { return gespeichert; };
    anschluss.wahlSchreiben = [this](const std::string& w) { geschrieben.push_back(w); };
    anschluss.datum = "15.12.2026";
    fenster = std::make_unique<Vornach2>(h.rs, spalten, dienste ? *dienste : h.dienste.services, anschluss);
    fenster->Load();
    fenster->Fuellen(stand, false, "", "");
    fenster->Form_Activate();
    return *fenster;
  }

  support::Kopienprofil h;
  Variantenspalten spalten;
  Vornachstand stand;
  Vornach2Anschluss anschluss;
  std::vector<std::string> geschrieben;
  std::unique_ptr<Vornach2> fenster;
};

}  // namespace tarvex::comparisons::testing
