// The FAQ window: opened modally from the Help menu and Ctrl+Q, its 21 questions in list
// order with the first one chosen at load, an answer for every choice, its design size kept
// even when the main window is enlarged, centred, and closed by its button.

#include <gtest/gtest.h>

#include <set>

#include "mainwindow/faq_form.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;
using testing::Protokoll;

// The question texts exactly as the list shows them.
const char* const kFragen[21] = {"Adressen im Ausdruck einbinden?",
                                 "Anpassungen beim Jahreswechsel...",
                                 "Besondere Tabelle, Beamte",
                                 "Dateien *.EIN löschen...",
                                 "Hochrechnung Netto auf Brutto (Wunschnetto)",
                                 "Kindergeld auf Formular ausgeben",
                                 "Kindergeld-Feld ankreuzen?",
                                 "Drucken funktioniert nicht richtig",
                                 "Geringfügig Beschäftigte (MiniJobs)",
                                 "Gleitzone zwischen 400/450 und 800/850 Euro",
                                 "GKV-Sonderbeitrag von 0.9% ab 1.7.2005",
                                 "Kann man die grellen Farben ändern?",
                                 "Ist eine Vollbilddarstellung möglich?",
                                 "Geschäftsführer/Gesellschafter einer GmbH",
                                 "Zusätzlichen Freibetrag eingeben",
                                 "Wie Starteinstellungen ändern?",
                                 "Warum Starteinstellungen ändern?",
                                 "Steuerfreies Einkommen ermitteln",
                                 "Steuerklassenwahl bei Eheleuten",
                                 "Pflegeversicherung in Sachsen?",
                                 "Stundenlohnrechner!"};

bool Enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

TEST(FAQ, DesignVorDemLaden) {
  Hauptfenster h;
  FAQForm faq(h.lohn);
  EXPECT_EQ(faq.caption(), "FAQ - Häufige Fragen");
  EXPECT_EQ(faq.FAQKombo.text(), "Combo1");
  EXPECT_TRUE(faq.FAQKombo.items().empty());
  EXPECT_EQ(faq.FAQTextor.width, 5295);
  EXPECT_EQ(faq.FAQTextor.height, 3075);
  EXPECT_TRUE(faq.FAQTextor.transparent);
  EXPECT_TRUE(faq.FAQTextor.wordWrap);
  EXPECT_EQ(faq.FAQTextor.font, (platform::Font{"MS Sans Serif", 9.75, true}));
  EXPECT_EQ(faq.Command1.caption, "&Schließen");
  // Every control lies inside the window's inner area.
  for (const platform::Control* c : faq.controls()) {
    SCOPED_TRACE(c->name());
    EXPECT_LE(c->left + c->width, faq.scaleWidth);
    EXPECT_LE(c->top + c->height, faq.scaleHeight);
  }
}

TEST(FAQ, MenueOeffnetModalMitFrageNullUndIhrerAntwort) {
  Hauptfenster h;
  h.lohn.SetTopMost(true);  // "immer im Vordergrund"
  FAQForm* gezeigt = nullptr;
  std::vector<std::string> liste;
  std::string antwort;
  h.dienste.forms.whileModal = [&](platform::Form& form) {
    gezeigt = dynamic_cast<FAQForm*>(&form);
    ASSERT_NE(gezeigt, nullptr);
    liste = gezeigt->FAQKombo.items();
    antwort = gezeigt->FAQTextor.caption();
    EXPECT_EQ(gezeigt->FAQKombo.listIndex(), 0);
    EXPECT_EQ(gezeigt->FAQKombo.text(), kFragen[0]);
    EXPECT_EQ(gezeigt->Fragen[0], kFragen[0]);
    EXPECT_EQ(antwort, gezeigt->Antworten[0]);
    gezeigt->Command1.Click();
  };
  const Protokoll p(h);
  h.lohn.mnuFAQ.Click();
  EXPECT_EQ(p.Gelesen(), "ShowModal(FAQForm); Unload(FAQForm)");
  EXPECT_TRUE(h.dienste.forms.leftOpen.empty());  // the button closed it
  EXPECT_TRUE(h.lohn.topMost());                  // the window leaves the main window's layer alone
  ASSERT_EQ(liste.size(), 21u);
  for (size_t i = 0; i < 21; ++i) EXPECT_EQ(liste[i], kFragen[i]) << i;
  // the answer to the addresses question speaks of the comment field and the envelope
  EXPECT_TRUE(Enthaelt(antwort, "Kommentarfeld"));
  EXPECT_TRUE(Enthaelt(antwort, "Briefumschlag"));
}

TEST(FAQ, StrgQOeffnetDasFenster) {
  Hauptfenster h;
  const Protokoll p(h);
  int16_t taste = 'Q';
  h.lohn.Form_KeyDown(taste, platform::keys::kCtrl);
  // Nobody closes it in this test: the window stays open until the modal loop ends.
  EXPECT_EQ(p.Gelesen(), "ShowModal(FAQForm)");
  EXPECT_EQ(h.dienste.forms.leftOpen, (std::vector<std::string>{"FAQForm"}));
}

TEST(FAQ, JedeWahlZeigtIhreAntwort) {
  struct Fall {
    int index;
    std::vector<const char*> enthaelt;
    std::vector<const char*> nicht;
  };
  const Fall faelle[] = {
      {20, {"Stundenlohnrechner", "8 Stunden", "speichern und laden"}, {}},
      // the care rates of Saxony changed on 1 July 2008 (1.7 % to 1.95 %): the employer's
      // share 1.7 / 2 - 0.5 = 0.35 and then 1.95 / 2 - 0.5 = 0.475, the employee's 1.35 and 1.475
      {19, {"Sachsen", "bis Juni 2008", "ab Juli 2008", "0,35 %", "1,35 %", "0,475 %", "1,475 %"}, {"2009"}},
      {7, {"Arial", "Courier New", "A4", "Druckertreiber"}, {}},
      {8, {"400 Euro", "450 Euro"}, {}},
      {12, {"1,5fache"}, {}},
      {3, {"Dateimanager"}, {"Explorer"}},
      {15, {"\"Einstellungen\"", "\"Starteinstellungen\""}, {"Startmenü"}},
      {0, {"Kommentarfeld"}, {}},
  };
  Hauptfenster h;
  FAQForm faq(h.lohn);
  faq.Load();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.index);
    faq.FAQKombo.SetListIndex(f.index);
    EXPECT_EQ(faq.FAQTextor.caption(), faq.Antworten[static_cast<size_t>(f.index)]);
    for (const char* teil : f.enthaelt) EXPECT_TRUE(Enthaelt(faq.FAQTextor.caption(), teil)) << teil;
    for (const char* teil : f.nicht) EXPECT_FALSE(Enthaelt(faq.FAQTextor.caption(), teil)) << teil;
  }
  // Every question has an answer of its own.
  std::set<std::string> verschieden(faq.Antworten.begin(), faq.Antworten.end());
  EXPECT_EQ(verschieden.size(), 21u);
  EXPECT_EQ(verschieden.count(""), 0u);
}

TEST(FAQ, BehaeltSeineGroesseUndWirdZentriert) {
  // Inner area 5535 x 4245, outer 5535 + 90 = 5625 by 4245 + 390 = 4635. Centred on the
  // 28800 x 16200 twips screen, half twips to the even neighbour:
  //   (28800 - 5625) / 2 = 11587.5 -> 11588, (16200 - 4635) / 2 = 5782.5 -> 5782.
  for (const bool vergroessert : {false, true}) {
    SCOPED_TRACE(vergroessert);
    Hauptfenster h;
    h.lohn.mnuFenstergross.SetChecked(vergroessert);
    FAQForm faq(h.lohn);
    faq.Load();
    EXPECT_EQ(faq.scaleWidth, 5535);
    EXPECT_EQ(faq.scaleHeight, 4245);
    EXPECT_EQ(faq.FAQTextor.width, 5295);
    EXPECT_EQ(faq.borderStyle, platform::BorderStyle::FixedDialog);
    EXPECT_EQ(faq.left, 11588);
    EXPECT_EQ(faq.top, 5782);
  }
}

TEST(FAQ, JedesOeffnenBeginntVonVorn) {
  Hauptfenster h;
  std::vector<std::string> erste;
  int runde = 0;
  h.dienste.forms.whileModal = [&](platform::Form& form) {
    auto& faq = dynamic_cast<FAQForm&>(form);
    erste.push_back(faq.FAQKombo.text());
    if (runde++ == 0) faq.FAQKombo.SetListIndex(20);  // left on the last question
    faq.Command1.Click();
  };
  h.lohn.mnuFAQ_Click();
  h.lohn.mnuFAQ_Click();
  EXPECT_EQ(erste, (std::vector<std::string>{kFragen[0], kFragen[0]}));
}

}  // namespace
}  // namespace tarvex::mainwindow
