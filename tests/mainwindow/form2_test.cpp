// The about window: opened modally by the Help menu, F12 and toolbar button 9; its title,
// version and calculation year; the five tabs writing their text into the framed label; the
// 1.5 enlargement without a screen test; the status line cleared by the mouse; closed by its
// button and by its icon.

#include "mainwindow/form2.hpp"

#include <gtest/gtest.h>

#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;
using testing::Protokoll;

bool Enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

TEST(Info, DesignVorDemLaden) {
  Hauptfenster h;
  Form2 info(h.lohn);
  EXPECT_EQ(info.caption(), "Info");
  EXPECT_EQ(info.Label1.caption(), "Version 11.0");
  EXPECT_EQ(info.SSTab1.tabs(), (std::vector<std::string>{"Autor", "Version", "Dateien", "Haftung", "Abweichungen"}));
  EXPECT_EQ(info.SSTab1.tab(), 0);
  EXPECT_EQ(info.Befehl1.caption, "&OK - Jetzt weiß ich Bescheid!");
  EXPECT_EQ(info.Anzeige1.width, 480);
  EXPECT_EQ(info.Anzeige1.height, 480);
  EXPECT_TRUE(info.Anzeige1.stretch);
  EXPECT_EQ(info.Bezeichnung6.font, (platform::Font{"Arial", 12.0, true}));
  EXPECT_EQ(info.Bezeichnung6.foreColour, 0x00FF0000u);  // blue
  EXPECT_EQ(info.Label2.font, (platform::Font{"Arial", 8.25, false}));
  EXPECT_EQ(info.Bezeichnung4.font, (platform::Font{"Arial", 9.75, false}));
  EXPECT_TRUE(info.Bezeichnung4.wordWrap);
  EXPECT_EQ(info.Bezeichnung4.parent, &info.Frame3D1);
  // frame 6225 x 3255, the tab strip as wide and 375 high right below it
  EXPECT_EQ(info.Frame3D1.width, 6225);
  EXPECT_EQ(info.Frame3D1.height, 3255);
  EXPECT_EQ(info.SSTab1.width, 6225);
  EXPECT_EQ(info.SSTab1.height, 375);
  EXPECT_EQ(info.SSTab1.top, info.Frame3D1.top + info.Frame3D1.height);
  for (const platform::Control* c : info.controls()) {
    SCOPED_TRACE(c->name());
    const platform::Control* aussen = c->parent ? c->parent : c;
    EXPECT_LE(aussen->left + aussen->width, info.scaleWidth);
    EXPECT_LE(aussen->top + aussen->height, info.scaleHeight);
    if (c->parent) {
      EXPECT_LE(c->left + c->width, c->parent->width);
      EXPECT_LE(c->top + c->height, c->parent->height);
    }
  }
}

TEST(Info, LadenSchreibtTitelVersionUndJahr) {
  struct Fall {
    int16_t jahrCode;
    const char* jahrZeile;
  };
  const Fall faelle[] = {{105, "Als Berechnungsjahr ist gewählt: 2005"},
                         {92, "Als Berechnungsjahr ist gewählt: 1992"},
                         {123, "Als Berechnungsjahr ist gewählt: 2023"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.jahrCode);
    Hauptfenster h(f.jahrCode);
    h.rs.TitelVorsatz = "Kelso  Zalvo ";
    h.lohn.SetIcon("tarvex");
    h.lohn.SetTopMost(true);
    Form2 info(h.lohn);
    info.Load();
    EXPECT_EQ(info.Label2.caption(), f.jahrZeile);
    EXPECT_EQ(info.Label1.caption(), "Version 31.59");
    EXPECT_EQ(info.Bezeichnung6.caption(), "Kelso  Zalvo ");
    EXPECT_EQ(info.Anzeige1.picture(), "tarvex");
    EXPECT_TRUE(h.lohn.topMost());                                 // the main window's layer stays
    EXPECT_EQ(info.Bezeichnung4.caption(), info.Registertext(0));  // the current tab's text
  }
}

TEST(Info, VergroesserungOhneBildschirmpruefungUndZentriert) {
  struct Fall {
    const char* name;
    bool vergroessert;
    int bildschirmHoehe;
    int innenBreite, innenHoehe, rahmenBreite;
    int links, oben;
    platform::BorderStyle rand;
  };
  // Design inner area 6465 x 5265, outer 6555 x 5655. Enlarged: 6465 x 3 / 2 = 9697 (whole
  // twips), 5265 x 3 / 2 = 7897; outer 9787 x 8287; the frame grows by 9697 / 6465:
  // 6225 x 9697 / 6465 = 9337.02 -> 9337. Centred on the 28800 twips wide screen, half twips
  // to the even neighbour:
  //   normal: (28800 - 6555) / 2 = 11122.5 -> 11122, (16200 - 5655) / 2 = 5272.5 -> 5272
  //   enlarged: (28800 - 9787) / 2 = 9506.5 -> 9506, (16200 - 8287) / 2 = 3956.5 -> 3956
  //   enlarged on a screen 6000 twips high (no screen test): (6000 - 8287) / 2 = -1143.5 -> -1144
  const Fall faelle[] = {
      {"normal", false, 16200, 6465, 5265, 6225, 11122, 5272, platform::BorderStyle::FixedDialog},
      {"vergrößert", true, 16200, 9697, 7897, 9337, 9506, 3956, platform::BorderStyle::Sizable},
      {"vergrößert, Bildschirm zu niedrig", true, 6000, 9697, 7897, 9337, 9506, -1144, platform::BorderStyle::Sizable},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    h.dienste.screen.info.heightTwips = f.bildschirmHoehe;
    h.lohn.mnuFenstergross.SetChecked(f.vergroessert);
    Form2 info(h.lohn);
    info.Load();
    EXPECT_EQ(info.scaleWidth, f.innenBreite);
    EXPECT_EQ(info.scaleHeight, f.innenHoehe);
    EXPECT_EQ(info.Frame3D1.width, f.rahmenBreite);
    EXPECT_EQ(info.autoScale(), f.vergroessert);
    EXPECT_EQ(info.borderStyle, f.rand);
    EXPECT_EQ(info.left, f.links);
    EXPECT_EQ(info.top, f.oben);
  }
}

TEST(Info, RegisterErsetzenDenGanzenText) {
  struct Fall {
    int tab;
    std::vector<const char*> enthaelt;
  };
  const Fall faelle[] = {
      {0,
       {"Ihr Tarvex-Vertriebspartner", "(Straße und Hausnummer)", "(Postleitzahl und Ort)", "(Faxnummer)",
        "(E-Mail-Adresse)"}},
      {1, {"Version 31.59", "1992 bis 2023", "Programmstand: Juli 2023"}},
      // the program's files line by line, then the run-time libraries
      {2, {"tarvex\rTARVEX.INI, LIESMICH.TXT, BEISPIEL.EIN\rtarvexset, TARVEX.PDF\r", "Qt 6", "libsodium"}},
      {3, {"Haftung", "Gewähr"}},
      // the aim, two carriage returns, and that no payroll accounting is replaced
      {4,
       {"besseren Überblick",
        "amtlichen Tabellen sind nicht beabsichtigt.\r\rDas Programm ersetzt keine "
        "Lohnbuchhaltung",
        "Sonderfälle", "Lohnjournal", "nur den Monat"}},
  };
  Hauptfenster h;
  Form2 info(h.lohn);
  info.Load();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.tab);
    info.Bezeichnung4.SetCaption("Rest");
    if (info.SSTab1.tab() == f.tab) info.SSTab1.SetTab(f.tab == 0 ? 1 : 0);
    info.SSTab1.SetTab(f.tab);
    const std::string& text = info.Bezeichnung4.caption();
    EXPECT_EQ(text, info.Registertext(f.tab));  // the whole text replaced
    for (const char* teil : f.enthaelt) EXPECT_TRUE(Enthaelt(text, teil)) << teil;
  }
  // Windows program names are those of the Linux programs.
  EXPECT_FALSE(Enthaelt(info.Registertext(2), ".EXE"));
}

TEST(Info, AutorZeigtDenVertriebspartnerDerStarteinstellungen) {
  Hauptfenster h;
  platform::WritePrivateProfileString("Vertrieb", "Name", "Lohnbüro Beispiel", h.rs.IniPfad);
  platform::WritePrivateProfileString("Vertrieb", "EMail", "update@example.org", h.rs.IniPfad);
  Form2 info(h.lohn);
  info.Load();
  const std::string& text = info.Bezeichnung4.caption();
  EXPECT_TRUE(Enthaelt(text, "Lohnbüro Beispiel\r(Straße und Hausnummer)\r"));
  EXPECT_TRUE(Enthaelt(text, "E-Mail: update@example.org"));
  EXPECT_FALSE(Enthaelt(text, "Ihr Tarvex-Vertriebspartner"));
}

TEST(Info, MausUeberDemFensterLeertDieStatuszeile) {
  Hauptfenster h;
  h.lohn.lblStatus.SetCaption("Hinweis zu einem Feld");
  Form2 info(h.lohn);
  info.Load();
  info.Form_MouseMove();
  EXPECT_EQ(h.lohn.lblStatus.caption(), "");
}

TEST(Info, AlleWegeOeffnenEsUndKnopfOderBildSchliessen) {
  struct Fall {
    const char* name;
    std::function<void(Hauptfenster&)> oeffnen;
    bool mitBild;  // closed by the icon instead of the button
  };
  const Fall faelle[] = {
      {"Menü &Info", [](Hauptfenster& h) { h.lohn.mnuInfo.Click(); }, false},
      {"F12", [](Hauptfenster& h) { h.MitKuerzel("F12")->Click(); }, true},
      {"Symbolleiste, Knopf 9", [](Hauptfenster& h) { h.lohn.Button(9).SetValue(true); }, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    h.dienste.forms.whileModal = [&f](platform::Form& form) {
      auto& info = dynamic_cast<Form2&>(form);
      if (f.mitBild) {
        info.Anzeige1.Click();
      } else {
        info.Befehl1.Click();
      }
    };
    const Protokoll p(h);
    f.oeffnen(h);
    EXPECT_EQ(p.Gelesen(), "ShowModal(Form2); Unload(Form2)");
    EXPECT_TRUE(h.dienste.forms.leftOpen.empty());
  }
}

}  // namespace
}  // namespace tarvex::mainwindow
