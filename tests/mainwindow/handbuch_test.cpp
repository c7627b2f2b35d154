// The manual (doc/handbuch.html, from which TARVEX.PDF is rendered) and the readme
// (LIESMICH.TXT) against the program's menu bar as a user meets it: every entry with its key
// in the manual's menu tables, every key in its table of keys, and no key in either text that
// the program does not have. The menus are read from a started program, so a changed caption,
// key or entry in the menu tables or the window's key names fails here until the texts follow.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/startumgebung.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Startumgebung;
namespace keys = platform::keys;

const std::string kHandbuch = std::string(TARVEX_SOURCE_DIR) + "/doc/handbuch.html";
const std::string kLiesmich = std::string(TARVEX_SOURCE_DIR) + "/mainwindow/LIESMICH.TXT";

// A key as the texts write it: German modifier names in the order Strg, Alt, Umschalt
// ("Ctrl+Shift+F1" and "Umsch+Strg+F1" both read "Strg+Umschalt+F1"), Del as "Entf".
std::string Tastenname(const std::string& taste) {
  std::vector<std::string> teile;
  std::stringstream s(taste);
  for (std::string teil; std::getline(s, teil, '+');) teile.push_back(teil);
  if (teile.empty()) return {};
  bool strg = false, alt = false, umschalt = false;
  for (size_t i = 0; i + 1 < teile.size(); ++i) {
    strg = strg || teile[i] == "Ctrl" || teile[i] == "Strg";
    alt = alt || teile[i] == "Alt";
    umschalt = umschalt || teile[i] == "Shift" || teile[i] == "Umsch" || teile[i] == "Umschalt";
  }
  const std::string taste_selbst = teile.back() == "Del" ? "Entf" : teile.back();
  return std::string(strg ? "Strg+" : "") + (alt ? "Alt+" : "") + (umschalt ? "Umschalt+" : "") + taste_selbst;
}

// A caption as the texts name it: without its access-key marks and the key name after the
// tab; the year the start-up appends to the update entries reads "…".
std::string Beschriftung(const std::string& caption) {
  std::string text = caption.substr(0, caption.find('\t'));
  std::erase(text, '&');
  return std::regex_replace(text, std::regex(" [0-9]{4}$"), " …");
}

// An entry's key: its shortcut, else the key name the start-up wrote after the tab.
std::string Taste(const platform::MenuItem& m) {
  if (!m.shortcut.empty()) return Tastenname(m.shortcut);
  const size_t tab = m.caption.find('\t');
  return tab == std::string::npos ? std::string() : Tastenname(m.caption.substr(tab + 1));
}

struct Eintrag {
  std::string menue;    // "Berechnungen"
  std::string eintrag;  // "Umwidmung VWL › VWL in U-Kasse" for an entry of a sub-menu
  std::string taste;    // "Strg+Umschalt+U", empty without a key
  auto operator<=>(const Eintrag&) const = default;
};

std::string Text(const std::set<Eintrag>& eintraege) {
  std::string text;
  for (const Eintrag& e : eintraege) text += "  " + e.menue + " | " + e.eintrag + " | " + e.taste + "\n";
  return text;
}

// What differs between the program's entries and a text's, each way.
std::string Unterschied(const std::set<Eintrag>& programm, const std::set<Eintrag>& text) {
  std::set<Eintrag> fehlt, zuviel;
  for (const Eintrag& e : programm) {
    if (!text.contains(e)) fehlt.insert(e);
  }
  for (const Eintrag& e : text) {
    if (!programm.contains(e)) zuviel.insert(e);
  }
  if (fehlt.empty() && zuviel.empty()) return {};
  return "Im Text fehlt:\n" + Text(fehlt) + "Nicht im Programm:\n" + Text(zuviel);
}

void Sammeln(const platform::MenuItem& menue, const std::string& oben, const std::string& pfad,
             std::set<Eintrag>& eintraege) {
  for (const platform::MenuItem* m : menue.items) {
    if (!m->visible || m->separator()) continue;
    const std::string name = pfad.empty() ? Beschriftung(m->caption) : pfad + " › " + Beschriftung(m->caption);
    if (m->items.empty()) {
      eintraege.insert({oben, name, Taste(*m)});
    } else {
      Sammeln(*m, oben, name, eintraege);
    }
  }
}

// Every entry the menu bar shows.
std::set<Eintrag> Menueeintraege(const Lohn& lohn) {
  std::set<Eintrag> eintraege;
  for (const platform::MenuItem* menue : lohn.menus()) Sammeln(*menue, Beschriftung(menue->caption), "", eintraege);
  return eintraege;
}

// The program as the manual describes it: started in 2024 (so 2023 is chosen and the update
// entries show), the working-time-account comparisons shown the way the texts tell.
struct Programm {
  Startumgebung u;
  Lohn* lohn = nullptr;
  Programm() {
    u.doubles.clock.now = platform::FixedClock::At(2024, 2, 5, 9, 0, 0);
    lohn = u.Starten();
    if (!lohn) return;
    int16_t f2 = 113;  // F2
    lohn->KeyDown(f2, keys::kCtrl | keys::kAlt | keys::kShift);
    lohn->mnuLAZweg.Click();
  }
};

std::string Kapitel(const std::string& text, const std::string& anfang, const std::string& ende) {
  const size_t a = text.find(anfang);
  const size_t b = text.find(ende, a);
  EXPECT_NE(a, std::string::npos) << anfang;
  EXPECT_NE(b, std::string::npos) << ende;
  return a == std::string::npos || b == std::string::npos ? std::string() : text.substr(a, b - a);
}

// The rows of the menu tables in the manual's chapter on the menus, each under the menu its
// last sub-heading names.
std::set<Eintrag> MenuetabellenDesHandbuchs() {
  const std::string kapitel = Kapitel(support::ReadBytes(kHandbuch), "<h2>4. Die Menüs</h2>", "<h2>5. Fernsteuerung");
  std::set<Eintrag> eintraege;
  std::string menue;
  std::stringstream s(kapitel);
  const std::regex ueberschrift("<h3>([^<]*)</h3>");
  const std::regex zeile("<tr><td>([^<]*)</td><td[^>]*>([^<]*)</td>");
  for (std::string line; std::getline(s, line);) {
    std::smatch m;
    if (std::regex_search(line, m, ueberschrift)) menue = m[1];
    if (std::regex_search(line, m, zeile)) eintraege.insert({menue, m[1], m[2]});
  }
  return eintraege;
}

TEST(Handbuch, NenntJedenMenueeintragMitSeinerTaste) {
  Programm p;
  ASSERT_NE(p.lohn, nullptr);
  ASSERT_TRUE(p.lohn->mnuLebensAZ.visible);  // the way in the texts give has shown the comparisons
  const std::set<Eintrag> programm = Menueeintraege(*p.lohn);
  EXPECT_EQ(Unterschied(programm, MenuetabellenDesHandbuchs()), "");
}

TEST(Handbuch, TastentabelleNenntJedeTasteDerMenues) {
  Programm p;
  ASSERT_NE(p.lohn, nullptr);
  std::set<Eintrag> programm;
  for (const Eintrag& e : Menueeintraege(*p.lohn)) {
    if (!e.taste.empty()) programm.insert(e);
  }
  const std::string kapitel =
      Kapitel(support::ReadBytes(kHandbuch), "<h2>7. Tastenkürzel</h2>", "<h2>8. Wichtige Hinweise</h2>");
  std::set<Eintrag> tabelle;
  const std::regex zeile("<tr><td[^>]*>([^<]*)</td><td>([^<]*)</td><td>([^<]*)</td></tr>");
  for (std::sregex_iterator i(kapitel.begin(), kapitel.end(), zeile), ende; i != ende; ++i) {
    tabelle.insert({(*i)[2], (*i)[3], (*i)[1]});
  }
  EXPECT_EQ(Unterschied(programm, tabelle), "");
}

// Every key either text names somewhere is one the program has: a menu's key in a euro year,
// one the menu adds in the DM years, or the combination that shows the working-time-account
// entry (which the program above has pressed).
TEST(Handbuch, JedeGenannteTasteGibtEsImProgramm) {
  Programm p;
  ASSERT_NE(p.lohn, nullptr);
  std::set<std::string> tasten{"Strg+Alt+Umschalt+F2"};
  for (const Eintrag& e : Menueeintraege(*p.lohn)) tasten.insert(e.taste);
  p.lohn->Option3D1(9).SetValue(true);  // 2001
  ASSERT_TRUE(p.lohn->mnuneteur.visible);
  for (const Eintrag& e : Menueeintraege(*p.lohn)) tasten.insert(e.taste);

  const std::regex taste(
      R"(\b((?:(?:Strg|Alt|Umschalt|Umsch)\+)*(?:F[0-9]{1,2}\b|(?:Strg|Alt|Umschalt|Umsch)\+(?:[A-Z0-9]\b|Entf))))");
  for (const std::string& datei : {kHandbuch, kLiesmich}) {
    SCOPED_TRACE(datei);
    const std::string text = support::ReadBytes(datei);
    int gefunden = 0;
    for (std::sregex_iterator i(text.begin(), text.end(), taste), ende; i != ende; ++i) {
      ++gefunden;
      EXPECT_TRUE(tasten.contains(Tastenname((*i)[1]))) << (*i)[1];
    }
    EXPECT_GT(gefunden, 0);
  }
}

// Both texts tell how to show the hidden working-time-account comparisons, and neither says
// anything of the program that is no longer so.
TEST(Handbuch, TexteSagenWieDieLAZVergleicheErscheinen) {
  struct Fall {
    std::string datei;
    std::vector<std::string> enthaelt;
    std::vector<std::string> nicht;
  };
  const Fall faelle[] = {
      {kHandbuch,
       {"Strg+Alt+Umschalt+F2", "„LAZ-Vergleich ausblenden“", "Vergleich LAZ-Konto (brutto)"},
       {"sobald es beiliegt"}},
      {kLiesmich,
       {"Strg+Alt+Umschalt+F2", "\"LAZ-Vergleich ausblenden\"", "Vergleich LAZ-Konto (brutto)"},
       {"sobald es beiliegt"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    const std::string text = support::ReadBytes(f.datei);
    for (const std::string& t : f.enthaelt) EXPECT_NE(text.find(t), std::string::npos) << t;
    for (const std::string& t : f.nicht) EXPECT_EQ(text.find(t), std::string::npos) << t;
  }
}

}  // namespace
}  // namespace tarvex::mainwindow
