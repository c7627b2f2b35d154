// The settings dialog's loading: the year and month rules of its captions, visibilities and
// lists, what it derives into the calculation state and what it puts back, indices outside
// their lists, the window's size and place, the tab captions and the frame's small events.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/rechnung/jahreswahl.hpp"
#include "core/tarif/rechenstand.hpp"
#include "dialogs/einstellungen.hpp"
#include "dialogs/op.hpp"
#include "platform/forms/frame.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::dialogs {
namespace {

namespace pf = tarvex::platform;
using mainwindow::testing::Hauptfenster;

// What a row of the rule table reads of a control.
enum class Was { Sichtbar, Aktiv, Beschriftung, Text, Wert, Textfarbe, Hintergrund, LinieOben };

std::string Lesen(const pf::Control& c, Was was) {
  switch (was) {
    case Was::Sichtbar:
      return c.visible ? "sichtbar" : "verborgen";
    case Was::Aktiv:
      return c.enabled ? "aktiv" : "gesperrt";
    case Was::Textfarbe:
      return std::to_string(c.foreColour);
    case Was::Hintergrund:
      return std::to_string(c.backColour);
    case Was::Beschriftung:
      if (const auto* l = dynamic_cast<const pf::Label*>(&c)) return l->caption();
      if (const auto* k = dynamic_cast<const pf::CheckBox*>(&c)) return k->caption;
      if (const auto* o = dynamic_cast<const pf::OptionButton*>(&c)) return o->caption;
      if (const auto* b = dynamic_cast<const pf::CommandButton*>(&c)) return b->caption;
      if (const auto* f = dynamic_cast<const pf::Frame*>(&c)) return f->caption;
      break;
    case Was::Text:
      if (const auto* t = dynamic_cast<const pf::TextBox*>(&c)) return t->text();
      break;
    case Was::Wert:
      if (const auto* k = dynamic_cast<const pf::CheckBox*>(&c)) return std::to_string(k->value());
      if (const auto* o = dynamic_cast<const pf::OptionButton*>(&c)) return o->value() ? "1" : "0";
      if (const auto* b = dynamic_cast<const pf::ComboBox*>(&c)) return std::to_string(b->listIndex());
      break;
    case Was::LinieOben:
      if (const auto* l = dynamic_cast<const pf::Line*>(&c)) return std::to_string(static_cast<int>(l->y1));
      break;
  }
  return "<keine solche Eigenschaft>";
}

// The main window over a plain profile of `jahr` and `monat` (class I, West, Nordrhein-
// Westfalen, the year's rates), changed by `vorher`, and a fresh dialog loaded on it.
struct Geladen {
  Hauptfenster h;
  Op op{h.lohn};
  Geladen(int jahr, int monat, const std::function<void(core::Rechenstand&)>& vorher = {})
      : h(static_cast<int16_t>(jahr - 1900), static_cast<int16_t>(monat)) {
    if (vorher) vorher(h.rs);
    op.Load();
  }
};

constexpr pf::Colour kHellcyan = 0x00FFFFC0;  // RGB 192, 255, 255
constexpr pf::Colour kHellgelb = 0x00C0FFFF;  // RGB 255, 255, 192
constexpr pf::Colour kFensterfarbe = 0x80000005;
constexpr pf::Colour kRot = 0x000000FF;

TEST(OpLaden, JahresUndMonatsregeln) {
  using R = core::Rechenstand;
  struct Fall {
    const char* name;
    int jahr, monat;
    std::function<void(R&)> vorher;
    const char* steuerelement;
    Was was;
    std::string erwartet;
  };
  const auto vwl = [](float betrag) { return [betrag](R& rs) { rs.VWLBetrag = betrag; }; };
  const Fall faelle[] = {
      // Currency word: DM before 2002, then the euro sign, or "EUR" when the user wants it.
      {"DM 2001", 2001, 1, {}, "Bezeichnung6", Was::Beschriftung, "DM"},
      {"Euro 2002", 2002, 1, {}, "Bezeichnung6", Was::Beschriftung, "€"},
      {"EUR als Text", 2002, 1, [](R& rs) { rs.EuroAlsText = -1; }, "Label18", Was::Beschriftung, "EUR"},
      {"Mindestkirchensteuer DM", 2001, 1, {}, "Bezeichnung26", Was::Beschriftung, "Mindestkirchensteuer in DM:"},
      // The employee's 0.9 points from July 2005; its caption names the extra rate from 2015.
      {"KVP 2004", 2004, 12, {}, "KVP", Was::Sichtbar, "verborgen"},
      {"KVP Juni 2005", 2005, 6, {}, "KVP", Was::Sichtbar, "verborgen"},
      {"KVP Juli 2005", 2005, 7, {}, "KVP", Was::Sichtbar, "sichtbar"},
      {"KVP immer angehakt", 2005, 7, {}, "KVP", Was::Wert, "1"},
      {"KVP 2015 AN", 2015, 1, [](R& rs) { rs.BeitrSatzKVZusatz = 0.9f; }, "KVP", Was::Beschriftung, "+0,9%AN"},
      {"KVP 2019 geteilt", 2019, 1, [](R& rs) { rs.BeitrSatzKVZusatz = 1.6f; }, "KVP", Was::Beschriftung, "+1,6%"},
      // Mini-jobs and the transition zone are named so from April 2003.
      {"März 2003 Knopf", 2003, 3, {}, "Befehl2", Was::Beschriftung, "Geringfügigkeitsoptionen"},
      {"März 2003 Grenze", 2003, 3, {}, "Bezeichnung13", Was::Beschriftung, "Geringfügige Beschäftigung bis €:"},
      {"April 2003 Knopf", 2003, 4, {}, "Befehl2", Was::Beschriftung, "Optionen: Mini-Job && Gleitzone"},
      {"April 2003 Grenze", 2003, 4, {}, "Bezeichnung13", Was::Beschriftung, "Mini-Job bis €:"},
      {"Mini-Job 2001 in DM", 2001, 6, {}, "Bezeichnung13", Was::Beschriftung, "Geringfügige Beschäftigung bis DM:"},
      // Pension relief by first-grant year from 2006; the birth year only with the age tick.
      {"Versorgungsbeginn 2005", 2005, 1, {}, "Combo2", Was::Sichtbar, "verborgen"},
      {"Versorgungsbeginn 2006", 2006, 1, {}, "Combo2", Was::Sichtbar, "sichtbar"},
      {"Januarbezug 2006", 2006, 1, {}, "Bezeichnung17(5)", Was::Sichtbar, "sichtbar"},
      {"Geburtsjahr ohne 64", 2006, 1, {}, "Combo3", Was::Sichtbar, "verborgen"},
      {"Geburtsjahr mit 64", 2006, 1, [](R& rs) { rs.Alter64 = 1; }, "Combo3", Was::Sichtbar, "sichtbar"},
      {"Geburtsjahr 2005 mit 64", 2005, 1, [](R& rs) { rs.Alter64 = 1; }, "Bezeichnung17(4)", Was::Sichtbar,
       "verborgen"},
      // Company-pension layout from 2005.
      {"Krankenversicherung 2004", 2004, 1, {}, "Bezeichnung1", Was::Beschriftung, "Krankenversicherung"},
      {"Krankenvers. 2005", 2005, 1, {}, "Bezeichnung1", Was::Beschriftung, "Krankenvers."},
      {"> 2004 vor 2005", 2004, 1, {}, "Neu05", Was::Sichtbar, "verborgen"},
      {"> 2004 ab 2005", 2005, 1, {}, "Neu05", Was::Sichtbar, "sichtbar"},
      {"SV-frei 2004", 2004, 1, {}, "SVFrei3", Was::Sichtbar, "verborgen"},
      {"Neues Recht gesperrt 2004", 2004, 1, {}, "AltNeu(1)", Was::Aktiv, "gesperrt"},
      {"Altes Recht gewählt 2004", 2004, 1, [](R& rs) { rs.DVNeuesRecht = 0; }, "AltNeu(0)", Was::Wert, "1"},
      {"DV-Farbe 2004", 2004, 1, {}, "DirektVers", Was::Hintergrund, std::to_string(kFensterfarbe)},
      {"DV-Farbe 2005", 2005, 1, {}, "DirektVers", Was::Hintergrund, std::to_string(kHellcyan)},
      {"BAV-Farbe 2005", 2005, 1, {}, "SteuerFrei2", Was::Hintergrund, std::to_string(kHellgelb)},
      // From 1999 to 2004 a Pensionskasse's flat-taxed part has the line below the tax-free one.
      {"Linie 1998", 1998, 1, {}, "Linie1", Was::LinieOben, "2940"},
      {"Linie 2004", 2004, 1, {}, "Linie1", Was::LinieOben, "3180"},
      {"Linie 2005", 2005, 1, {}, "Linie1", Was::LinieOben, "3180"},
      {"Pauschal 1998", 1998, 1, {}, "Pauschal2", Was::Sichtbar, "verborgen"},
      {"Pauschal 1999", 1999, 1, {}, "Pauschal2", Was::Sichtbar, "sichtbar"},
      {"Pauschal 2004", 2004, 1, {}, "PauschalBen", Was::Sichtbar, "sichtbar"},
      {"Pauschal 2005", 2005, 1, {}, "Pauschal2", Was::Sichtbar, "verborgen"},
      // 1800 a year for commitments from 2005: 150 a month.
      {"Aufstockung 2005", 2005, 1, core::AufstockungSetzen, "FreiCheck(0)", Was::Beschriftung,
       "nur steuerfrei (max. 150€)"},
      {"nur steuerfrei rot", 2005, 1, [](R& rs) { rs.DVNurSteuerfrei = 1; }, "FreiCheck(0)", Was::Textfarbe,
       std::to_string(kRot)},
      {"nicht nur steuerfrei schwarz", 2005, 1, [](R& rs) { rs.DVNurSteuerfrei = 0; }, "FreiCheck(0)", Was::Textfarbe,
       "0"},
      {"Klasse VI ohne DV", 2005, 1, [](R& rs) { rs.LStKlasse = 6; }, "Frame1", Was::Aktiv, "gesperrt"},
      {"Klasse VI ohne DV-Betrag", 2005, 1, [](R& rs) { rs.LStKlasse = 6; }, "DirektVers", Was::Aktiv, "gesperrt"},
      // Salary conversion into other vehicles from 1999, Pensionskasse and -fonds from 2002.
      {"BAV-Liste 1998", 1998, 1, {}, "Combo1", Was::Sichtbar, "verborgen"},
      {"BAV-Liste 1999", 1999, 1, {}, "Combo1", Was::Sichtbar, "sichtbar"},
      {"BAV-Art 1998 normal", 1998, 1, [](R& rs) { rs.BAVArt = 3; }, "Combo1", Was::Wert, "0"},
      {"BAV-Art 1999", 1999, 1, [](R& rs) { rs.BAVArt = 3; }, "Combo1", Was::Wert, "3"},
      {"U-Kasse 1998", 1998, 1, {}, "Befehl3(0)", Was::Aktiv, "gesperrt"},
      {"U-Kasse 1999", 1999, 1, {}, "Befehl3(0)", Was::Aktiv, "aktiv"},
      {"Pensionskasse 2001", 2001, 1, {}, "Befehl3(2)", Was::Aktiv, "gesperrt"},
      {"Pensionsfonds 2002", 2002, 1, {}, "Befehl3(3)", Was::Aktiv, "aktiv"},
      // Flat church tax: 4 % from 2001.
      {"pauschal 2000", 2000, 1, {}, "PauKir(0)", Was::Beschriftung, "4,5%"},
      {"pauschal 2001", 2001, 1, {}, "PauKir(0)", Was::Beschriftung, "4%"},
      // The compulsory-insurance limit from 2003: 45,900 EUR a year, 3,825 a month.
      {"Pflichtgrenze 2002", 2002, 1, {}, "Label21", Was::Sichtbar, "verborgen"},
      {"Pflichtgrenze 2003", 2003, 1, {}, "Label21", Was::Beschriftung, "3.825,00  €"},
      // Capital-forming payments: steps of 13 DM, from 2002 of 10 euros.
      {"VWL-Stufe 2001", 2001, 1, {}, "VermLeist(1)", Was::Beschriftung, "13 DM"},
      {"VWL-Stufe 2001 AG", 2001, 1, {}, "ArbGebTeil(6)", Was::Beschriftung, "78 DM"},
      {"VWL-Stufe 2002", 2002, 1, {}, "VermLeist(4)", Was::Beschriftung, "40 €"},
      {"VWL 65 2002 verborgen", 2002, 1, {}, "VermLeist(5)", Was::Sichtbar, "verborgen"},
      {"VWL 65 2001 sichtbar", 2001, 1, {}, "VermLeist(5)", Was::Sichtbar, "sichtbar"},
      {"anderer Wert 1998", 1998, 1, {}, "VermLeist(7)", Was::Sichtbar, "verborgen"},
      {"anderer Wert 1999", 1999, 1, {}, "VermLeist(7)", Was::Sichtbar, "sichtbar"},
      {"52 DM 2001", 2001, 1, vwl(52), "VermLeist(4)", Was::Wert, "1"},
      {"40 EUR 2002", 2002, 1, vwl(40), "VermLeist(4)", Was::Wert, "1"},
      {"25 EUR 2002", 2002, 1, vwl(25), "VermLeist(7)", Was::Wert, "1"},
      {"25 EUR 2002 im Feld", 2002, 1, vwl(25), "AndVerm", Was::Text, "25"},
      {"78 DM 1998", 1998, 1, vwl(78), "VermLeist(6)", Was::Wert, "1"},
      {"AG 20 EUR", 2010, 1, [](R& rs) { rs.VWLAGAnteil = 20; }, "ArbGebTeil(2)", Was::Wert, "1"},
      {"AG 6,65 EUR", 2010, 1, [](R& rs) {
         rs.VWLBetrag = 40;
         rs.VWLAGAnteil = 6.65f;
       }, "Text1", Was::Text, "6,65"},
      // Care insurance and the company car from 1995.
      {"Pflege 1994", 1994, 1, {}, "Bezeichnung9", Was::Sichtbar, "verborgen"},
      {"Pflegesatz 1994", 1994, 1, {}, "SatzPflege", Was::Sichtbar, "verborgen"},
      {"PKW 1994", 1994, 1, {}, "Command2", Was::Sichtbar, "verborgen"},
      {"Pflege 1995", 1995, 1, {}, "BemPflege", Was::Sichtbar, "sichtbar"},
      {"PKW 1995", 1995, 1, {}, "Command2", Was::Sichtbar, "sichtbar"},
      // Insolvency levy U3 from 2009.
      {"U3 2008", 2008, 1, {}, "InsoChk", Was::Sichtbar, "verborgen"},
      {"U3 2009", 2009, 1, {}, "InsoChk", Was::Sichtbar, "sichtbar"},
      {"U3 Satz", 2009, 1, [](R& rs) { rs.InsoUmlageWeg = 0; rs.InsoUmlageSatz = 0.15f; }, "InsoChk", Was::Beschriftung, "(InsoU) U3 0,15%"},
      {"U3 erhoben", 2009, 1, [](R& rs) { rs.InsoUmlageWeg = 0; }, "InsoChk", Was::Wert, "1"},
      {"U3 nicht erhoben", 2009, 1, [](R& rs) { rs.InsoUmlageWeg = 1; }, "InsoChk", Was::Wert, "0"},
      // Child benefit as net addition 3: before 2005, child allowances outside the wage tax.
      {"Kindergeld 2004", 2004, 1, [](R& rs) { rs.KfbInLSt = 0; rs.KfbZahl = 1; }, "Kindstell", Was::Sichtbar,
       "sichtbar"},
      {"Kindergeld 2004 Klasse V", 2004, 1, [](R& rs) { rs.KfbInLSt = 0; rs.LStKlasse = 5; }, "Bezeichnung34",
       Was::Sichtbar, "sichtbar"},
      {"Kindergeld 2004 ohne Kinder", 2004, 1, [](R& rs) { rs.KfbInLSt = 0; }, "Kindstell", Was::Sichtbar,
       "verborgen"},
      {"Kindergeld 2004 in der LSt", 2004, 1, [](R& rs) { rs.KfbInLSt = 1; rs.KfbZahl = 1; }, "Kindstell",
       Was::Sichtbar, "verborgen"},
      {"Kindergeld 2005", 2005, 1, [](R& rs) { rs.KfbInLSt = 0; rs.KfbZahl = 1; }, "Kindstell", Was::Sichtbar,
       "verborgen"},
      {"Kindergeldtext ohne Kinder", 2004, 1,
       [](R& rs) { rs.NettoAbzugText3 = "Kindergeld:"; rs.NettoBeAbzug[2] = 154; }, "BenennungAbzug(2)", Was::Text,
       "Netto-Be-/Abzug 3:"},
      {"Kindergeldbetrag ohne Kinder", 2004, 1,
       [](R& rs) { rs.NettoAbzugText3 = "Kindergeld:"; rs.NettoBeAbzug[2] = 154; }, "SonstAbzug(2)", Was::Text, "0"},
      {"eigener Abzug 3 ohne Kinder", 2004, 1,
       [](R& rs) { rs.NettoAbzugText3 = "Miete:"; rs.NettoBeAbzug[2] = -300; }, "SonstAbzug(2)", Was::Text, "-300"},
      // The total premium of a private insurance is asked from 2010.
      {"Gesamtbeitrag 2009", 2009, 1, [](R& rs) { rs.PrivKVAktiv = 1; }, "GesamtPKPV", Was::Sichtbar, "verborgen"},
      {"Gesamtbeitrag 2010", 2010, 1, [](R& rs) { rs.PrivKVAktiv = 1; }, "GesamtPKPV", Was::Sichtbar, "sichtbar"},
      {"Gesamtbeitrag Text 2010", 2010, 1, [](R& rs) { rs.PrivKVAktiv = 1; }, "GesamtPVtxt", Was::Sichtbar,
       "sichtbar"},
      {"Gesamtbeitrag 2010 nicht privat", 2010, 1, {}, "GesamtPKPV", Was::Sichtbar, "verborgen"},
      {"privat individuell", 2010, 1, [](R& rs) { rs.PrivKVAktiv = 1; }, "FreiKrank(0)", Was::Wert, "1"},
      {"privat immer", 2010, 1, [](R& rs) { rs.PrivKVAktiv = 1; }, "immerDa", Was::Sichtbar, "sichtbar"},
      {"norm. ohne immer", 2010, 1, {}, "immerDa", Was::Sichtbar, "verborgen"},
      {"individuell mit immer", 2010, 1, [](R& rs) { rs.SVAutoModus = 0; }, "immerDa", Was::Sichtbar, "sichtbar"},
      {"individuell frei", 2010, 1, [](R& rs) { rs.SVAutoModus = 0; }, "ErstPflege", Was::Aktiv, "aktiv"},
      // Funding-limit notes cover the rules from 2011.
      {"Fördergrenzen 2010", 2010, 1, {}, "FoerdergrenzenCmd", Was::Sichtbar, "verborgen"},
      {"Fördergrenzen 2011", 2011, 1, {}, "FoerdergrenzenCmd", Was::Sichtbar, "sichtbar"},
      // The one-off payment's year and month; the precise method shows the year so far.
      {"Jahr", 2023, 5, {}, "Bezeichnung7", Was::Beschriftung, "2023"},
      {"Monat", 2023, 5, {}, "Monat", Was::Text, "5"},
      {"auto ohne Vorjahressatz", 2023, 5, {}, "AltKV", Was::Sichtbar, "verborgen"},
      // The previous December's rate as the computation reads it: a stored 0, or from payments
      // of 2016 a rate below the general 14,6 (a file of the time before the extra rate), is
      // the default 14,6 + 1,3 (2022's average extra rate); a whole rate stands.
      {"Vorjahressatz 0", 2023, 2, [](R& rs) { rs.EZModus = 1; rs.MaerzKlausel = -1; rs.KVSatzVorjahr = 0; },
       "AltKV", Was::Text, "15,9"},
      {"Vorjahressatz alt", 2023, 2, [](R& rs) { rs.EZModus = 1; rs.MaerzKlausel = -1; rs.KVSatzVorjahr = 13.7f; },
       "AltKV", Was::Text, "15,9"},
      {"Vorjahressatz ganz", 2023, 2, [](R& rs) { rs.EZModus = 1; rs.MaerzKlausel = -1; rs.KVSatzVorjahr = 16.2f; },
       "AltKV", Was::Text, "16,2"},
      {"auto ohne Märzklausel", 2023, 5, {}, "Bezeichnung25", Was::Sichtbar, "verborgen"},
      // The automatic method settles a payment of January to March under the clause too.
      {"auto mit Märzklausel", 2023, 2, [](R& rs) { rs.EZModus = 0; rs.MaerzKlausel = -1; }, "Bezeichnung25",
       Was::Wert, "1"},
      {"auto mit Vorjahressatz", 2023, 2, [](R& rs) { rs.EZModus = 0; rs.MaerzKlausel = -1; rs.KVSatzVorjahr = 0; },
       "AltKV", Was::Text, "15,9"},
      {"auto im Februar", 2023, 2, [](R& rs) { rs.EZModus = 0; }, "Bezeichnung25", Was::Sichtbar, "sichtbar"},
      {"genau", 2023, 5, [](R& rs) { rs.EZModus = 1; }, "variante(1)", Was::Wert, "1"},
      {"genau SV-Tage", 2023, 5, [](R& rs) { rs.EZModus = 1; rs.SVTageAnzahl = 120; }, "SVtage", Was::Text, "120"},
      {"genau SV-pflichtig", 2023, 5,
       [](R& rs) { rs.EZModus = 1; rs.EZBetrag = support::Euro(1000); rs.EZSVPflRV = 812.5f; }, "svpflichtigRV", Was::Beschriftung,
       "812,50"},
      // Without a payment the parts liable to contributions are 0, whatever they held.
      {"ohne Einmalzahlung", 2023, 5, [](R& rs) { rs.EZModus = 1; rs.EZBetrag = support::Euro(0); rs.EZSVPflKV = 500; },
       "svpflichtigKV", Was::Beschriftung, "0,00"},
      {"EURO-Kurs", 2001, 1, {}, "EURFak", Was::Beschriftung, "1,95583 DM"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Geladen g(f.jahr, f.monat, f.vorher);
    const pf::Control* c = g.op.Find(f.steuerelement);
    ASSERT_NE(c, nullptr) << f.steuerelement;
    EXPECT_EQ(Lesen(*c, f.was), f.erwartet);
  }
}

TEST(OpLaden, OhneEinmalzahlungSindIhreSVPflichtigenTeileNull) {
  Geladen g(2023, 5, [](core::Rechenstand& rs) {
    rs.EZBetrag = support::Euro(0);
    rs.EZSVPflKV = 100;
    rs.EZSVPflRV = 200;
    rs.EZSVPflAV = 300;
  });
  EXPECT_EQ(g.h.rs.EZSVPflKV, 0.0f);
  EXPECT_EQ(g.h.rs.EZSVPflRV, 0.0f);
  EXPECT_EQ(g.h.rs.EZSVPflAV, 0.0f);
}

// The loading shows the general tax-free pay as stated, also where it equals a company
// pension's converted amount before 2005: only a file of the layouts before the company
// pension's own item kept that part in the general amount, and its reader moves it.
TEST(OpLaden, SteuerfreiesVor2005BleibtWieAngegeben) {
  struct Fall {
    const char* name;
    int jahr;
    int16_t bavArt;
    float abzug;
    float erwartetAllg, erwartetBAV;
    const char* box;  // the company pension's tax-free box: the part the law frees of its amount
  };
  const Fall faelle[] = {
      // 120 tax-free beside a support fund's 120: both stand, the fund's amount wholly tax-free.
      {"2004 U-Kasse", 2004, 1, -120, 120, 0, "120"},
      {"2004 normal", 2004, 0, -120, 120, 0, "0"},
      // A support fund's amount is wholly tax-free: the box shows its 100 and 120.
      {"2004 anderer Abzug", 2004, 1, -100, 120, 0, "100"},
      {"2005 bleibt", 2005, 1, -120, 120, 0, "120"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Geladen g(f.jahr, 1, [&f](core::Rechenstand& rs) {
      rs.BAVArt = f.bavArt;
      rs.NettoBeAbzug[1] = f.abzug;
      rs.SteuerfreiAllg = 120;
      rs.SteuerfreiBAV = 0;
    });
    EXPECT_EQ(g.h.rs.SteuerfreiAllg, f.erwartetAllg);
    EXPECT_EQ(g.h.rs.SteuerfreiBAV, f.erwartetBAV);
    EXPECT_EQ(g.op.SteuerFrei.text(), "120");
    EXPECT_EQ(g.op.SteuerFrei2.text(), f.box);
  }
}

TEST(OpLaden, GrenzenNachRechtskreisUndKnappschaft) {
  // Monthly contribution ceilings as the law sets them.
  // 1995: health and care West 70,200 DM a year = 5,850 a month, East 57,600 = 4,800;
  //       pension and unemployment West 93,600 = 7,800, East 76,800 = 6,400.
  // 2023: health and care 59,850 EUR = 4,987.50 in both areas; pension West 87,600 = 7,300,
  //       East 85,200 = 7,100; miners' pension West 107,400 = 8,950.
  struct Fall {
    const char* name;
    int jahr;
    int16_t gebietKV, gebietRV, landNeu, knappschaft;
    float kv, pv, rv, av;
    bool pendler;
    const char *kvText, *rvText;
  };
  const Fall faelle[] = {
      {"1995 West", 1995, 0, 0, 0, 0, 5850, 5850, 7800, 7800, false, "5850", "7800"},
      // A commuter living in the West who works in the East for health, West for pension.
      {"1995 Pendler", 1995, 1, 0, 0, 0, 4800, 4800, 7800, 7800, true, "4800", "7800"},
      {"1995 Pendler Ost", 1995, 0, 1, 1, 0, 5850, 5850, 6400, 6400, true, "5850", "6400"},
      {"2023 West", 2023, 0, 0, 0, 0, 4987.5f, 4987.5f, 7300, 7300, false, "4987,5", "7300"},
      {"2023 Knappschaft", 2023, 0, 0, 0, 1, 4987.5f, 4987.5f, 8950, 7300, false, "4987,5", "8950"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Geladen g(f.jahr, 1, [&f](core::Rechenstand& rs) {
      rs.BBGGebietKV = f.gebietKV;
      rs.BBGGebietRV = f.gebietRV;
      rs.LandNeu = f.landNeu;
      rs.LandIndex = f.landNeu == 1 ? 3 : 7;  // Sachsen or Nordrhein-Westfalen
      rs.KnappschaftVersichert = f.knappschaft;
    });
    const core::Rechenstand& rs = g.h.rs;
    EXPECT_EQ(rs.BemGrenzeKV, f.kv);
    EXPECT_EQ(rs.BemGrenzePV, f.pv);
    EXPECT_EQ(rs.BemGrenzeRV, f.rv);
    EXPECT_EQ(rs.BemGrenzeAV, f.av);
    // The legal areas stay as chosen, whatever the east/west switch did on its way.
    EXPECT_EQ(rs.BBGGebietKV, f.gebietKV);
    EXPECT_EQ(rs.BBGGebietRV, f.gebietRV);
    EXPECT_EQ(g.op.Pendelwort.visible, f.pendler);
    EXPECT_EQ(g.op.BemKrank.caption(), f.kvText);
    EXPECT_EQ(g.op.BemRente.caption(), f.rvText);
  }
}

TEST(OpLaden, KnappschaftZeigtRentensatzMitZuschlag) {
  // 2023: the miners' pension rate is 24.7 %, the general one 18.6 %: the label shows the sum
  // of the pension rate and the miners' extra rate.
  Geladen g(2023, 1, [](core::Rechenstand& rs) { rs.KnappschaftVersichert = 1; });
  EXPECT_EQ(g.op.SatzReKna.caption(), "24,7");
  EXPECT_EQ(g.op.SatzRente.caption(), "18,6");
}

TEST(OpLaden, IndizesAusserhalbIhrerListeWaehlenDenErstenEintragOderDenEntwurf) {
  using R = core::Rechenstand;
  struct Fall {
    const char* name;
    std::function<void(R&)> vorher;
    const char* steuerelement;
    std::string wert;  // the value the control shows (list index, or 1 for the option set)
    std::function<int(const R&)> feld;
    int erwartet;
  };
  const Fall faelle[] = {
      {"Versorgungsbeginn zu groß", [](R& rs) { rs.VersorgBeginnIndex = 20; }, "Combo2", "0",
       [](const R& rs) { return rs.VersorgBeginnIndex; }, 0},
      {"Versorgungsbeginn letzter", [](R& rs) { rs.VersorgBeginnIndex = 19; }, "Combo2", "19",
       [](const R& rs) { return rs.VersorgBeginnIndex; }, 19},
      {"Geburtsjahr negativ", [](R& rs) { rs.GeburtsjahrIndex = -1; }, "Combo3", "0",
       [](const R& rs) { return rs.GeburtsjahrIndex; }, 0},
      {"BAV-Art zu groß", [](R& rs) { rs.BAVArt = 5; }, "Combo1", "0", [](const R& rs) { return rs.BAVArt; }, 0},
      {"BAV-Art Pensionsfonds", [](R& rs) { rs.BAVArt = 4; }, "Combo1", "4", [](const R& rs) { return rs.BAVArt; }, 4},
      // The design selects "norm." among the automatic schemes and "Entgeltverzicht".
      {"Automatik zu groß", [](R& rs) { rs.SVAutoModus = 4; }, "FreiKrank(3)", "1",
       [](const R& rs) { return rs.SVAutoModus; }, 3},
      {"Automatik negativ", [](R& rs) { rs.SVAutoModus = -1; }, "FreiKrank(3)", "1",
       [](const R& rs) { return rs.SVAutoModus; }, 3},
      {"DV-Recht zu groß", [](R& rs) { rs.DVNeuesRecht = 2; }, "AltNeu(0)", "1",
       [](const R& rs) { return rs.DVNeuesRecht; }, 0},
      {"DV-Verzicht zu groß", [](R& rs) { rs.DVVerzicht = 2; }, "DirektArt(1)", "1",
       [](const R& rs) { return rs.DVVerzicht; }, 1},
      {"DV-Verzicht nein", [](R& rs) { rs.DVVerzicht = 0; }, "DirektArt(0)", "1",
       [](const R& rs) { return rs.DVVerzicht; }, 0},
      {"AG-Anteil im Brutto zu groß", [](R& rs) { rs.VWLAGzuBrutto = 7; }, "Enthalten(0)", "1",
       [](const R& rs) { return rs.VWLAGzuBrutto; }, 0},
      {"Land zu groß", [](R& rs) { rs.LandIndex = 11; }, "Kombi1", "0", [](const R& rs) { return rs.LandIndex; }, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Geladen g(2023, 1, f.vorher);
    const pf::Control* c = g.op.Find(f.steuerelement);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Lesen(*c, Was::Wert), f.wert);
    EXPECT_EQ(f.feld(g.h.rs), f.erwartet);
  }
}

TEST(OpLaden, VergroesserungUndMitte) {
  // The window: client 6555 x 5745 twips, frame 90 wide and 390 high: 6645 x 6135 outside.
  // Enlarged by half: client 9832 x 8617 (halves dropped), outside 9922 x 9007.
  // Centred: (screen - window) / 2, a half going to the even neighbour.
  struct Fall {
    const char* name;
    int bildschirmBreite, bildschirmHoehe;  // twips
    bool vergroessert;
    int breite, hoehe, links, oben;
    bool sizable;
  };
  const Fall faelle[] = {
      // 1920 x 1080 pixels: (28800 - 9922) / 2 = 9439, (16200 - 9007) / 2 = 3596.5 -> 3596.
      {"groß", 28800, 16200, true, 9922, 9007, 9439, 3596, true},
      // Not asked for: (28800 - 6645) / 2 = 11077.5 -> 11078, (16200 - 6135) / 2 = 5032.5 -> 5032.
      {"nicht verlangt", 28800, 16200, false, 6645, 6135, 11078, 5032, false},
      // 800 x 600 pixels: 9007 twips do not fit into 9000; centred all the same:
      // (12000 - 6645) / 2 = 2677.5 -> 2678, (9000 - 6135) / 2 = 1432.5 -> 1432.
      {"zu niedrig", 12000, 9000, true, 6645, 6135, 2678, 1432, false},
      {"zu niedrig ohne", 12000, 9000, false, 6645, 6135, 2678, 1432, false},
      // Exactly one twip more than the enlarged window: it fits.
      {"knapp", 12000, 9008, true, 9922, 9007, 1039, 0, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    h.dienste.screen.info = {f.bildschirmBreite, f.bildschirmHoehe, 96.0};
    h.lohn.mnuFenstergross.checked = f.vergroessert;
    Op op(h.lohn);
    op.Load();
    EXPECT_EQ(op.width, f.breite);
    EXPECT_EQ(op.height, f.hoehe);
    EXPECT_EQ(op.left, f.links);
    EXPECT_EQ(op.top, f.oben);
    EXPECT_EQ(op.borderStyle == pf::BorderStyle::Sizable, f.sizable);
    EXPECT_EQ(op.autoScale(), f.sizable);
  }
}

TEST(OpLaden, RegisterSchreibenIhreUeberschrift) {
  const char* const titel[] = {"Sozialversicherungen", "Einmalzahlungen", "Kirchensteuer", "Vermögensbildung",
                               "Versorgung",
                               // two blanks after the first slash, as the window has it
                               "geldwerter Vorteil /  abw. SV-Brutto / AG", "BAV / Steuerfreies / Sonstiges"};
  Geladen g(2023, 1);
  EXPECT_EQ(g.op.caption(), "Einstellungen");
  EXPECT_EQ(g.op.SSTab1.tab(), 0);
  for (int tab : {5, 0, 1, 2, 3, 4, 6}) {
    SCOPED_TRACE(tab);
    g.op.Label27.SetVisible(true);
    g.op.SSTab1.SetTab(tab);
    EXPECT_EQ(g.op.caption(), titel[tab]);
    EXPECT_FALSE(g.op.Label27.visible);
  }
}

TEST(OpLaden, RahmenLeertDieStatuszeileUndSymbolZeigtInfo) {
  Geladen g(2023, 1);
  g.h.lohn.lblStatus.SetCaption("Hinweis");
  g.op.Form_MouseMove();
  EXPECT_EQ(g.h.lohn.lblStatus.caption(), "");
  g.h.lohn.lblStatus.SetCaption("Hinweis");
  g.op.Soz(4).MouseMove();
  EXPECT_EQ(g.h.lohn.lblStatus.caption(), "");
  EXPECT_EQ(g.op.Anzeige1.picture(), g.h.lohn.icon);
  g.op.Anzeige1.Click();
  EXPECT_EQ(g.h.neben.calls, (std::vector<std::string>{"Aufrufen(Form2, 0)"}));
}

TEST(OpLaden, UnsichtbaresLadenMitUnbegrenzterDVWarntNicht) {
  Geladen g(2023, 1, [](core::Rechenstand& rs) {
    rs.DVBegrenzen = 0;
    rs.DVBeitrag = 300;
  });
  EXPECT_EQ(g.op.DVBegrenzung.value(), 0);
  EXPECT_TRUE(g.h.dienste.messages.shown.empty());
}

TEST(OpLaden, TexteFuerAndereFenster) {
  Geladen g(2023, 1, [](core::Rechenstand& rs) {
    rs.SteuerfreiAllg = 50;
    rs.DVBeitrag = 100;
    rs.SVBruttoAbwAktiv = 1;
    rs.SVBruttoAbw = 2000.5f;
    rs.NettoBeAbzug = {10, -20.25f, 30, 0, 0};
  });
  const mainwindow::Einstellungstexte t = g.op.Texte();
  EXPECT_EQ(t.SteuerFrei, "50");
  EXPECT_EQ(t.DirektVers, "100");
  EXPECT_EQ(t.SVbrutto, "2000,5");
  EXPECT_EQ(t.SonstAbzug, (std::array<std::string, 3>{"10", "-20,25", "30"}));
  EXPECT_EQ(t.Check3D2, 1);
  EXPECT_EQ(t.Bezeichnung27, "Kammerbeitrag:");
  EXPECT_EQ(t.Frame1, g.op.Frame1.caption);
  EXPECT_EQ(t.FreiBeitrag, g.op.FreiBeitrag.text());
  EXPECT_EQ(t.ErstPflege, g.op.ErstPflege.text());
}

}  // namespace
}  // namespace tarvex::dialogs
