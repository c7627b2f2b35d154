#pragma once

#include <memory>
#include <string>

#include "tables/overview/abgabenuebersicht.hpp"
#include "tables/overview/form3.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/kopienprofil.hpp"

namespace tarvex::tables::testing {

// The employer side of a month with an ordinary one-off payment, as the employer computation
// leaves it (2023, euro). Every cell the overview shows of it is derived in
// abgabenuebersicht_test.cpp:
//   taxes        sum      one-off    month
//   wage tax  1162,91     812,50    350,41
//   surcharge    0,00       0,00      0,00
//   church     104,66      73,12     31,54
//   employee  KV 474,00 / 255,00, RV 604,50 / 325,50, AV 84,50 / 45,50, PV 106,75 / 61,00,
//             together 1269,75 / 687,00
//   employer  KV 450,00 / 240,00, RV 604,50 / 325,50, AV 84,50 / 45,50, PV 91,25 / 52,50,
//             together 1230,25 / 663,50; working-time account 12,34
//   levies    U1 33,00, U2 7,20, BG 39,00 + 45,50 on the payment, InsoU 1,80 + 2,10
inline Abgabenwerte Monatswerte() {
  Abgabenwerte w;
  w.LStGesamt = 1162.91;
  w.EinmalLSt = 812.5f;
  w.SoliGesamt = 0.0;
  w.KiStGesamt = 104.66;
  w.EinmalKiSt = 73.12f;
  w.ANBeitragKV = 474.0f;
  w.ANBeitragRV = 604.5f;
  w.ANBeitragAV = 84.5f;
  w.ANBeitragPV = 106.75f;
  w.ANBeitragSV = 1269.75f;
  w.EinmalANKV = 255.0f;
  w.EinmalANRV = 325.5f;
  w.EinmalANAV = 45.5f;
  w.EinmalANPV = 61.0f;
  w.AGAnteilKV = 450.0f;
  w.AGAnteilRV = 604.5f;
  w.AGAnteilAV = 84.5f;
  w.AGAnteilPV = 91.25f;
  w.AGBeitragSV = 1230.25f;
  w.EinmalAGKV = 240.0f;
  w.EinmalAGRV = 325.5f;
  w.EinmalAGAV = 45.5f;
  w.EinmalAGPV = 52.5f;
  w.LAZArbeitgeberSV = 12.34;
  w.UmlageU1 = 33.0;
  w.UmlageU2 = 7.2;
  w.UmlageBG = 39.0;
  w.UmlageInsoU = 1.8;
  w.EinmalU1 = int16_t{0};
  w.EinmalU2 = int16_t{0};
  w.EinmalBG = 45.5;
  w.EinmalInsoU = 2.1;
  return w;
}

// The same month without the one-off payment: every one-off share 0, every sum the month
// value of Monatswerte.
inline Abgabenwerte OhneEinmalzahlung() {
  Abgabenwerte w = Monatswerte();
  w.LStGesamt = 350.41;
  w.KiStGesamt = 31.54;
  w.EinmalLSt = 0;
  w.EinmalKiSt = 0.0f;
  w.ANBeitragKV = 219.0f;
  w.ANBeitragRV = 279.0f;
  w.ANBeitragAV = 39.0f;
  w.ANBeitragPV = 45.75f;
  w.ANBeitragSV = 582.75f;
  w.EinmalANKV = w.EinmalANRV = w.EinmalANAV = w.EinmalANPV = 0;
  w.AGAnteilKV = 210.0f;
  w.AGAnteilRV = 279.0f;
  w.AGAnteilAV = 39.0f;
  w.AGAnteilPV = 38.75f;
  w.AGBeitragSV = 566.75f;
  w.EinmalAGKV = w.EinmalAGRV = w.EinmalAGAV = w.EinmalAGPV = 0;
  w.EinmalBG = 0.0;
  w.EinmalInsoU = 0.0;
  return w;
}

// The overview opened over a plain profile of a year (January, class I), loaded and filled
// with `werte`, the status line and the main window's texts passed as the registration
// passes them.
struct Uebersicht {
  explicit Uebersicht(int16_t jahrCode = 123, float einmalzahlung = 3500, int16_t nettoModus = 0,
                      const Abgabenwerte& werte = Monatswerte(), const std::string& kommentar = "")
      : h(jahrCode, 1) {
    h.rs.EZBetrag = support::EuroWieGezeigt(einmalzahlung);
    h.rs.EinmalNettoModus = nettoModus;
    Form3Umfeld umfeld;
    umfeld.statuszeile = [this](const std::string& text) { status = text; };
    umfeld.kommentar = kommentar;
    umfeld.vorteilsgeld = "0,00  €";
    umfeld.datum = "01.03.2024";
    f = h.Bauen<Form3>(std::move(umfeld));
    f->Load();
    f->Zellen_schreiben(Abgabenuebersicht_fuellen(werte, h.rs));
  }
  support::Kopienprofil h;
  std::string status;  // the opener's status line
  std::unique_ptr<Form3> f;
  const std::string& Status() const { return status; }
};

}  // namespace tarvex::tables::testing
