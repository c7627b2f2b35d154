// The working-time account for a given payment: the runs on the copy, the warning of class 6
// and the rows the window shows.
#include "comparisons/variants/laz_vergleich.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tarif/kalender.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::comparisons::variants {
namespace {

using mainwindow::testing::Hauptfenster;

struct LAZ {
  LAZ() : h(core::JC(2023)) {
    h.lohn.GeldEingabe.SetValue(3000);
    u.rechnen = [this](core::Rechenkopie& k) {
      k.Neuberechnen();
      arten.push_back(k.rs.BAVArt);
      gekappt.push_back(k.rs.DVBeitragGekappt);
    };
  }
  Hauptfenster h;
  std::vector<int16_t> arten;
  std::vector<float> gekappt;
  Variantenspalten spalten;
  Vergleichsumgebung u{h.rs, h.lohn, h.lohn.Warnfarbe(), h.dienste.services, spalten};
};

// Payment 200: private, §40b capped at 146, the account (BAVArt 2) and the U-Kasse (1).
TEST(LAZVergleich, VierLaeufeUndIhreZeilen) {
  LAZ l;
  l.h.rs.LStKlasse = 6;
  l.h.dienste.inputs.answers.push_back({"200", false});
  auto f = LAZVergleich(l.u);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(l.h.dienste.messages.shown.size(), 1u);  // class 6 warns and goes on
  EXPECT_EQ(l.h.dienste.messages.shown[0].title, "Berechnung nicht zulässig!");
  EXPECT_EQ(l.arten, (std::vector<int16_t>{0, 0, 2, 1}));
  EXPECT_EQ(l.gekappt.at(1), 146.0f);
  f->Load();
  EXPECT_EQ(f->Effektiv(0).caption(), "-200,00  €");
  EXPECT_EQ(f->SonstigZuegli(3).caption(), "-200,00  €");
  EXPECT_EQ(f->NettoP(0).caption(), "200,00  €");
  // The account's outlay includes the employer's contributions on the payment.
  EXPECT_GT(f->Spalteninhalt(2)[kNettoP].betrag, 200.0);
  EXPECT_EQ(l.h.rs.AusgangsNettoText, l.h.lohn.NettoE.caption());
  EXPECT_EQ(f->Nettolohn.caption(), l.h.lohn.NettoE.caption());
}

TEST(LAZVergleich, BetragUeberDemBruttoAbgelehnt) {
  struct Case {
    const char* betrag;
    bool gezeigt;
  };
  for (const Case& c : {Case{"3000,99", true}, Case{"3001", false}}) {
    SCOPED_TRACE(c.betrag);
    LAZ l;
    l.h.dienste.inputs.answers.push_back({c.betrag, false});
    EXPECT_EQ(LAZVergleich(l.u) != nullptr, c.gezeigt);
  }
}

}  // namespace
}  // namespace tarvex::comparisons::variants
