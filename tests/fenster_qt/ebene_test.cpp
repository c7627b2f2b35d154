// The always-on-top layer ("immer im Vordergrund", F3) and the windows in front of the main
// window, shown by Qt: the main window lies in the layer exactly while it is ticked and no
// other window of the program is open, on its one native window; a window behind a modal
// dialog neither takes keys nor closes, so no dialog goes with its window while it runs; every
// modal window is transient for the window it blocks, in the normal and the enlarged layout.

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <string>
#include <vector>

#include "dialogs/form1.hpp"
#include "dialogs/op.hpp"
#include "platform/qt/form_window.hpp"
#include "storage/export.hpp"
#include "tests/fenster_qt/qt_programm.hpp"

namespace tarvex::fenster_qt {
namespace {

using pf::qt::InTopLayer;

// The model of a window the renderer shows, or nullptr.
template <typename T>
T* ModellVon(QWidget& fenster) {
  auto* formfenster = dynamic_cast<pf::qt::FormWindow*>(&fenster);
  return formfenster ? dynamic_cast<T*>(&formfenster->form()) : nullptr;
}

// Lets every event and deferred delete pending run.
void Aufraeumen() {
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The program with Qt's file dialogs, "immer im Vordergrund" switched on with F3.
struct MitDateidialogen : QtProgramm {
  MitDateidialogen() : QtProgramm(&dateien) {
    Starten();
    Taste(Qt::Key_F3);
    fensterkennung = hauptfenster->winId();
  }
  // The main window is in the top layer, on its first native window.
  void ObenAufSeinemFenster() {
    EXPECT_TRUE(lohn().mnuvorder.checked);
    EXPECT_TRUE(InTopLayer(hauptfenster));
    EXPECT_EQ(hauptfenster->winId(), fensterkennung);
  }

  pf::qt::QtFileDialogs dateien;
  WId fensterkennung = 0;
};

// What the user does to the export window while its save dialog runs.
struct ExportFall {
  const char* name;
  bool escape;      // Escape to the export window
  bool abbrechen;   // a click on its "Abbrechen"
  bool schliessen;  // its close box
};

// F3, Strg+X, "Erzeugen": the save dialog opens in front of the export window. Keys and
// clicks for the export window while it runs reach the dialog first: Escape closes the dialog
// and leaves the export window open; a click and a close wait until the dialog has ended. The
// program lives, and no window goes with its running dialog (the address sanitizer sees every
// second delete).
TEST(Ebene, ExportfensterHinterSeinemDateidialog) {
  const ExportFall faelle[] = {
      {"Escape", true, false, false},
      {"Abbrechen", false, true, false},
      {"Escape, dann Abbrechen", true, true, false},
      {"Schliessfeld", false, false, true},
  };
  for (const ExportFall& f : faelle) {
    SCOPED_TRACE(f.name);
    MitDateidialogen p;
    QPointer<QWidget> exportfenster;
    storage::ExportFenster* modell = nullptr;
    bool dialogGezeigt = false, hauptfensterObenWaehrend = true, dialogNachEscapeOffen = true;
    bool exportNachEscapeGeladen = false, dialogNachKlickOffen = false, exportNachKlickGeladen = false;
    p.antworter.vorher = [&](QWidget& fenster) {
      if (auto* e = ModellVon<storage::ExportFenster>(fenster)) {
        exportfenster = &fenster;
        modell = e;
        QTest::mouseClick(p.renderer.WidgetOf(e->Befehl1(1)), Qt::LeftButton);  // "Erzeugen"
        // The dialog ended; a window still open is cancelled.
        if (exportfenster && modell->loaded()) QTest::mouseClick(p.renderer.WidgetOf(e->Befehl1(2)), Qt::LeftButton);
        return true;
      }
      auto* dialog = qobject_cast<QFileDialog*>(&fenster);
      if (!dialog) return false;
      dialogGezeigt = true;
      hauptfensterObenWaehrend = InTopLayer(p.hauptfenster);
      QPointer<QFileDialog> laeuft = dialog;
      // After each input the dialog's loop goes on, deferred deletes included, as it would for
      // the user: a window deleted now would delete the running dialog with it.
      if (f.escape) {
        QTest::keyClick(exportfenster, Qt::Key_Escape);
        dialogNachEscapeOffen = laeuft && laeuft->isVisible();
        exportNachEscapeGeladen = modell->loaded();
        Aufraeumen();
      }
      if (f.abbrechen && exportfenster) {
        QTest::mouseClick(p.renderer.WidgetOf(modell->Befehl1(2)), Qt::LeftButton);
        dialogNachKlickOffen = laeuft && laeuft->isVisible();
        exportNachKlickGeladen = modell->loaded();
        Aufraeumen();
      }
      if (f.schliessen) {
        exportfenster->close();
        exportNachKlickGeladen = modell->loaded();
        Aufraeumen();
      }
      if (laeuft && laeuft->isVisible()) laeuft->reject();
      return true;
    };
    p.Taste(Qt::Key_X, Qt::ControlModifier);
    ASSERT_TRUE(dialogGezeigt);
    EXPECT_FALSE(hauptfensterObenWaehrend);
    if (f.escape) {
      EXPECT_FALSE(dialogNachEscapeOffen);  // the dialog closed first
      EXPECT_TRUE(exportNachEscapeGeladen);
    }
    if (f.abbrechen && !f.escape) {
      EXPECT_TRUE(dialogNachKlickOffen);  // the click did not reach the window behind the dialog
      EXPECT_TRUE(exportNachKlickGeladen);
    }
    if (f.schliessen) {
      EXPECT_TRUE(exportNachKlickGeladen);  // it closes once the dialog ended
    }
    Aufraeumen();
    // The export window's model goes with its window, so only the window is asked now.
    EXPECT_TRUE(exportfenster.isNull());  // the window went, once
    p.ObenAufSeinemFenster();
  }
}

// F3, Strg+O: while the open dialog runs, the main window is out of the top layer; F3 and
// Escape for the main window reach the dialog (the tick stays, the dialog closes).
TEST(Ebene, ProfilLadenHinterDemDateidialog) {
  MitDateidialogen p;
  bool gezeigt = false, obenWaehrend = true, offenNachEscape = true;
  p.antworter.vorher = [&](QWidget& fenster) {
    auto* dialog = qobject_cast<QFileDialog*>(&fenster);
    if (!dialog) return false;
    gezeigt = true;
    obenWaehrend = InTopLayer(p.hauptfenster);
    QPointer<QFileDialog> laeuft = dialog;
    QTest::keyClick(p.hauptfenster, Qt::Key_F3);
    QTest::keyClick(p.hauptfenster, Qt::Key_Escape);
    offenNachEscape = laeuft && laeuft->isVisible();
    if (laeuft && laeuft->isVisible()) laeuft->reject();
    return true;
  };
  p.Taste(Qt::Key_O, Qt::ControlModifier);
  ASSERT_TRUE(gezeigt);
  EXPECT_FALSE(obenWaehrend);
  EXPECT_FALSE(offenNachEscape);
  p.ObenAufSeinemFenster();
}

// F3, the insurers' list, a rate above 3 %: the list shows no rate there (the start settings'
// rule refuses it), so its click raises no refusal box and only closes the list; the
// settings derived meanwhile through the hidden settings dialog leave the layer alone.
TEST(Ebene, KassenlisteOhneSatzUeberDreiProzent) {
  MitDateidialogen p;
  QPointer<QWidget> liste;
  dialogs::Form1* modell = nullptr;
  bool boxGezeigt = false, obenWaehrend = true, listeNachKlickGeladen = true;
  std::string satz = "?";
  p.u.Ini("[Krankenkassenbeiträge]\nKasse1=Erste\nBeitrag1=3,5");
  p.antworter.vorher = [&](QWidget& fenster) {
    if (auto* f = ModellVon<dialogs::Form1>(fenster)) {
      liste = &fenster;
      modell = f;
      obenWaehrend = InTopLayer(p.hauptfenster);
      satz = f->Bei(0).caption();
      f->Bei(0).Click();
      p.renderer.Refresh();
      listeNachKlickGeladen = modell->loaded();
      if (liste && modell->loaded()) liste->close();
      return true;
    }
    if (qobject_cast<QMessageBox*>(&fenster) && liste) boxGezeigt = true;
    return false;
  };
  p.lohn().KrankBei_MouseDown(pf::kLeftButton);
  ASSERT_NE(modell, nullptr);
  EXPECT_EQ(satz, "");
  EXPECT_FALSE(boxGezeigt);
  EXPECT_FALSE(obenWaehrend);
  EXPECT_FALSE(listeNachKlickGeladen);
  Aufraeumen();
  EXPECT_TRUE(liste.isNull());
  p.ObenAufSeinemFenster();
}

// How a window or box is opened from the main window, with the answers its questions get.
struct Oeffnen {
  const char* name;
  Qt::Key taste;
  Qt::KeyboardModifiers mit;
  std::vector<QString> antworten;
};

const Oeffnen kFenster[] = {
    {"Drucken", Qt::Key_P, Qt::ControlModifier, {}},
    {"Stundenlohnrechner", Qt::Key_C, Qt::ControlModifier, {}},
    {"Sozialversicherungen", Qt::Key_V, Qt::ControlModifier, {}},
    {"Vergleich Altersvorsorge", Qt::Key_F2, Qt::ControlModifier, {}},
    {"Lohnsteuertabellen", Qt::Key_T, Qt::ControlModifier, {}},
    {"Info", Qt::Key_F12, Qt::NoModifier, {}},
    {"Export", Qt::Key_X, Qt::ControlModifier, {}},
    {"Statistik",
     Qt::Key_F7,
     Qt::ControlModifier | Qt::ShiftModifier,
     {QStringLiteral("1000"), QStringLiteral("Nein")}},
    {"Eingabebox", Qt::Key_D, Qt::ControlModifier, {}},
    {"Meldung", Qt::Key_D, Qt::ControlModifier, {QStringLiteral("1e5")}},
};

// With "immer im Vordergrund" ticked: while a window or box is open the main window is out of
// the top layer; once it closed the main window is back there, on the same native window; the
// next F3 unticks the menu and takes the window out, the one after puts both back.
TEST(Ebene, NachJedemFensterFolgtDasHauptfensterDemHaken) {
  for (const Oeffnen& o : kFenster) {
    SCOPED_TRACE(o.name);
    MitDateidialogen p;
    p.lohn().GeldEingabe.SetValue(4500);
    p.antworter.antworten.assign(o.antworten.begin(), o.antworten.end());
    p.Taste(o.taste, o.mit);
    ASSERT_FALSE(p.antworter.boxen.empty());
    for (const Antworter::Box& box : p.antworter.boxen) EXPECT_FALSE(box.hauptfensterObenAuf) << box.text;
    p.ObenAufSeinemFenster();
    p.Taste(Qt::Key_F3);
    EXPECT_FALSE(p.lohn().mnuvorder.checked);
    EXPECT_FALSE(InTopLayer(p.hauptfenster));
    p.Taste(Qt::Key_F3);
    p.ObenAufSeinemFenster();
  }
}

// Every modal window and box is transient for the window it blocks, in the normal and the
// enlarged layout, with and without "immer im Vordergrund": the settings pages, the mini-job
// options in front of them, Info, the statistics (sizable in both layouts) and the rest.
TEST(Ebene, JedesModaleFensterVorDemFensterDasEsSperrt) {
  for (const bool gross : {false, true}) {
    for (const bool oben : {true, false}) {
      for (const Oeffnen& o : kFenster) {
        SCOPED_TRACE(std::string(o.name) + (gross ? ", vergrößert" : "") + (oben ? ", immer oben" : ""));
        MitDateidialogen p;
        if (!oben) p.Taste(Qt::Key_F3);
        if (gross) p.Taste(Qt::Key_Delete, Qt::ShiftModifier);
        ASSERT_EQ(p.lohn().mnuFenstergross.checked, gross);
        p.lohn().GeldEingabe.SetValue(4500);
        p.antworter.antworten.assign(o.antworten.begin(), o.antworten.end());
        // The settings open the mini-job options in front of themselves first.
        p.antworter.vorher = [](QWidget& fenster) {
          if (auto* op = ModellVon<dialogs::Op>(fenster)) op->Befehl2.Click();
          return false;
        };
        p.Taste(o.taste, o.mit);
        ASSERT_FALSE(p.antworter.boxen.empty());
        for (const Antworter::Box& box : p.antworter.boxen) {
          SCOPED_TRACE(box.text);
          ASSERT_NE(box.blockiert, nullptr);
          EXPECT_EQ(box.transientFuer, box.blockiert);
        }
        EXPECT_EQ(InTopLayer(p.hauptfenster), oben);
      }
    }
  }
}

}  // namespace
}  // namespace tarvex::fenster_qt
