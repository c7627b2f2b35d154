#pragma once

#include <array>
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

  // Where a column's values go: the eight deductions in the order of Werte, the net and the
  // personnel costs as money texts; the employer's four shares, its flat tax and the levies
  // as currency.
  struct Spalte {
    std::array<Spaltenwert*, 10> texte;
    std::array<Currency*, 6> anteile;
  };

  void Eintragen(const Spalte& ziel, const Werte& w) const {
    const double texte[] = {w.lst, w.soli, w.kist, w.pausch, w.kv, w.rv, w.av, w.pv, w.netto, w.persKosten};
    for (size_t n = 0; n < ziel.texte.size(); ++n) *ziel.texte[n] = Geld(texte[n]);
    const double anteile[] = {w.agKV, w.agRV, w.agAV, w.agPV, w.agPausch, w.umlagen};
    for (size_t n = 0; n < ziel.anteile.size(); ++n) *ziel.anteile[n] = Currency::FromDouble(anteile[n]);
  }

  void Vorher(const Werte& w) {
    Variantenspalten& s = spalten;
    Eintragen({{&s.VorherSteuern, &s.VorherSoliBei, &s.VorherKirchSteuer, &s.VorherPauschAnz, &s.VorherKrankBei,
                &s.VorherRentBei, &s.VorherArbeitslosBei, &s.VorherPflegeBei, &s.VorherNettoE, &s.VglNettoP[6]},
               {&s.VorherAGKV, &s.VorherAGRV, &s.VorherAGAV, &s.VorherAGPV, &s.VorherAGPausch, &s.VorherUmlagen}},
              w);
    s.VglNettoE[6] = s.VorherNettoE;
  }

  void Slot(int slot, const Werte& w) {
    const auto i = static_cast<size_t>(slot);
    Variantenspalten& s = spalten;
    Eintragen({{&s.VglSteuern[i], &s.VglSoliBei[i], &s.VglKirchSteuer[i], &s.VglPauschAnz[i], &s.VglKrankBei[i],
                &s.VglRentBei[i], &s.VglArbeitslosBei[i], &s.VglPflegeBei[i], &s.VglNettoE[i], &s.VglNettoP[i]},
               {&s.VglAGKV[i], &s.VglAGRV[i], &s.VglAGAV[i], &s.VglAGPV[i], &s.VglAGPausch[i], &s.VglUmlagen[i]}},
              w);
    const double minderung = kVorher.netto - w.netto;
    s.VglEffektiv[i] = Geld(minderung);
    s.VglNettoMehr[i] = Geld(h.rs.VorNachBetrag - minderung);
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
