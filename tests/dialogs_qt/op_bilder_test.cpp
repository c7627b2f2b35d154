// The settings dialog as the user sees it: opened the way the program opens it (built on the
// main window, loaded, the tab chosen), drawn by the Qt renderer (offscreen) on each of its
// seven tabs, normal and enlarged, and grabbed to PNG files under op/ in the build tree; no
// control covers another and every caption fits its control, in the years whose captions
// differ.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/op.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/lesbarkeit.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::dialogs {
namespace {

namespace mt = tarvex::mainwindow::testing;

std::filesystem::path Bilderordner() {
  const std::filesystem::path ordner = std::filesystem::path(TARVEX_BINARY_DIR) / "op";
  std::filesystem::create_directories(ordner);
  return ordner;
}

// Controls of the dialog placed on one another on purpose: of each pair the loading and the
// handlers show one at a time (by the direct-insurance law, the miners' scheme, the year),
// while the design shows both.
const mt::Lesbarkeitsausnahmen& Ausnahmen() {
  static const mt::Lesbarkeitsausnahmen ausnahmen{
      {},
      {"Shape1", "Shape2"},  // the yellow frames around the company-pension amounts
      {                      // "Krankenvers." leaves room for the extra-rate check, which shows from 2005 only;
       // before, the caption is "Krankenversicherung"
       {"Bezeichnung1", "KVP"},
       {"Label23", "KirchFrei"},
       {"Label23", "AGUebernahme"},
       {"Label25", "FreiCheck(1)"},
       {"SatzReKna", "SatzRente"},
       {"PauKir(6)", "PauKir(7)"},
       {"PauKir(8)", "PauKir(7)"},
       {"PauKir(6)", "PauKir(8)"},
       // the child-benefit line (before 2005) and the SV-free line (from 2005)
       {"Kindstell", "SVTextung"},
       {"Kindstell", "SVfreiallg"},
       {"Bezeichnung34", "SVTextung"},
       {"Bezeichnung34", "SVfreiallg"},
       {"Bezeichnung34", "SVFrei2"},
       {"Bezeichnung34", "SVFrei3"},
       {"Bezeichnung34", "Shape2"}}};
  return ausnahmen;
}

constexpr const char* kReiter[] = {"sv", "einmal", "kirche", "vermoegen", "versorg", "sonst1", "sonst2"};

TEST(OpBilder, JederReiterNormalUndVergroessert) {
  mt::Anwendung();
  struct Fall {
    int16_t jahrCode;
    int16_t monat;
    bool gross;
  };
  // 2023 as the pictures; 2004 and 1998 for the captions of the older years.
  for (const Fall f : {Fall{123, 1, false}, Fall{123, 1, true}, Fall{104, 12, false}, Fall{98, 6, false}}) {
    for (int tab = 0; tab < 7; ++tab) {
      const std::string name = std::string("op_") + std::to_string(tab) + "_" + kReiter[tab] +
                               (f.jahrCode == 123 ? "" : "_" + std::to_string(1900 + f.jahrCode)) +
                               (f.gross ? "_gross" : "");
      SCOPED_TRACE(name);
      mt::Hauptfenster h(f.jahrCode, f.monat);
      h.lohn.mnuFenstergross.SetChecked(f.gross);
      platform::qt::Renderer renderer;
      Op op(h.lohn);
      op.Load();
      op.SSTab1.SetTab(tab);
      renderer.Show(op);
      const QImage bild = renderer.Grab(op);
      ASSERT_FALSE(bild.isNull());
      EXPECT_TRUE(bild.save(QString::fromStdString((Bilderordner() / (name + ".png")).string())));
      // The inner area of 6555 x 5745 twips at 15 twips per pixel, the frame around it.
      EXPECT_GE(bild.width(), 6555 / 15);
      EXPECT_GE(bild.height(), 5745 / 15);
      EXPECT_EQ(mt::Lesbarkeitsmaengel(renderer, op, Ausnahmen()), std::vector<std::string>{});
      renderer.Unload(op);
    }
  }
}

}  // namespace
}  // namespace tarvex::dialogs
