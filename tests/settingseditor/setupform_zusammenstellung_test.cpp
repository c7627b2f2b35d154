// The save composes every key the editor writes, section by section in a fixed order, so a
// file made from nothing holds its sections and keys in that order: [folgender Zeitraum],
// [Starteinstellungen] (the eleven grouped keys and the levy), [Kammerbeitrag], the insurers
// name and rate alternating, [Randeinstellung], [Arbeitgeber], [Passwort], the extra rate,
// [Stundenlohn], [Farben] and last Freibetr. [Warnungen] is never among them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/settingseditor/setupform_fixture.hpp"

namespace tarvex::settingseditor {
namespace {

using testing::Editor;

// Reduces a composition to "section/key" names in their order, values dropped. The section has to
// stay in the name because [Stundenlohn] and [Farben] both use the keys "0" to "6".
std::vector<std::string> Schluessel(const std::vector<Eintrag>& eintraege) {
  std::vector<std::string> namen;
  for (const Eintrag& e : eintraege) namen.push_back(e.abschnitt + "/" + e.schluessel);
  return namen;
}

// The composed value of one key, "<fehlt>" when the composition has none.
std::string Wert(const std::vector<Eintrag>& eintraege, const std::string& abschnitt, const std::string& schluessel) {
  // The first match wins, so a key composed twice would go unnoticed here. The comparison of whole
  // lists in ReihenfolgeDerSchluessel is what catches a duplicate.
  for (const Eintrag& e : eintraege) {
    if (e.abschnitt == abschnitt && e.schluessel == schluessel) return e.wert;
  }
  return "<fehlt>";
}

// Each call of the lambda appends to one flat list, so the order of the calls below is itself the
// expectation. A new key must be entered at the exact place where the composition emits it.
TEST(SetupformZusammenstellung, ReihenfolgeDerSchluessel) {
  std::vector<std::string> erwartet;
  const auto abschnitt = [&erwartet](const std::string& name, std::initializer_list<const char*> schluessel) {
    for (const char* s : schluessel) erwartet.push_back(name + "/" + s);
  };
  abschnitt("folgender Zeitraum",
            {"KVA", "KVN", "RVA", "RVN",  "RVB", "AVB",   "PVB",   "GVA",    "GVN",    "HKFB",  "KVB",
             "FB",  "AGE", "FBP", "AGEP", "SOL", "KNAPA", "KNAPN", "KNAZUA", "KNAZUN", "KNAZUP"});
  // The umlauts are plain source text here, unlike the \xe4 escapes in expected file contents:
  // entries are compared before they are encoded as Windows-1252.
  abschnitt("Starteinstellungen",
            {"Kinderfreibeträge", "Steuerklasse", "Kirchensteuerpflicht", "Neuland", "Land", "Symbolleiste",
             "Erläuterungszeile", "Tooltips", "SV-Automatik", "Sonder", "Knappschaft", "Insolvenzumlage"});
  abschnitt("Kammerbeitrag", {"Prozent", "ab", "maximal"});
  abschnitt("Krankenkassenbeiträge",
            {"Kasse1", "Beitrag1", "Kasse2", "Beitrag2", "Kasse3", "Beitrag3", "Kasse4", "Beitrag4", "Kasse5",
             "Beitrag5", "Kasse6", "Beitrag6", "Kasse7", "Beitrag7", "Kasse8", "Beitrag8"});
  abschnitt("Randeinstellung",
            {"links", "oben", "Fontsize", "Fusszeile", "Anfangstext", "Zeile1", "Zeile2", "Zeile3", "Zeile4"});
  abschnitt("Arbeitgeber", {"U1", "U2", "BGG", "BG-Grenze"});
  abschnitt("Passwort", {"Pass"});
  // This section comes up three times, here and again for Freibetr at the end. Merging the groups
  // would fail the test, because the vectors are compared position by position.
  abschnitt("Starteinstellungen", {"KVzusatzB"});
  abschnitt("Stundenlohn", {"0", "1", "2", "3", "4", "5", "6"});
  abschnitt("Farben", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"});
  abschnitt("Starteinstellungen", {"Freibetr"});

  Editor e;
  setupForm& f = e.Oeffnen();
  // The state kept from opening and a fresh composition must list the same keys at the same
  // positions.
  EXPECT_EQ(Schluessel(f.vorher()), erwartet);
  std::vector<Eintrag> jetzt;
  ASSERT_TRUE(f.Zusammenstellen(jetzt));
  EXPECT_EQ(Schluessel(jetzt), erwartet);
}

TEST(SetupformZusammenstellung, WerteAusDenSteuerelementen) {
  Editor e;
  setupForm& f = e.Oeffnen();
  f.Text2(9).SetText("14017");
  f.Text3(0).SetText("1,5");
  // Cleared first so that the click on LandStart(1) has to make a selection itself: Land then
  // comes out as "0", not "-1".
  f.Kombi1.SetListIndex(-1);
  f.StartKirchenwert.SetValue(0);
  f.LandStart(1).Click();
  // Ticked boxes do not share one stored form: Symbol gives "1", ToolT and MarkKnapp give "-1",
  // and Insocheck gives "0".
  f.Symbol.SetValue(1);
  f.Laeuter.SetValue(0);
  f.ToolT.SetValue(1);
  f.Rund(0).Click();
  f.Sondertab.SetValue(1);
  f.MarkKnapp.SetValue(1);
  f.Insocheck.SetValue(1);
  f.SGO(0).Click();
  f.Fusszeigen.SetValue(1);
  f.Uhrz.SetValue(0);
  // Lies beyond the last list entry, 1,8, so it can only come from typed text.
  f.KVPLUSCmb.SetText("2,5");
  f.Arbeitsfarben[11] = 65280;
  // The controls count from 0 and the keys from 1, so index 1 ends up in Kasse2 and Beitrag2.
  f.Kasse(1).SetText("BKK");
  f.Kassensatz(1).SetText("1,7");
  std::vector<Eintrag> jetzt;
  ASSERT_TRUE(f.Zusammenstellen(jetzt));
  struct Fall {
    const char* abschnitt;
    const char* schluessel;
    const char* wert;
  };
  const Fall faelle[] = {
      {"folgender Zeitraum", "HKFB", "7008,5"},  // 14017 / 2
      {"Starteinstellungen", "Kinderfreibeträge", "1,5"},
      {"Starteinstellungen", "Kirchensteuerpflicht", "0"},
      {"Starteinstellungen", "Neuland", "1"},
      // Choosing the eastern states selects their first entry.
      {"Starteinstellungen", "Land", "0"},
      {"Starteinstellungen", "Symbolleiste", "1"},
      {"Starteinstellungen", "Erläuterungszeile", "0"},
      {"Starteinstellungen", "Tooltips", "-1"},
      {"Starteinstellungen", "SV-Automatik", "1"},
      {"Starteinstellungen", "Sonder", "1"},
      {"Starteinstellungen", "Knappschaft", "-1"},
      {"Starteinstellungen", "Insolvenzumlage", "0"},
      {"Starteinstellungen", "KVzusatzB", "2,5"},
      {"Starteinstellungen", "Freibetr", "0"},
      {"Randeinstellung", "Fontsize", "8"},
      {"Randeinstellung", "Fusszeile", "1"},
      {"Krankenkassenbeiträge", "Kasse2", "BKK"},
      {"Krankenkassenbeiträge", "Beitrag2", "1,7"},
      {"Farben", "11", "65280"},
  };
  for (const Fall& fall : faelle) EXPECT_EQ(Wert(jetzt, fall.abschnitt, fall.schluessel), fall.wert) << fall.schluessel;
  f.Kombi1.SetListIndex(-1);
  // The vector still holds the first result with Land "0". As Wert takes the first match, "-1"
  // also shows that old entries do not stay in front.
  ASSERT_TRUE(f.Zusammenstellen(jetzt));
  EXPECT_EQ(Wert(jetzt, "Starteinstellungen", "Land"), "-1");
}

// Under a number format with the decimal point every number the window shows or composes
// takes the point, and the extra-rate check reads it.
TEST(SetupformZusammenstellung, DezimalpunktDesBenutzers) {
  Editor e;
  // Must be set before Oeffnen, since the list entries and amounts checked next are filled in
  // while opening.
  e.d.locale.decimal = ".";
  e.d.locale.thousands = ",";
  setupForm& f = e.Oeffnen();
  EXPECT_EQ(f.KVPLUSCmb.items().front(), "0.0");
  EXPECT_EQ(f.KVPLUSCmb.items().back(), "1.8");
  EXPECT_EQ(f.Text4(0).text(), "0.00");
  EXPECT_EQ(f.StuLo(0).text(), "0.00");
  f.Text2(9).SetText("14017");
  f.KVPLUSCmb.SetText("3.01");
  ASSERT_EQ(e.d.messages.shown.size(), 1u);
  // Replaces the refused 3.01 with a valid rate. The list starts at 0.0 and rises by 0.1, so index
  // 13 is 1.3.
  f.KVPLUSCmb.SetListIndex(13);
  std::vector<Eintrag> jetzt;
  ASSERT_TRUE(f.Zusammenstellen(jetzt));
  EXPECT_EQ(Wert(jetzt, "folgender Zeitraum", "HKFB"), "7008.5");  // 14017 / 2
  EXPECT_EQ(Wert(jetzt, "Starteinstellungen", "KVzusatzB"), "1.3");
}

TEST(SetupformZusammenstellung, KinderfreibetragOhneZahlSpeichertNichts) {
  Editor e;
  setupForm& f = e.Oeffnen();
  // HKFB is stored as half of this box, and an empty text cannot be halved.
  f.Text2(9).SetText("");
  // A real change, so that the absent file below is due to the refusal and not to having nothing
  // to save.
  f.Text3(1).SelectAll();
  f.Text3(1).TypeKey('2');
  f.Befehl3.Click();
  ASSERT_EQ(e.d.messages.shown.size(), 1u);
  EXPECT_EQ(e.d.messages.shown[0].prompt,
            "Die Höhe eines ganzen Kinderfreibetrages ist keine Zahl.\nSpeichern abgebrochen!");
  // Befehl3 saves and closes, so a refused save must hold back the closing too.
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(e.Datei(), "<fehlt>");
}

}  // namespace
}  // namespace tarvex::settingseditor
