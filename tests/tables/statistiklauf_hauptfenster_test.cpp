// The statistics run on a computed main window: it computes every year as the main window's
// own sequence of year buttons, gross bars and euro display would while the profile, its
// changed flag and the window stay exactly as they were.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/rechnung/neuberechnung.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/rounding.hpp"
#include "tables/statistics/statistiklauf.hpp"
#include "tests/support/profil_am_hauptfenster.hpp"
#include "tests/support/zustand.hpp"
#include "tests/tables/statistiklauf_fixture.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;
namespace msg = tarvex::platform::msg;
using comparisons::Variantenspalten;
using testing::Lauf;

// Every control of the window as one line, and a count of what the renderer would redraw.
std::vector<std::string> Steuerelemente(const mainwindow::Lohn& lohn) {
  // The lines follow the order of lohn.controls(), so two lists taken from the same window can be
  // compared as a whole, and a failure names the control that differs.
  std::vector<std::string> z;
  for (const pf::Control* c : lohn.controls()) {
    std::ostringstream s;
    s << c->name() << "(" << c->index() << ") " << c->left << "," << c->top << "," << c->width << "," << c->height
      << " v" << c->visible << " e" << c->enabled << " f" << c->foreColour << " b" << c->backColour << " [" << c->hint
      << "]";
    // The casts are tried independently, and a control matching none of them contributes just the
    // common part above. A new kind of control with state of its own needs a line here, or changes
    // to that state go unnoticed.
    if (const auto* p = dynamic_cast<const pf::Panel*>(c)) s << " " << p->caption();
    if (const auto* l = dynamic_cast<const pf::Label*>(c)) s << " " << l->caption();
    if (const auto* b = dynamic_cast<const pf::ScrollBar*>(c)) s << " =" << b->value();
    if (const auto* o = dynamic_cast<const pf::OptionButton*>(c)) s << " =" << o->value();
    if (const auto* k = dynamic_cast<const pf::CheckBox*>(c)) s << " =" << k->value();
    if (const auto* t = dynamic_cast<const pf::TextBox*>(c)) s << " " << t->text();
    if (const auto* m = dynamic_cast<const pf::MenuItem*>(c)) s << " c" << m->checked;
    z.push_back(s.str());
  }
  return z;
}

// The statistics' sequence on the main window itself: 2008 with amounts converting, then
// each year through its button, the year's average rate (a rate of 0 kept), the gross bars,
// a recomputation, and in the DM years the euro display while the panels are read.
void FolgeImHauptfenster(mainwindow::Lohn& m, double eingabe, bool erhoehungen, Variantenspalten& soll) {
  // These settings and everything below stay on the window afterwards, so the sequence may run
  // only once the untouched profile has been compared.
  m.rs.WarnungenAus = 1;
  m.rs.VergleichLaeuft = 1;
  m.WechselAnpassen = -1;
  // Index 16 is 1992 + 16 = 2008, outside the loop's 0 to 15, so it only sets the starting year
  // and collects no column. The conversion flag has to be set before this first change of year.
  m.Option3D1(16).SetValue(true);
  for (int16_t i = 0; i < kStatistikjahre; ++i) {
    // Reads the wage index from soll, so Statistikreihen_schreiben must have filled it. An input
    // of 4000 gives 4000 x 100 x 1.95583 / 100 = 7823.32 DM for 1992.
    const double g = Jahresbrutto(eingabe, i, erhoehungen, soll, m.rs.EuroKurs);
    m.Option3D1(i).SetValue(true);
    // The rate must be in place before the recomputation. For i = 13 it depends on the month given
    // to Statistikreihen_schreiben: 14.2 for month 6, 13.3 for month 7.
    if (m.rs.BeitrSatzKV > 0) m.rs.BeitrSatzKV = soll.HistKVSatz[static_cast<size_t>(i)];
    // The gross is split over two bars, whole amount first, because the second line subtracts the
    // value read back from the first. 7823.32 becomes 7823 and 32; the hundredths are rounded, not
    // cut.
    m.GeldEingabe.SetValue(pf::ToInt16(pf::Int(g)));
    m.PfgEingabe.SetValue(pf::ToInt16(pf::Mul(pf::Sub(g, m.GeldEingabe.value()), int16_t{100})));
    core::Neuberechnung(m.kontext());
    // Indices 0 to 9 are 1992 to 2001. Their texts are collected while the euro display is on, and
    // it is switched off again before the next year's button.
    if (i <= 9) {
      m.EURO_Knopf_Click(-1);
      soll.Datensammlung2(i, m.rs, m);
      m.EURO_Knopf_Click(0);
    } else {
      soll.Datensammlung2(i, m.rs, m);
    }
  }
}

// The name also becomes the test's suffix, so it must be unique and hold only letters, digits and
// underscores. The lines are key=value pairs, each ended by a newline.
struct Profil {
  const char* name;
  const char* zeilen;
  bool wechsel;  // amounts convert at 2001/2002
};

class StatistikProfil : public ::testing::TestWithParam<Profil> {};

TEST_P(StatistikProfil, LaesstDasProfilUnberuehrtUndRechnetJedesJahrWieDasHauptfenster) {
  // Both starting values are needed: with 1 alone, a run that wrongly set the flag would pass, and
  // with 0 alone, one that wrongly cleared it.
  for (const int16_t geaendert : {int16_t{0}, int16_t{1}}) {
    SCOPED_TRACE(geaendert);
    std::istringstream ein(GetParam().zeilen);
    std::ostringstream aus, fehler;
    support::ProfilrechnerAmHauptfenster rechner;
    int gerechnet = 0;
    // All checks sit in this callback, which gets the window after the profile has been computed.
    // The statistics run comes first and must leave no trace; only then is the same window driven
    // by hand for the expected figures.
    rechner.nachBerechnung = [&](mainwindow::Lohn& lohn) {
      ++gerechnet;
      lohn.rs.Geaendert = geaendert;
      lohn.WechselAnpassen = GetParam().wechsel ? int16_t{-1} : int16_t{0};
      // Taken after the two settings above, so that they belong to the state to be kept.
      const std::vector<std::string> zustand = support::Zustand(lohn.rs);
      const std::vector<std::string> steuerelemente = Steuerelemente(lohn);
      const float vwl = lohn.rs.VWLBetrag;
      int neuGezeichnet = 0;
      // Installed after the snapshots and before the run, so the counter covers the run alone.
      lohn.changed = [&] { ++neuGezeichnet; };
      for (pf::Control* c : lohn.controls()) c->changed = [&](const pf::Control&) { ++neuGezeichnet; };

      Lauf l;
      // The answers 4000 and Yes must agree with the arguments 4000 and true given to
      // FolgeImHauptfenster below, or the two sides compute different cases.
      l.eingaben.answers = {{"4000", false}};
      l.meldungen.answers = {msg::kYes};
      // A failure here leaves only the callback; the checks after Verarbeiten still run.
      ASSERT_EQ(l.Rechnen(lohn.rs, lohn, lohn.Warnfarbe()).ende, Statistikende::Fertig);
      EXPECT_EQ(l.Meldungen(), std::vector<std::string>{
                                   "Darstellung: Sollen mittlere tarifliche Entgelterhöhungen berücksichtigt werden?"});
      // Catches a control that was changed and then put back, which comparing the state before and
      // after cannot show.
      EXPECT_EQ(neuGezeichnet, 0);
      EXPECT_EQ(support::Zustand(lohn.rs), zustand)
          << support::Zustandsunterschiede(zustand, support::Zustand(lohn.rs));
      EXPECT_EQ(Steuerelemente(lohn), steuerelemente);
      EXPECT_EQ(lohn.rs.Geaendert, geaendert);
      EXPECT_EQ(lohn.rs.VWLBetrag, vwl);

      // The handlers refer to the local counter, which ends with this callback, and the sequence
      // below moves the controls.
      lohn.changed = nullptr;
      for (pf::Control* c : lohn.controls()) c->changed = nullptr;
      Variantenspalten soll;
      Statistikreihen_schreiben(soll, lohn.rs.RechenMonat);
      FolgeImHauptfenster(lohn, 4000, true, soll);
      // Pointers to members let one loop compare the same series on both sides. A series not
      // listed here is not compared.
      const std::pair<const char*, Variantenspalten::Texte Variantenspalten::*> reihen[] = {
          {"VglBrutto", &Variantenspalten::VglBrutto},       {"VglSteuern", &Variantenspalten::VglSteuern},
          {"VglSoliBei", &Variantenspalten::VglSoliBei},     {"VglKirchSteuer", &Variantenspalten::VglKirchSteuer},
          {"VglPauschAnz", &Variantenspalten::VglPauschAnz}, {"VglKrankBei", &Variantenspalten::VglKrankBei},
          {"VglRentBei", &Variantenspalten::VglRentBei},     {"VglArbeitslosBei", &Variantenspalten::VglArbeitslosBei},
          {"VglPflegeBei", &Variantenspalten::VglPflegeBei}, {"VglNettoE", &Variantenspalten::VglNettoE},
          {"VglNettoP", &Variantenspalten::VglNettoP},
      };
      for (const auto& [name, reihe] : reihen) {
        // Stops before element 16, which belongs to no year of the run.
        for (size_t i = 0; i < kStatistikjahre; ++i) {
          EXPECT_EQ((l.spalten.*reihe)[i].text, (soll.*reihe)[i].text) << name << " " << 1992 + i;
        }
      }
    };
    EXPECT_EQ(rechner.Verarbeiten(ein, GetParam().name, aus, fehler, false), 0) << fehler.str();
    // Without this count the test would pass with nothing checked if the callback were never
    // called.
    EXPECT_EQ(gerechnet, 1);
  }
}

// Only the DM profile lets amounts convert; the others keep the conversion off before the run,
// though FolgeImHauptfenster turns it on for its own sequence.
INSTANTIATE_TEST_SUITE_P(
    Statistik, StatistikProfil,
    ::testing::Values(Profil{"euro", "GeldEingabe=3100\nKfbZahl=1\nSteuerklasse(3)=1\n", false},
                      // 100,01 DM would come back as 100,00 through euro.
                      Profil{"dm_mit_umrechnung", "JahrCode=99\nGeldEingabe=4000\nVWLBetrag=100.01\n", true},
                      Profil{"betriebsrente_minijob",
                             "JahrCode=107\nGeldEingabe=520\nMiniJobOptionenAn=-1\nMiniJobSVArt=0\nMiniJobSteuerArt=0\n"
                             "MiniJobRVAufstockung=-1\nDVBeitrag=100\nDVBeitragGekappt=100\nBAVArt=1\n"
                             "SteuerfreiBAV=50\n",
                             false},
                      Profil{"ohne_gesetzliche_kv", "SVPflicht=0\nGeldEingabe=3000\n", false}),
    [](const ::testing::TestParamInfo<Profil>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvex::tables
