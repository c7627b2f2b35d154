// The main window's links with other programs, driven headless: the served link fields,
// the link addresses, the paste and copy commands of "&Fernsteuerung" and the inputs other
// programs set, through a recording stand-in for the session bus.
#include "mainwindow/verknuepfungen.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/rechnung/neuberechnung.hpp"
#include "platform/services/link_service.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;

platform::LinkValue Zahl(double wert) { return {wert, {}}; }
platform::LinkValue Text(std::string wert) { return {std::nullopt, std::move(wert)}; }

// The session bus as the window sees it: what the other programs serve, by "topic!item"
// (an address missing here does not answer), the links followed and ended, and how often
// the served items were announced.
class AufzeichnenderBus : public platform::LinkService {
 public:
  platform::LinkSource* quelle = nullptr;
  int ankuendigungen = 0;
  std::map<std::string, platform::LinkValue> angeboten;
  std::vector<std::string> anfragen;  // "key: topic!item"
  std::vector<std::string> beendet;
  std::map<std::string, std::function<void(const platform::LinkValue&)>> folgen;

  bool Serve(platform::LinkSource& s) override {
    quelle = &s;
    return true;
  }
  void ItemsChanged() override { ++ankuendigungen; }
  std::optional<platform::LinkValue> Follow(const std::string& key, const std::string& topic, const std::string& item,
                                            std::function<void(const platform::LinkValue&)> onChange) override {
    anfragen.push_back(key + ": " + topic + "!" + item);
    const auto it = angeboten.find(topic + "!" + item);
    if (it == angeboten.end()) return std::nullopt;
    folgen[key] = std::move(onChange);
    return it->second;
  }
  void Unfollow(const std::string& key) override {
    if (folgen.erase(key) > 0) beendet.push_back(key);
  }
  // The other program announces a new value of the item followed under `key`.
  void Melden(const std::string& key, const platform::LinkValue& wert) { folgen.at(key)(wert); }
};

// The main window over the 2023 base profile with the recording bus.
struct MitBus {
  Hauptfenster h;
  AufzeichnenderBus bus;
  Verknuepfungen& v = h.lohn.verknuepfungen;
  MitBus() { v.DienstSetzen(&bus); }
  ~MitBus() { v.DienstSetzen(nullptr); }
  double Brutto() const { return h.rs.BruttoEingabe.ToDouble(); }
};

using Befehl = void (Lohn::*)();

TEST(Verknuepfungen, AdressenDerBedientenElemente) {
  // application|topic!item with the bus name as application and the object as topic
  EXPECT_EQ(Adresse("SteuernDDE"), "de.tarvex.Tarvex|/Form1!SteuernDDE");
  EXPECT_EQ(Adresse("DDESoli"), "de.tarvex.Tarvex|/Form1!DDESoli");
  EXPECT_EQ(Adresse("DDEKi"), "de.tarvex.Tarvex|/Form1!DDEKi");
}

TEST(Verknuepfungen, VerknuepfungInDerZwischenablage) {
  struct Fall {
    const char* name;
    const char* text;
    bool verknuepfung;
    const char* thema;
    const char* element;
  };
  const Fall faelle[] = {
      {"eigenes Element", "de.tarvex.Tarvex|/Form1!SteuernDDE", true, "de.tarvex.Tarvex|/Form1", "SteuernDDE"},
      {"zwei Ausrufezeichen: am ersten getrennt", "org.example.Tabelle|/Blatt1!Zeile!Spalte", true,
       "org.example.Tabelle|/Blatt1", "Zeile!Spalte"},
      {"ohne Element: ein Leerzeichen", "org.example.Tabelle|/Blatt1", true, "org.example.Tabelle|/Blatt1", " "},
      {"Zeilenende danach", "de.tarvex.Tarvex|/Form1!DDEKi\r\n", true, "de.tarvex.Tarvex|/Form1", "DDEKi"},
      {"eigener Name einer Verbindung", ":1.42|/Werte!Brutto", true, ":1.42|/Werte", "Brutto"},
      {"Schnittstelle im Element", "org.example.Tabelle|/Blatt1!org.example.Blatt.A1", true,
       "org.example.Tabelle|/Blatt1", "org.example.Blatt.A1"},
      {"eine Zahl", "1234,56", false, "", ""},
      {"leer", "", false, "", ""},
      {"Name ohne Punkt", "Tarvex|/Form1!SteuernDDE", false, "", ""},
      {"Namensteil beginnt mit Ziffer", "org.1example|/x!y", false, "", ""},
      {"leerer Namensteil", "org..example|/x!y", false, "", ""},
      {"zwei Zeilen", "org.example.Tabelle|/Blatt1!A1\r\nzweite Zeile", false, "", ""},
      {"Text mit Strich", "Brutto | Netto", false, "", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::optional<Verknuepfungsadresse> a = AdresseLesen(f.text);
    ASSERT_EQ(a.has_value(), f.verknuepfung);
    if (!a) continue;
    EXPECT_EQ(a->thema, f.thema);
    EXPECT_EQ(a->element, f.element);
  }
}

TEST(Verknuepfungen, OhneSitzungsbusSagenAlleBefehleDassEsKeineGibt) {
  struct Fall {
    Befehl befehl;
    const char* titel;
  };
  const Fall faelle[] = {
      {&Lohn::mnuDDE_Click, "Einfügen: Brutto"},     {&Lohn::mnuDDEStK_Click, "Einfügen: St.-Klasse"},
      {&Lohn::mnuDDEKind_Click, "Einfügen: Kinder"}, {&Lohn::mnuDDELohn_Click, "Kopieren: Lohnsteuer"},
      {&Lohn::mnuDDESoli_Click, "Kopieren: Soli"},   {&Lohn::mnuDDEKi_Click, "Kopieren: Kirchen-St."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.titel);
    Hauptfenster h;
    h.dienste.clipboard.text = "org.example.Tabelle|/Blatt1!Brutto";
    (h.lohn.*f.befehl)();
    ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(h.dienste.messages.shown[0].prompt,
              "Verknüpfungen mit anderen Programmen sind nicht verfügbar, weil keine Verbindung zum Sitzungsbus "
              "(D-Bus) besteht.");
    EXPECT_EQ(h.dienste.messages.shown[0].style, platform::msg::kExclamation);
    EXPECT_EQ(h.dienste.messages.shown[0].title, f.titel);
    EXPECT_EQ(h.dienste.clipboard.text, "org.example.Tabelle|/Blatt1!Brutto");
    EXPECT_EQ(h.dienste.clipboard.clears, 0);
    EXPECT_FALSE(h.lohn.verknuepfungen.verfuegbar());
    EXPECT_EQ(h.lohn.verknuepfungen.Link("DDE").LinkTopic, "");
  }
}

TEST(Verknuepfungen, KopierenLegtDieAdresseDesElementsAb) {
  struct Fall {
    Befehl befehl;
    const char* text;
  };
  const Fall faelle[] = {
      {&Lohn::mnuDDELohn_Click, "de.tarvex.Tarvex|/Form1!SteuernDDE"},
      {&Lohn::mnuDDESoli_Click, "de.tarvex.Tarvex|/Form1!DDESoli"},
      {&Lohn::mnuDDEKi_Click, "de.tarvex.Tarvex|/Form1!DDEKi"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    MitBus m;
    m.h.dienste.clipboard.text = "alt";
    (m.h.lohn.*f.befehl)();
    EXPECT_EQ(m.h.dienste.clipboard.clears, 1);
    EXPECT_EQ(m.h.dienste.clipboard.text, f.text);
    EXPECT_TRUE(m.h.dienste.messages.shown.empty());
  }
}

TEST(Verknuepfungen, DieLinkfelderWerdenBeiJederNeuberechnungBedient) {
  MitBus m;
  EXPECT_EQ(m.bus.quelle, &m.v);
  m.bus.ankuendigungen = 0;
  m.h.lohn.GeldEingabe.SetValue(3000);
  // The base profile with a gross of 3000 (the worked 2023 profile "class I, NRW"):
  // annual wage 36000, Vorsorgepauschale 6417, taxable 36000 - 1230 - 36 - 6417 = 28317,
  // tariff zone 2: (192.59 y + 2397) y + 966.53 with y = 1.2318 gives 4211 a year, a month
  // Int(4211 / 12 x 100) / 100 = 350.91; church tax 9 % of it 31.58; the surcharge 0 since
  // 4211 lies below the exemption limit 17543.
  EXPECT_EQ(m.v.ItemText("SteuernDDE"), "350,91");
  EXPECT_EQ(m.v.ItemText("DDESoli"), "0");
  EXPECT_EQ(m.v.ItemText("DDEKi"), "31,58");
  EXPECT_EQ(m.v.ItemText("Netto"), "");
  EXPECT_GT(m.bus.ankuendigungen, 0);
  // Every recomputation announces the items, also one that leaves all three as they were.
  m.bus.ankuendigungen = 0;
  core::Neuberechnung(m.h.lohn.kontext());
  EXPECT_EQ(m.bus.ankuendigungen, 1);
}

TEST(Verknuepfungen, KlartextInDerZwischenablageFuegtNichtsEin) {
  MitBus m;
  m.h.lohn.GeldEingabe.SetValue(1500);
  m.h.dienste.clipboard.text = "1234,56";
  m.h.lohn.mnuDDE_Click();
  EXPECT_TRUE(m.bus.anfragen.empty());
  EXPECT_EQ(m.h.lohn.DDE.text(), "");
  EXPECT_EQ(m.Brutto(), 1500.0);
  EXPECT_TRUE(m.h.dienste.messages.shown.empty());
  EXPECT_FALSE(m.v.Link("DDE").automatisch);
}

TEST(Verknuepfungen, EingefuegteVerknuepfungUebernimmtDenWertSofort) {
  struct Fall {
    const char* name;
    Befehl befehl;
    const char* box;
    const char* zwischenablage;
    platform::LinkValue wert;
    const char* boxtext;
    std::function<void(MitBus&)> pruefen;
  };
  const Fall faelle[] = {
      {"Brutto 1234,56", &Lohn::mnuDDE_Click, "DDE", "org.example.Tabelle|/Blatt1!Brutto", Zahl(1234.56), "1234,56",
       [](MitBus& m) {
         // whole units on the gross bar, the hundredths on the cents bar
         EXPECT_EQ(m.h.lohn.GeldEingabe.value(), 1234);
         EXPECT_EQ(m.h.lohn.PfgEingabe.value(), 56);
         EXPECT_DOUBLE_EQ(m.Brutto(), 1234.56);
         EXPECT_EQ(m.h.rs.Geaendert, 1);
       }},
      {"Brutto als Text", &Lohn::mnuDDE_Click, "DDE", "org.example.Tabelle|/Blatt1!Brutto", Text("2500\r\n"), "2500",
       [](MitBus& m) { EXPECT_EQ(m.Brutto(), 2500.0); }},
      {"Klasse 9 wird 6", &Lohn::mnuDDEStK_Click, "DDEStK", "org.example.Tabelle|/Blatt1!Klasse", Zahl(9), "9",
       [](MitBus& m) {
         EXPECT_EQ(m.h.rs.LStKlasse, 6);
         EXPECT_TRUE(m.h.lohn.Steuerklasse(6).value());
       }},
      {"Klasse 0 wird 1", &Lohn::mnuDDEStK_Click, "DDEStK", "org.example.Tabelle|/Blatt1!Klasse", Zahl(0), "0",
       [](MitBus& m) {
         EXPECT_EQ(m.h.rs.LStKlasse, 1);
         EXPECT_TRUE(m.h.lohn.Steuerklasse(1).value());
       }},
      {"Kinder 2,7 werden 2,5", &Lohn::mnuDDEKind_Click, "MehrKind", "org.example.Tabelle|/Blatt1!Kinder", Text("2,7"),
       "2,5",
       [](MitBus& m) {
         // rounded down to halves; the option "mehr" is selected and writes the count back
         EXPECT_EQ(m.h.rs.KfbZahl, 2.5f);
         EXPECT_TRUE(m.h.lohn.Kinder(9).value());
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MitBus m;
    m.h.lohn.Steuerklasse(3).SetValue(true);  // a class the linked ones differ from
    const std::string adresse = f.zwischenablage;
    m.bus.angeboten[adresse] = f.wert;
    m.h.dienste.clipboard.text = adresse;
    (m.h.lohn.*f.befehl)();
    const Verknuepfung link = m.v.Link(f.box);
    EXPECT_EQ(link.LinkTopic, "org.example.Tabelle|/Blatt1");
    EXPECT_EQ(link.LinkItem, adresse.substr(adresse.find('!') + 1));
    EXPECT_TRUE(link.automatisch);
    ASSERT_EQ(m.bus.anfragen.size(), 1u);
    EXPECT_EQ(m.bus.anfragen[0], std::string(f.box) + ": " + adresse);
    EXPECT_EQ(m.h.lohn.verknuepfungen.Link(f.box).LinkTopic, link.LinkTopic);
    const std::string box = f.box;
    const platform::TextBox& feld = box == "DDE" ? m.h.lohn.DDE : box == "DDEStK" ? m.h.lohn.DDEStK : m.h.lohn.MehrKind;
    EXPECT_EQ(feld.text(), f.boxtext);
    f.pruefen(m);
  }
}

TEST(Verknuepfungen, OhneAntwortBleibtDerAlteTextUndEsEntstehtKeineVerknuepfung) {
  MitBus m;
  m.h.lohn.GeldEingabe.SetValue(1500);
  m.h.lohn.Steuerklasse(3).SetValue(true);
  m.h.dienste.clipboard.text = "org.example.Fehlt|/Blatt1!Brutto";
  m.h.lohn.mnuDDE_Click();
  m.h.lohn.mnuDDEStK_Click();
  EXPECT_EQ(m.bus.anfragen.size(), 2u);
  EXPECT_TRUE(m.bus.folgen.empty());
  EXPECT_FALSE(m.v.Link("DDE").automatisch);
  EXPECT_EQ(m.v.Link("DDE").LinkTopic, "org.example.Fehlt|/Blatt1");
  // The boxes keep their (empty) texts, and their handlers leave gross and class alone.
  EXPECT_EQ(m.h.lohn.DDE.text(), "");
  EXPECT_EQ(m.Brutto(), 1500.0);
  EXPECT_EQ(m.h.rs.LStKlasse, 3);
  EXPECT_TRUE(m.h.dienste.messages.shown.empty());
}

TEST(Verknuepfungen, JedeAenderungImAnderenProgrammKommtAn) {
  MitBus m;
  m.bus.angeboten["org.example.Tabelle|/Blatt1!Brutto"] = Zahl(1500);
  m.h.dienste.clipboard.text = "org.example.Tabelle|/Blatt1!Brutto";
  m.h.lohn.mnuDDE_Click();
  ASSERT_EQ(m.Brutto(), 1500.0);

  m.bus.Melden("DDE", Zahl(2000.25));
  EXPECT_DOUBLE_EQ(m.Brutto(), 2000.25);
  EXPECT_EQ(m.h.lohn.PfgEingabe.value(), 25);

  // Above the entry limit the gross is refused with its message and stays.
  m.bus.Melden("DDE", Zahl(120000));
  ASSERT_EQ(m.h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(m.h.dienste.messages.shown[0].prompt, "Maximal ist Eingabe von 99.999,99  € möglich!!");
  EXPECT_EQ(m.h.dienste.messages.shown[0].title, "Brutto-Einkommen");
  EXPECT_DOUBLE_EQ(m.Brutto(), 2000.25);

  // Above what the bars hold it is taken with the warning; the bars keep their values.
  m.bus.Melden("DDE", Zahl(45000));
  ASSERT_EQ(m.h.dienste.messages.shown.size(), 2u);
  EXPECT_EQ(m.h.dienste.messages.shown[1].prompt, "Bei Betätigung des Reglers springt der eingegebene Wert zurück!");
  EXPECT_EQ(m.Brutto(), 45000.0);
  EXPECT_EQ(m.h.lohn.GeldEingabe.value(), 2000);
}

TEST(Verknuepfungen, EineNeueVerknuepfungBeendetDieAlteDesselbenFelds) {
  MitBus m;
  m.bus.angeboten["org.example.Tabelle|/Blatt1!Brutto"] = Zahl(1500);
  m.bus.angeboten["org.example.Tabelle|/Blatt2!Brutto"] = Zahl(1700);
  m.bus.angeboten["org.example.Tabelle|/Blatt2!Klasse"] = Zahl(4);
  m.h.dienste.clipboard.text = "org.example.Tabelle|/Blatt1!Brutto";
  m.h.lohn.mnuDDE_Click();
  m.h.dienste.clipboard.text = "org.example.Tabelle|/Blatt2!Klasse";
  m.h.lohn.mnuDDEStK_Click();
  EXPECT_TRUE(m.bus.beendet.empty());  // another box keeps its link

  m.h.dienste.clipboard.text = "org.example.Tabelle|/Blatt2!Brutto";
  m.h.lohn.mnuDDE_Click();
  EXPECT_EQ(m.bus.beendet, (std::vector<std::string>{"DDE"}));
  EXPECT_EQ(m.v.Link("DDE").LinkTopic, "org.example.Tabelle|/Blatt2");
  EXPECT_EQ(m.Brutto(), 1700.0);
  EXPECT_EQ(m.h.rs.LStKlasse, 4);

  // Without the bus every link ends, and the commands say so.
  m.v.DienstSetzen(nullptr);
  EXPECT_EQ(m.bus.folgen.size(), 0u);
  EXPECT_FALSE(m.v.Link("DDEStK").automatisch);
  m.h.lohn.mnuDDE_Click();
  EXPECT_EQ(m.h.dienste.messages.shown.size(), 1u);
}

TEST(Verknuepfungen, DasEndeDesFenstersBeendetSeineVerknuepfungen) {
  // The bus outlives the main window: a window going away ends the links it follows.
  AufzeichnenderBus bus;
  bus.angeboten["org.example.Tabelle|/Blatt1!Brutto"] = Zahl(2500);
  {
    Hauptfenster h;
    h.lohn.verknuepfungen.DienstSetzen(&bus);
    h.dienste.clipboard.text = "org.example.Tabelle|/Blatt1!Brutto";
    h.lohn.mnuDDE_Click();
    ASSERT_EQ(bus.folgen.size(), 1u);
  }
  EXPECT_EQ(bus.beendet, (std::vector<std::string>{"DDE"}));
  EXPECT_TRUE(bus.folgen.empty());
}

// Another program's value passes the box's own checks, judged whole as it arrives. A
// refused value changes nothing and opens no message box: its message is the answer.
TEST(Verknuepfungen, EingabenAndererProgrammeMitDenPruefungenDerFelder) {
  constexpr const char* kKeineZahl = "Bitte geben Sie eine gültige Zahl ein!";
  struct Fall {
    const char* name;
    const char* eingabe;
    const char* text;
    std::optional<std::string> antwort;
    std::string ablehnung;  // the refusal's message, or how it begins
    std::function<void(MitBus&)> pruefen;
  };
  const auto unveraendert = [](MitBus& m) {
    EXPECT_EQ(m.h.lohn.GeldEingabe.value(), 1800);
    EXPECT_TRUE(m.h.lohn.Steuerklasse(3).value());
    EXPECT_EQ(m.h.rs.KfbZahl, 0.0f);
    EXPECT_EQ(m.h.rs.Geaendert, 0);
  };
  const Fall faelle[] = {
      {"Brutto 3000", "DDE", "3000", "3000", "",
       [](MitBus& m) {
         EXPECT_EQ(m.h.lohn.GeldEingabe.value(), 3000);
         EXPECT_EQ(m.h.lohn.PfgEingabe.value(), 0);
         EXPECT_EQ(m.h.rs.Geaendert, 1);
       }},
      {"Brutto mit Cent", "DDE", "2500,5", "2500,5", "",
       [](MitBus& m) {
         EXPECT_EQ(m.h.lohn.GeldEingabe.value(), 2500);
         EXPECT_EQ(m.h.lohn.PfgEingabe.value(), 50);
       }},
      {"Brutto mit Tausenderpunkt", "DDE", "1.234,5", "1234,5", "", [](MitBus&) {}},
      {"Brutto mit Komma am Ende", "DDE", "2000,", "2000", "", [](MitBus&) {}},
      {"leeres Brutto ändert nichts", "DDE", "", "1800", "", unveraendert},
      {"Brutto über 99.999,99 abgewiesen", "DDE", "100000", std::nullopt, "Maximal ist Eingabe von ", unveraendert},
      {"Brutto negativ abgewiesen", "DDE", "-5", std::nullopt, kKeineZahl, unveraendert},
      {"Brutto keine Zahl abgewiesen", "DDE", "viel", std::nullopt, kKeineZahl, unveraendert},
      {"Brutto nur Komma abgewiesen", "DDE", ",", std::nullopt, kKeineZahl, unveraendert},
      {"Klasse 4", "DDEStK", "4", "4", "", [](MitBus& m) { EXPECT_TRUE(m.h.lohn.Steuerklasse(4).value()); }},
      {"Klasse 9 wird 6", "DDEStK", "9", "6", "", [](MitBus& m) { EXPECT_TRUE(m.h.lohn.Steuerklasse(6).value()); }},
      {"Klasse 0 wird 1", "DDEStK", "0", "1", "", [](MitBus& m) { EXPECT_TRUE(m.h.lohn.Steuerklasse(1).value()); }},
      {"Klasse -3 wird 1", "DDEStK", "-3", "1", "", [](MitBus&) {}},
      {"Klasse keine Zahl abgewiesen", "DDEStK", "drei", std::nullopt, kKeineZahl, unveraendert},
      {"Klasse nur Minus abgewiesen", "DDEStK", "-", std::nullopt, kKeineZahl, unveraendert},
      {"Kinder 2,7 werden 2,5", "MehrKind", "2,7", "2,5", "",
       [](MitBus& m) { EXPECT_TRUE(m.h.lohn.Kinder(9).value()); }},
      {"Kinder 0,4 werden 0", "MehrKind", "0,4", "0", "", [](MitBus&) {}},
      {"Kinder über 99,5 abgewiesen", "MehrKind", "100", std::nullopt, kKeineZahl, unveraendert},
      {"Kinder nur Komma abgewiesen", "MehrKind", ",", std::nullopt, kKeineZahl, unveraendert},
      {"unbekannte Eingabe", "Brutto", "3000", std::nullopt, "", unveraendert},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MitBus m;
    m.h.lohn.GeldEingabe.SetValue(1800);
    m.h.lohn.Steuerklasse(3).SetValue(true);
    m.h.rs.Geaendert = 0;
    const size_t vorher = m.h.dienste.messages.shown.size();
    const platform::LinkInputAnswer antwort = m.v.SetInput(f.eingabe, f.text);
    EXPECT_EQ(antwort.inEffect, f.antwort);
    EXPECT_EQ(antwort.refusal.substr(0, f.ablehnung.size()), f.ablehnung);
    EXPECT_EQ(antwort.refusal.empty(), f.ablehnung.empty());
    EXPECT_EQ(m.h.dienste.messages.shown.size(), vorher);
    f.pruefen(m);
  }
}

TEST(Verknuepfungen, DerselbeTextNochEinmalWirdWiederGeprueftUndGerechnet) {
  MitBus m;
  ASSERT_EQ(m.v.SetInput("DDE", "3000").inEffect, "3000");
  m.h.lohn.GeldEingabe.SetValue(2000);  // the user moves the bar meanwhile
  ASSERT_EQ(m.Brutto(), 2000.0);
  EXPECT_EQ(m.v.SetInput("DDE", "3000").inEffect, "3000");
  EXPECT_EQ(m.h.lohn.GeldEingabe.value(), 3000);
  // class I, 3000: the worked 2023 profile above
  EXPECT_EQ(m.v.ItemText("SteuernDDE"), "350,91");
}

TEST(Verknuepfungen, WaehrendEinFeldSeinenWertVerarbeitetWartetDerNaechste) {
  MitBus m;
  m.bus.angeboten["org.example.Tabelle|/Blatt1!Klasse"] = Zahl(2);
  m.h.dienste.clipboard.text = "org.example.Tabelle|/Blatt1!Klasse";
  m.h.lohn.mnuDDEStK_Click();
  ASSERT_EQ(m.h.rs.LStKlasse, 2);

  // While the gross handler runs (it could be showing a message), another program's input
  // is refused, and a linked class that arrives waits until the handler has finished.
  std::optional<std::string> innen = "nicht gefragt";
  int16_t klasseImHandler = 0;
  const auto handler = m.h.lohn.DDE.onChange;
  m.h.lohn.DDE.onChange = [&] {
    innen = m.v.SetInput("DDEStK", "4").inEffect;
    m.bus.Melden("DDEStK", Zahl(5));
    klasseImHandler = m.h.rs.LStKlasse;
    handler();
  };
  EXPECT_EQ(m.v.SetInput("DDE", "2200").inEffect, "2200");
  EXPECT_EQ(innen, std::nullopt);
  EXPECT_EQ(klasseImHandler, 2);
  EXPECT_EQ(m.h.rs.LStKlasse, 5);
  EXPECT_EQ(m.h.lohn.DDEStK.text(), "5");
}

}  // namespace
}  // namespace tarvex::mainwindow
