// The note that the shown wage tax is the measure tax: when it shows (child allowances, from
// 1996, classes I to IV, wage tax with the allowances, warnings not switched off by the menu's
// -1, with the 16-bit mask semantics of the warnings switch), its text, icon and title, and
// that it shows again at every call.

#include "storage/massstabsteuer.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/services/message_service.hpp"
#include "storage/dateimenue.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::storage {
namespace {

namespace pf = tarvex::platform;

struct Fall {
  const char* name;
  float kfb;
  int16_t jahrCode, klasse, kfbInLSt, warnungenAus;
  bool zeigen;
};

// Starting from the Part's shown case (half an allowance, class IV, 1996, with allowances,
// warnings on), one condition changed per row.
const Fall kFaelle[] = {
    {"half an allowance, class IV, 1996", 0.5f, 96, 4, 1, 0, true},
    {"class I, 2023, two allowances", 2.0f, 123, 1, 1, 0, true},
    {"class III", 0.5f, 96, 3, 1, 0, true},
    {"class V", 0.5f, 96, 5, 1, 0, false},
    {"class VI", 0.5f, 96, 6, 1, 0, false},
    {"1995", 0.5f, 95, 4, 1, 0, false},
    {"no child allowance", 0.0f, 96, 4, 1, 0, false},
    {"wage tax without the allowances", 0.5f, 96, 4, 0, 0, false},
    {"a flag other than 1 for the allowances", 0.5f, 96, 4, -1, 0, false},
    {"warnings off through the menu (-1)", 0.5f, 96, 4, 1, -1, false},
    // Any other non-zero value, as the start settings may hold it, leaves bits of the
    // complement set: the note shows.
    {"warnings switch 1 from the start settings", 0.5f, 96, 4, 1, 1, true},
    {"warnings switch -2", 0.5f, 96, 4, 1, -2, true},
    {"warnings switch 32767", 0.5f, 96, 4, 1, 32767, true},
    {"warnings switch -32768", 0.5f, 96, 4, 1, -32768, true},
};

void Setzen(core::Rechenstand& rs, const Fall& f) {
  rs.KfbZahl = f.kfb;
  rs.JahrCode = f.jahrCode;
  rs.LStKlasse = f.klasse;
  rs.KfbInLSt = f.kfbInLSt;
  rs.WarnungenAus = f.warnungenAus;
}

TEST(Massstabsteuer, WannDerHinweisErscheint) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    core::Rechenstand rs;
    Setzen(rs, f);
    EXPECT_EQ(Massstabsteuer_zeigen(rs), f.zeigen);
  }
}

// The main window's note: three lines each ended by CR, the exclamation mark with OK alone,
// shown at every call while the conditions hold (closing it by its close box answers Cancel,
// which changes nothing), never when they do not hold.
TEST(Massstabsteuer, HinweisAmHauptfenster) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    mainwindow::testing::Hauptfenster h;
    Setzen(h.rs, f);
    h.dienste.messages.answers = {pf::msg::kCancel};
    Massstabsteuer_Hinweis(h.lohn);
    Massstabsteuer_Hinweis(h.lohn);
    const auto& gezeigt = h.dienste.messages.shown;
    if (!f.zeigen) {
      EXPECT_TRUE(gezeigt.empty());
      continue;
    }
    ASSERT_EQ(gezeigt.size(), 2u);
    for (const auto& m : gezeigt) {
      EXPECT_EQ(m.prompt,
                "Die Lohnsteuer wird gerade unter Berücksichtigung der Kinderfreibeträge berechnet.\r"
                "Das Ergebnis ist die Maßstabsteuer für den Solizuschlag und die Kirchensteuer und soll\r"
                "Ihnen deren Berechnung nachvollziehbar darstellen.\r");
      EXPECT_EQ(m.style, pf::msg::kOkOnly + pf::msg::kExclamation);
      EXPECT_EQ(m.title, "Bitte beachten!");
    }
  }
}

// The file menu's "&Speichern", "Speichern &unter" and "E&xport" show the note first and then
// go on with their work: the save dialog is asked for (cancelled here), the export window
// opens with the note already shown.
TEST(Massstabsteuer, DateimenueZeigtDenHinweisVorDerAktion) {
  struct Eintrag {
    int16_t index;
    const char* name;
  };
  for (const Eintrag& e :
       {Eintrag{2, "Speichern (no file yet: the dialog)"}, Eintrag{3, "Speichern unter"}, Eintrag{8, "Export"}}) {
    SCOPED_TRACE(e.name);
    mainwindow::testing::Hauptfenster h;
    Setzen(h.rs, kFaelle[1]);
    h.rs.ProfilName = "Neue Datei";
    h.dienste.messages.answers = {pf::msg::kOk};
    size_t meldungenBeimFenster = 0;
    std::string fenster;
    h.dienste.forms.whileModal = [&](pf::Form& f) {
      fenster = f.name();
      meldungenBeimFenster = h.dienste.messages.shown.size();
      f.SetVisible(false);
    };
    Datei_Click(h.lohn, e.index);
    ASSERT_EQ(h.dienste.messages.shown.size(), 1u);  // once, also where Save hands over to Save As
    EXPECT_EQ(h.dienste.messages.shown.front().title, "Bitte beachten!");
    if (e.index == 8) {
      EXPECT_EQ(fenster, "export");
      EXPECT_EQ(meldungenBeimFenster, 1u);
    } else {
      ASSERT_EQ(h.dienste.files.asked.size(), 1u);
      EXPECT_EQ(h.dienste.files.asked[0].title, "Datei speichern");
    }
  }
}

}  // namespace
}  // namespace tarvex::storage
