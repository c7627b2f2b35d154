#pragma once

#include <string>

#include "core/rechnung/neuberechnung.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/canvas/page_canvas.hpp"
#include "printing/bericht_drucken.hpp"
#include "printing/berichtsstand.hpp"
#include "printing/berichtszeilen.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::printing::testing {

namespace pf = tarvex::platform;
using mainwindow::testing::Hauptfenster;

// The computed main window of a 2023 profile with the printer and pointer doubles: margins
// 20 and 5, "mager", size 10, both titles, the footer off, unchanged.
struct Berichtsfenster {
  Hauptfenster h;
  pf::RecordingPrinter drucker;
  pf::RecordingMousePointer zeiger;
  Berichtsfenster() {
    h.dienste.printer.Use(drucker);
    h.dienste.mousePointer.Use(zeiger);
    // The base profile as the report's golden cases compute it: class I, no children, the
    // general table, the year and month chosen through their controls.
    h.rs.WarnungenAus = 1;
    h.lohn.Steuerklasse(1).SetValue(true);
    h.lohn.Kinder(0).SetValue(true);
    h.lohn.VorPausch(0).SetValue(true);
    h.lohn.Option3D1(core::kLetzterJahrCode - core::kErsterJahrCode).SetValue(true);
    h.lohn.Monatsgeber.SetValue(1);
    h.lohn.GeldEingabe.SetValue(3000);
    core::Neuberechnung(h.lohn.kontext());
    h.lohn.Bezeichnung23.SetCaption("14.12.2026");
    h.rs.DruckBericht = 1;
    h.rs.DruckTitel1 = "Report eines Einkommensprofils";
    h.rs.DruckTitel2 = "Frau Muster";
    h.rs.DruckRandLinks = 20;
    h.rs.DruckRandOben = 5;
    h.rs.DruckSchrift = 10;
    h.rs.DruckStil = 1;
    h.rs.FusszeileDrucken = "0";
    h.rs.Geaendert = 0;
  }
  pf::Page Seite() { return Berichtsseite(Berichtsstand_aufnehmen(h.lohn), drucker.metrics, drucker.printable); }
  Berichtszeilen Zeilen() { return Berichtszeilen_bauen(Berichtsstand_aufnehmen(h.lohn)); }
};

}  // namespace tarvex::printing::testing
