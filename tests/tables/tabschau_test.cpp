// The wage-tax table window driven headless: opening by era, the official-step alignment,
// the end value, paging, the input rules of the start and step boxes, the refusals, the
// first computation against a re-click, and the copy of a marked block.

#include "tables/wagetax/tabschau.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/tarif/kalender.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/kopienprofil.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;
using core::JC;

struct Tabellenfenster {
  explicit Tabellenfenster(int jahr, int16_t klasse = 1) : p(JC(jahr), 1, 13.5f) {
    rs.LStKlasse = klasse;
    fenster = p.Bauen<TabSchau>(TabSchauUmgebung{});
    fenster->Load();
  }
  support::Kopienprofil p;
  core::Rechenstand& rs = p.rs;
  pf::TestServices& d = p.dienste;
  std::unique_ptr<TabSchau> fenster;
  TabSchau& f() { return *fenster; }
};

TEST(TabSchau, OeffnetNachJahr) {
  Tabellenfenster t2003(2003);
  TabSchau& a = t2003.f();
  EXPECT_EQ(a.caption(), "Monats-Lohnsteuertabelle 2003");
  EXPECT_EQ(a.StartWert.text(), "3,00");
  EXPECT_EQ(a.Sprung.text(), "3,00");
  EXPECT_EQ(a.Check3D1.value(), 1);
  EXPECT_TRUE(a.Check3D1.visible);
  EXPECT_FALSE(a.Sprung.enabled);
  EXPECT_EQ(a.Gitter1.TextMatrix(0, 0), "bis");
  EXPECT_FALSE(a.Tipp2010.visible);
  // 2003 rows read "up to" X.99: the first row 3,00 - 0,01.
  EXPECT_EQ(a.Gitter1.TextMatrix(1, 0), "2,99");

  Tabellenfenster t2023(2023);
  TabSchau& b = t2023.f();
  EXPECT_EQ(b.caption(), "Monats-Lohnsteuertabelle 2023");
  EXPECT_FALSE(b.Check3D1.visible);
  EXPECT_TRUE(b.Sprung.enabled);
  EXPECT_EQ(b.Gitter1.TextMatrix(0, 0), "bei");
  EXPECT_TRUE(b.Tipp2010.visible);
  EXPECT_EQ(b.Tipp2010.caption, "! 2023 !");
  EXPECT_EQ(b.Gitter1.TextMatrix(0, 1), "Stkl. 1+4");
  // The 2023 allowances live in the window's copy only.
  EXPECT_EQ(b.stand().WKPauschbetrag, 1230);
}

TEST(TabSchau, EndwertUndAngleichen) {
  // 1999: end value 4,65 + 50 x 4,50 = 229,65; aligning 100 with the official steps:
  // Int((100 - 4.65) / 4.5) = 21, 21 x 4.5 + 4.65 = 99,15.
  Tabellenfenster t1999(1999);
  EXPECT_EQ(t1999.f().EndWert.text(), "229,65");
  t1999.f().StartWert.SetText("100");
  t1999.f().StartWert_LostFocus();
  EXPECT_EQ(t1999.f().StartWert.text(), "99,15");

  // 2002: Int(100 / 3) x 3 = 99,00 with the official steps, 99,01 without; 2 aligns to 0,
  // below the default start, which it then takes: 3,00.
  Tabellenfenster t2002(2002);
  TabSchau& f = t2002.f();
  f.StartWert.SetText("100");
  f.StartWert_LostFocus();
  EXPECT_EQ(f.StartWert.text(), "99,00");
  f.Check3D1.SetValue(0);
  f.StartWert.SetText("100");
  int16_t enter = 13;
  f.StartWert_KeyPress(enter);
  EXPECT_EQ(f.StartWert.text(), "99,01");
  f.StartWert.SetText("2");
  f.StartWert_KeyPress(enter = 13);
  EXPECT_EQ(f.StartWert.text(), "3,00");
}

TEST(TabSchau, BlaetternZurueckUndWeiter) {
  // 2023, step 3: 50 - 150 is below 0 and "amtlich" is not ticked: the start becomes 0.
  Tabellenfenster t(2023);
  TabSchau& f = t.f();
  f.StartWert.SetText("50");
  f.Befehl5.Click();
  EXPECT_EQ(f.StartWert.text(), "0");
  EXPECT_EQ(f.Gitter1.TextMatrix(1, 0), "0,00");
  // Forward: the last row (0 + 50 x 3 = 150,00) becomes the first.
  f.Befehl4.Click();
  EXPECT_EQ(f.StartWert.text(), "150,00");
  EXPECT_EQ(f.Gitter1.TextMatrix(1, 0), "150,00");
  EXPECT_EQ(f.Gitter1.TextMatrix(51, 0), "300,00");
}

TEST(TabSchau, EingabenDerZahlenfelder) {
  struct Fall {
    const char* name;
    const char* vorher;
    const char* eingabe;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"buchstabe_am_ende", "12", "12a", "12"},
      {"geloescht", "12", "", "0"},
      {"punkt_allein", "12", ".", "0"},
      {"zweites_komma", "1,5", "1,5,", "1,5"},
      {"vorzeichen_eingefuegt", "12", "-5", "12"},
      {"buchstaben_eingefuegt", "12", "abc", "12"},
      // Above 9.999.999,99 a number counts as no number.
      {"zu_gross", "9999999", "99999999", "9999999"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Tabellenfenster t(2023);
    for (pf::TextBox* feld : {&t.f().StartWert, &t.f().Sprung}) {
      feld->SetText(fall.vorher);
      feld->SetText(fall.eingabe);
      EXPECT_EQ(feld->text(), fall.erwartet);
    }
  }
  // Typed keys: a letter is dropped, a point becomes the decimal comma.
  Tabellenfenster t(2023);
  t.f().StartWert.SetText("");
  t.f().StartWert.selStart = 1;
  for (char taste : std::string("2a.5")) t.f().StartWert.TypeKey(taste);
  EXPECT_EQ(t.f().StartWert.text(), "02,5");
}

TEST(TabSchau, LehntSchrittweiteNullAbUndLaesstDieTabelle) {
  Tabellenfenster t(2023);
  TabSchau& f = t.f();
  const std::string vorher = f.Gitter1.TextMatrix(1, 1);
  f.Sprung.SetText("0");
  f.Befehl1.Click();
  f.Befehl4.Click();
  ASSERT_EQ(t.d.messages.shown.size(), 2u);
  EXPECT_EQ(t.d.messages.shown[0].prompt, "Die Schrittweite muss größer als 0 sein.");
  EXPECT_EQ(f.Gitter1.TextMatrix(1, 1), vorher);
  EXPECT_EQ(f.StartWert.text(), "3,00");
}

TEST(TabSchau, ErsteBerechnungGleichtDemNeuenKlickInJederKlasse) {
  for (int16_t klasse : {int16_t{1}, int16_t{3}, int16_t{6}}) {
    SCOPED_TRACE(klasse);
    Tabellenfenster t(2023, klasse);
    std::vector<std::string> erste;
    for (int r = 1; r <= 51; ++r) {
      for (int c = 1; c <= 5; ++c) erste.push_back(t.f().Gitter1.TextMatrix(r, c));
    }
    t.f().Befehl1.Click();
    size_t i = 0;
    for (int r = 1; r <= 51; ++r) {
      for (int c = 1; c <= 5; ++c) EXPECT_EQ(t.f().Gitter1.TextMatrix(r, c), erste[i++]);
    }
  }
}

TEST(TabSchau, ZeitraumJahrUndTabellenart) {
  // "Jahres" from 2002 writes start and step 36 and leaves the official-step box as it was;
  // the year table shows whole numbers: 36 a year is below every allowance, class I 0.
  Tabellenfenster t(2003);
  TabSchau& f = t.f();
  f.Zeitraum(1).Click();
  EXPECT_EQ(f.caption(), "Jahres-Lohnsteuertabelle 2003");
  EXPECT_EQ(f.StartWert.text(), "36,00");
  EXPECT_EQ(f.Sprung.text(), "36,00");
  EXPECT_EQ(f.Check3D1.value(), 1);
  EXPECT_EQ(f.Gitter1.TextMatrix(1, 1), "0");
  // From 1996 the one-class table captions the first shown amount "BemSt.", the general one
  // "Steuer" again; the class option puts the class into the top-left cell and the title.
  f.Wahl(1).Click();
  EXPECT_EQ(f.ZeigSoli(0).caption, "BemSt.");
  EXPECT_EQ(f.Gitter1.cols(), 7);
  EXPECT_EQ(f.Gitter1.TextMatrix(0, 0), "bis");
  EXPECT_EQ(f.Gitter1.TextMatrix(0, 6), "3,0");
  f.KlasseN(1).Click();
  EXPECT_EQ(f.Gitter1.TextMatrix(0, 0), "Stkl. 2");
  EXPECT_EQ(f.Tabtitel.text(), "Solizuschlag und KirchenSt bei Kindern in Klasse: 2");
  // The check box leaves the one-class table's top-left cell alone.
  f.Check3D1.SetValue(0);
  EXPECT_EQ(f.Gitter1.TextMatrix(0, 0), "Stkl. 2");
  f.Wahl(0).Click();
  EXPECT_EQ(f.ZeigSoli(0).caption, "Steuer");
  EXPECT_EQ(f.Gitter1.cols(), 6);
  EXPECT_EQ(f.Gitter1.TextMatrix(0, 0), "bei");
  // Before 1996 the one-class table shows the tax itself: "Steuer" stays.
  Tabellenfenster t1995(1995);
  t1995.f().Wahl(1).Click();
  EXPECT_EQ(t1995.f().ZeigSoli(0).caption, "Steuer");
  EXPECT_EQ(t1995.f().Wahl(1).caption, "Steuer Solizuschlag und KirchenSt bei Kindern in Klasse:");
}

TEST(TabSchau, AnzeigeSetztDenZweitenTitel) {
  Tabellenfenster t(2023);
  TabSchau& f = t.f();
  f.ZeigSoli(3).Click();
  EXPECT_EQ(f.TabTitel2.text(), "Kirchensteuer 9% für allgemeine Tabelle");
  // 2023 month 3000, class I 350,91 (derived in tabellenseite_test.cpp): 9 % = 31,58.
  f.StartWert.SetText("3000");
  f.Befehl1.Click();
  EXPECT_EQ(f.Gitter1.TextMatrix(1, 1), "31,58");
  f.ZeigSoli(1).Click();
  EXPECT_EQ(f.TabTitel2.text(), "Solidaritätszuschlag für allgemeine Tabelle");
}

TEST(TabSchau, BesondereTabelleEinUndAus) {
  // A privately insured profile: the special table replaces its three insurance values in the
  // window's copy and gives them back when cleared; the live state never changes.
  support::Kopienprofil p(JC(2023), 1, 13.5f);
  core::Rechenstand& live = p.rs;
  live.PrivKVAktiv = 1;
  live.PrivKVPVBeitrag = 400;
  live.PrivPVZuschuss = 50;
  const core::Rechenstand vorher = live;
  const std::unique_ptr<TabSchau> fenster = p.Bauen<TabSchau>(TabSchauUmgebung{});
  TabSchau& f = *fenster;
  f.Load();
  f.StartWert.SetText("3000");
  f.Befehl1.Click();
  const std::string ohne = f.Gitter1.TextMatrix(1, 1);
  for (int runde = 0; runde < 2; ++runde) {
    SCOPED_TRACE(runde);
    f.BesTab.SetValue(1);
    EXPECT_EQ(f.stand().PrivKVAktiv, 1);
    EXPECT_EQ(f.stand().PrivKVPVBeitrag, 0);
    EXPECT_EQ(f.stand().PrivPVZuschuss, 0);
    EXPECT_EQ(f.TabTitel2.text(), "bes.Tab.");
    // Month 3000 without pension, health and care parts: 462,25 (tabellenseite_test.cpp).
    EXPECT_EQ(f.Gitter1.TextMatrix(1, 1), "462,25");
    f.BesTab.SetValue(0);
    EXPECT_EQ(f.stand().PrivKVAktiv, 1);
    EXPECT_EQ(f.stand().PrivKVPVBeitrag, 400);
    EXPECT_EQ(f.stand().PrivPVZuschuss, 50);
    EXPECT_EQ(f.TabTitel2.text(), "allgemeine Tabelle");
    EXPECT_EQ(f.Gitter1.TextMatrix(1, 1), ohne);
  }
  f.BesTab.SetValue(1);
  f.Befehl3.Click();
  EXPECT_EQ(live.PrivKVPVBeitrag, vorher.PrivKVPVBeitrag);
  EXPECT_EQ(live.PrivPVZuschuss, vorher.PrivPVZuschuss);
  EXPECT_EQ(live.LStKlasse, vorher.LStKlasse);
  EXPECT_EQ(live.FaktorverfWert, vorher.FaktorverfWert);
  EXPECT_EQ(live.WKPauschbetrag, vorher.WKPauschbetrag);
}

TEST(TabSchau, KopiertDenMarkiertenBlock) {
  Tabellenfenster t(2023);
  TabSchau& f = t.f();
  f.Gitter1.Select(3, 2, 5, 4);
  f.CopyGrid.Click();
  const std::string text = t.d.clipboard.Text();
  const std::string kopf =
      "Monats-Lohnsteuertabelle 2023\r\nLohnsteuer (alle Steuerklassen)\r\nallgemeine Tabelle\r\n\r\n";
  ASSERT_EQ(text.substr(0, kopf.size()), kopf);
  // Three rows of three cells, no header row and no wage column.
  std::string zeilen;
  for (int r = 3; r <= 5; ++r) {
    zeilen +=
        f.Gitter1.TextMatrix(r, 2) + "\t" + f.Gitter1.TextMatrix(r, 3) + "\t" + f.Gitter1.TextMatrix(r, 4) + "\r\n";
  }
  EXPECT_EQ(text.substr(kopf.size()), zeilen);
  // The top-left cell marks all: 52 rows of 6 cells.
  f.Gitter1.ClickCell(0, 0);
  f.CopyGrid.Click();
  const std::string alles = t.d.clipboard.Text().substr(kopf.size());
  EXPECT_EQ(std::count(alles.begin(), alles.end(), '\n'), 52);
  EXPECT_EQ(std::count(alles.begin(), alles.end(), '\t'), 52 * 5);
}

TEST(TabSchau, LayoutWieEntworfen) {
  core::Rechenstand rs;
  pf::TestServices d;
  TabSchau f(rs, d.services, TabSchauUmgebung{});
  EXPECT_TRUE(support::MatchesFormDump(f, "TabSchau"));
}

}  // namespace
}  // namespace tarvex::tables
