// The settings editor's keys beside the main program's table.

#include "startsettings/editorschluessel.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tarvex::startsettings {
namespace {

// A key is identified by section and name together: [Stundenlohn] and [Farben] use bare numbers
// such as "6" and "11" as names, which say nothing without their section.
bool GleicherSchluessel(const char* abschnittA, const char* nameA, const char* abschnittB, const char* nameB) {
  return platform::SameName(abschnittA, abschnittB) && platform::SameName(nameA, nameB);
}

TEST(EditorSchluessel, JederSchluesselEinmalUndDerVerweisAufDieZeileDesHauptprogramms) {
  for (size_t i = 0; i < kEditorSchluesselAnzahl; ++i) {
    const EditorSchluessel& k = kEditorSchluessel[i];
    // Starting at i + 1 compares each pair once and keeps an entry from being compared with
    // itself, which would always count as a duplicate.
    for (size_t j = i + 1; j < kEditorSchluesselAnzahl; ++j) {
      EXPECT_FALSE(GleicherSchluessel(k.abschnitt, k.name, kEditorSchluessel[j].abschnitt, kEditorSchluessel[j].name))
          << k.abschnitt << " " << k.name;
    }
    // A key the main program reads points at its own row there, and at no other.
    bool imHauptprogramm = false;
    // This scan finds the key by its texts alone, without hauptprogramm(), so the reference stored
    // in the editor's table is checked against an independent answer.
    for (const StartSchluessel& h : kStartSchluessel) {
      imHauptprogramm = imHauptprogramm || GleicherSchluessel(k.abschnitt, k.name, h.abschnitt, h.name);
    }
    // Fails both ways: for a key the main program has but the editor does not link, and for a link
    // where the main table has no such key.
    ASSERT_EQ(k.hauptprogramm().has_value(), imHauptprogramm) << k.abschnitt << " " << k.name;
    if (k.hauptprogramm()) {
      // Having a reference is not enough, since it could lead to a wrong row; the row it leads to
      // must carry the same section and name.
      const StartSchluessel& h = Schluessel(*k.hauptprogramm());
      EXPECT_TRUE(GleicherSchluessel(k.abschnitt, k.name, h.abschnitt, h.name)) << k.abschnitt << " " << k.name;
    }
  }
}

TEST(EditorSchluessel, GruppenStehenInDerReihenfolgeDesSpeicherns) {
  struct Fall {
    Editor gruppe;
    size_t i;
    const char* abschnitt;
    const char* name;
  };
  // The index counts from 0 within the group, not within the section: [Starteinstellungen] is
  // spread over several groups. In Kassen, names and rates alternate, so insurer n has its name at
  // 2(n-1) and its rate at 2(n-1)+1: Beitrag8 is at 15. Inserting a key into a group shifts the
  // later indices.
  const Fall faelle[] = {
      {Editor::Zeitraum, 0, "folgender Zeitraum", "KVA"},
      {Editor::HKFB, 0, "folgender Zeitraum", "HKFB"},
      {Editor::Zeitraum, 20, "folgender Zeitraum", "KNAZUP"},
      {Editor::Anfang, 0, "Starteinstellungen", "Kinderfreibeträge"},
      {Editor::Neuland, 0, "Starteinstellungen", "Neuland"},
      {Editor::Anfang, 10, "Starteinstellungen", "Knappschaft"},
      {Editor::Insolvenzumlage, 0, "Starteinstellungen", "Insolvenzumlage"},
      {Editor::Kammer, 2, "Kammerbeitrag", "maximal"},
      {Editor::Kassen, 0, "Krankenkassenbeiträge", "Kasse1"},
      {Editor::Kassen, 1, "Krankenkassenbeiträge", "Beitrag1"},
      {Editor::Kassen, 15, "Krankenkassenbeiträge", "Beitrag8"},
      {Editor::Links, 0, "Randeinstellung", "links"},
      {Editor::Zeilen, 3, "Randeinstellung", "Zeile4"},
      {Editor::Arbeitgeber, 3, "Arbeitgeber", "BG-Grenze"},
      {Editor::Pass, 0, "Passwort", "Pass"},
      {Editor::KVzusatzB, 0, "Starteinstellungen", "KVzusatzB"},
      {Editor::Stundenlohn, 6, "Stundenlohn", "6"},
      {Editor::Farben, 11, "Farben", "11"},
      {Editor::Freibetr, 0, "Starteinstellungen", "Freibetr"},
      {Editor::MUS, 0, "Warnungen", "MUS"},
  };
  for (const Fall& f : faelle) {
    const EditorSchluessel& k = Schluessel(f.gruppe, f.i);
    EXPECT_EQ(std::string(k.abschnitt) + "/" + k.name, std::string(f.abschnitt) + "/" + f.name);
  }
}

TEST(EditorSchluessel, VorgabeDesHauptprogrammsWoEsDenSchluesselLiest) {
  // A key the main program reads shows the main program's default.
  EXPECT_EQ(Vorgabe(Schluessel(Editor::Anfang, 7)), "1");            // Tooltips
  // The same text that startschluessel_test.cpp expects without a file, so a changed default in
  // the main table has to be changed in both tests.
  EXPECT_EQ(Vorgabe(Schluessel(Editor::Kammer, 0)), "0,15");         // Prozent
  EXPECT_EQ(Vorgabe(Schluessel(Editor::Arbeitgeber, 3)), "144000");  // BG-Grenze
  EXPECT_EQ(Vorgabe(Schluessel(Editor::Stundenlohn, 6)), "0");
  EXPECT_EQ(Vorgabe(Schluessel(Editor::Kassen, 15)), "");  // Beitrag8: no rate
  // Keys only the editor reads keep its own.
  EXPECT_EQ(Vorgabe(Schluessel(Editor::HKFB)), "7008");
  EXPECT_EQ(Vorgabe(Schluessel(Editor::Zeitraum, 0)), "4050");
  EXPECT_EQ(Vorgabe(Schluessel(Editor::Farben, 0)), "8454143");
}

}  // namespace
}  // namespace tarvex::startsettings
