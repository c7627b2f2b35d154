// Opening a window and leaving it without a change changes nothing: over profiles made at random
// from the profile's items (the same ones in every run), each window the clerk opens from the
// main window is opened and left as a clerk leaves it without touching anything, and afterwards
// the profile saves the same bytes, the main window shows the same figures, the calculation
// state holds the same values and the profile counts as unchanged as before, so that no save
// question comes for nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "dialogs/bav.hpp"
#include "dialogs/gering.hpp"
#include "dialogs/op.hpp"
#include "hourly/form4.hpp"
#include "printing/druck.hpp"
#include "printing/vorform.hpp"
#include "storage/export.hpp"
#include "storage/formate/profil.hpp"
#include "storage/profil_zustand.hpp"
#include "tests/storage/programm.hpp"
#include "tests/storage/volles_profil.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_services.hpp"
#include "tests/support/zustand.hpp"

namespace tarvex::storage {
namespace {

namespace pf = tarvex::platform;
using testing::Anzeige;
using testing::Programm;
using testing::Unterschiede;
using testing::Zahlen;

std::string Goldprofil(const std::string& name) { return support::ReadBytes(support::GoldenFolder("ein") / name); }

// A profile made at random from `samen`: every item a window writes, each with a value the
// window can write (the file reader takes each of them).
ProfileRecord Zufallsprofil(uint32_t samen) {
  std::mt19937 z(samen);
  const auto zahl = [&z](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(z); };
  const auto ja = [&zahl](int prozent) { return zahl(1, 100) <= prozent; };
  const auto eines = [&zahl](std::initializer_list<float> werte) {
    return *(werte.begin() + zahl(0, static_cast<int>(werte.size()) - 1));
  };
  ProfileRecord r = *ParseProfile(Goldprofil("neues_profil.ein")).profil;
  r.JahrCode = static_cast<int16_t>(zahl(92, 123));
  r.RechenMonat = static_cast<int16_t>(zahl(1, 12));
  r.MonatText = std::to_string(r.RechenMonat) + "-" + std::to_string(1900 + r.JahrCode);
  r.BruttoMonat = Currency::FromDouble(eines(
      {0, 400, 450, 520, 995, 1300, 2000, 3000, 3500, 4000, 6200, 10440, static_cast<float>(zahl(0, 1500000)) / 100}));
  r.LStKlasse = static_cast<int16_t>(zahl(1, 6));
  r.KfbZahl = static_cast<float>(zahl(0, 6)) / 2;
  r.KiStSatz = eines({0, 8, 9});
  r.KiStKappSatz = eines({0, 0, 3, 3.5f, 4});
  r.LandNeu = static_cast<int16_t>(zahl(0, 1));
  r.LandIndex = static_cast<int16_t>(zahl(0, r.LandNeu != 0 ? 5 : 10));
  if (r.LandNeu == 0 && ja(30)) {
    r.LandIndex = static_cast<int16_t>(eines({3, 9}));  // Bremen, Saarland: a chamber levy
    r.KammerSatz = eines({0.1f, 0.125f, 0.14f, 0.15f, 0.2f});
    if (ja(30)) r.ProfilReserveFeld[0] = Variant(int16_t{500});  // from 500 on
    if (ja(30)) r.ProfilReserveFeld[1] = Variant(int16_t{5});    // at most 5
  }
  r.JahresFreibetrag = ja(20) ? static_cast<float>(zahl(0, 3000)) : 0;
  if (ja(30)) {
    r.VWLBetrag = eines({13, 26, 40, 39.88f, 13.29f});
    r.VWLAGAnteil = ja(50) ? r.VWLBetrag : eines({0, 6.65f, 13.29f < r.VWLBetrag ? 13.29f : 0});
    r.VWLAGzuBrutto = static_cast<int16_t>(zahl(0, 1));
  }
  r.DruckBericht = static_cast<int16_t>(zahl(0, 3));
  r.DruckStil = static_cast<int16_t>(zahl(0, 1));
  r.DruckTitel1 = ja(50) ? "" : ja(50) ? "Einkommensnachweis für Monat 3-2020" : "Meine Überschrift";
  r.DruckTitel2 = ja(50) ? "" : "Zweite Zeile";
  r.Alter64 = static_cast<int16_t>(ja(15) ? 1 : 0);
  r.VersorgBezug = ja(10) ? 500.0f : 0.0f;
  r.SteuerfreiAllg = ja(20) ? eines({50, 100, 250.5f}) : 0;
  if (ja(15)) {
    r.SVBruttoAbwAktiv = 1;
    r.SVBruttoAbw = eines({2500, 3900});
  }
  if (ja(20)) {
    r.DVBeitrag = eines({100, 146, 200});
    r.DVVerzicht = static_cast<int16_t>(zahl(0, 1));
    r.DVNeuesRecht = static_cast<int16_t>(r.JahrCode >= 105 ? zahl(0, 1) : 0);
    r.DVNurSteuerfrei = static_cast<int16_t>(ja(20) ? 1 : 0);
    r.DVBegrenzen = static_cast<int16_t>(zahl(0, 1));
  }
  r.GeldwVorteil = ja(20) ? eines({66, 300}) : 0;
  r.KiStPauschalSatz = eines({4, 5, 5.5f, 6, 6.5f, 7});
  r.KiStPauschalPflicht = static_cast<int16_t>(zahl(0, 1));
  r.PauschalStAN = static_cast<int16_t>(zahl(0, 1));
  r.NettoBeAbzug[0] = ja(20) ? eines({-50, 25}) : 0;
  if (ja(25) && r.JahrCode >= 99) {
    r.BAVArt = static_cast<int16_t>(zahl(1, 4));
    r.NettoBeAbzug[1] = -eines({100, 200, 300});
    r.BAVNurSteuerfrei = static_cast<int16_t>(ja(30) ? 1 : 0);
    r.ZusageAb2005 = static_cast<int16_t>(zahl(0, 1));
  }
  r.PrivKVImmer = static_cast<int16_t>(ja(10) ? 1 : 0);
  if (ja(30)) {
    r.EZBetrag = support::EuroWieGezeigt(eines({1000, 5000, 12603, 24590}));
    if (ja(40)) {
      r.EZModus = 1;
      r.SVTageAnzahl = static_cast<int16_t>(30 * (r.RechenMonat - 1));
      r.SteuerBruttoBisher = static_cast<float>(3000 * (r.RechenMonat - 1));
      r.SVBruttoBisherKV = r.SVBruttoBisherAV = r.SVBruttoBisherRV = r.SteuerBruttoBisher;
    }
  }
  r.KVSatzVorjahr = ja(15) ? 13.0f : 0.0f;
  r.KnappschaftVersichert = static_cast<int16_t>(ja(10) ? 1 : 0);
  r.MiniJobSteuerArt = static_cast<int16_t>(zahl(0, 2));
  r.MiniJobSVArt = static_cast<int16_t>(zahl(0, 5));
  r.MiniJobRVAufstockung = static_cast<int16_t>(ja(30) ? -1 : 0);
  r.MiniJobOptionenAn = static_cast<int16_t>(ja(50) ? -1 : 0);
  r.GleitzoneAn = static_cast<int16_t>(ja(70) ? -1 : 0);
  // The flat wage tax: short-term employment (25) or none besides the direct insurance's.
  if (ja(10)) {
    r.PauschalsteuerSatz = 25;
  } else if (r.DVBeitrag > 0 && r.DVNeuesRecht == 0) {
    r.PauschalsteuerSatz = 20;
  } else {
    r.PauschalsteuerSatz = 0;
  }
  if (r.JahrCode >= 109 && ja(10)) {
    r.PrivKVAktiv = 1;
    r.PrivKVPVBeitrag = 650;
  }
  r.AltersrentenBezug = static_cast<int16_t>(ja(5) ? 1 : 0);
  r.BeitrSatzKVZusatz = r.JahrCode >= 115 ? eines({0, 0.9f, 1.3f, 1.6f}) : 0;
  return r;
}

// Everything a window could change: the bytes a save writes, the figures of the main window,
// the calculation state and the changed flag.
struct Stand {
  std::string bytes;
  Anzeige zahlen;
  std::vector<std::string> zustand;
  int16_t geaendert = 0;
};

// Members of the state that tell what a window last did, not what the profile holds.
bool Vorgang(const std::string& zeile) {
  for (const char* name : {"DruckAktion(", "VorschauDrucken("}) {
    if (zeile.starts_with(name)) return true;
  }
  return false;
}

Stand Aufnehmen(mainwindow::Lohn& lohn) {
  Stand s;
  s.bytes = WriteProfile(ProfilAusZustand(lohn));
  s.zahlen = Zahlen(lohn);
  for (std::string& zeile : support::Zustand(lohn.rs)) {
    if (!Vorgang(zeile)) s.zustand.push_back(std::move(zeile));
  }
  s.geaendert = lohn.rs.Geaendert;
  return s;
}

// A saved profile's items, counted through both lines as the file's items are (line 2's item n
// is 99 + n); a text holds no comma here.
std::vector<std::string> Posten(const std::string& bytes) {
  std::vector<std::string> posten(1);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == ',' || bytes[i] == '\n') {
      posten.emplace_back();
    } else if (bytes[i] != '\r') {
      posten.back() += bytes[i];
    }
  }
  return posten;
}

std::string Postenunterschiede(const std::string& vorher, const std::string& nachher) {
  const std::vector<std::string> a = Posten(vorher), b = Posten(nachher);
  std::string text;
  for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
    const std::string x = i < a.size() ? a[i] : "<fehlt>", y = i < b.size() ? b[i] : "<fehlt>";
    if (x != y) text += "gespeichert, Posten " + std::to_string(i + 1) + ": " + x + " -> " + y + "\n";
  }
  return text;
}

// What differs between two records, empty when nothing does.
std::string Abweichung(const Stand& vorher, const Stand& nachher) {
  std::string text;
  if (vorher.geaendert != nachher.geaendert) {
    text += "Geaendert " + std::to_string(vorher.geaendert) + " -> " + std::to_string(nachher.geaendert) + "\n";
  }
  if (vorher.bytes != nachher.bytes) text += Postenunterschiede(vorher.bytes, nachher.bytes);
  text += Unterschiede(vorher.zahlen, nachher.zahlen);
  text += support::Zustandsunterschiede(vorher.zustand, nachher.zustand);
  return text;
}

// One way a clerk opens a window and leaves it unchanged.
struct Weg {
  const char* name;
  std::function<void(Programm&, const std::filesystem::path&)> gehen;
};

// The settings dialog opened with Strg+K, `im` done while it runs (in any window it opens).
void ImDialog(Programm& p, const std::function<void(pf::Form&)>& im) {
  p.u.forms.whileModal = im;
  p.lohn->mnuKirche_Click();
  p.u.forms.whileModal = nullptr;
}

// The settings dialog left through its close box (the window's frame, or Escape).
void Zumachen(pf::Form& f) { f.Unload(pf::unload::kControlMenu); }

const Weg kWege[] = {
    {"Einstellungen, Schließen",
     [](Programm& p, const std::filesystem::path&) {
       ImDialog(p, [](pf::Form& f) { dynamic_cast<dialogs::Op&>(f).Befehl1.Click(); });
     }},
    {"Einstellungen, Fenster geschlossen", [](Programm& p, const std::filesystem::path&) { ImDialog(p, Zumachen); }},
    {"Einstellungen zum zweiten Mal, Schließen",
     [](Programm& p, const std::filesystem::path&) {
       ImDialog(p, [](pf::Form& f) { dynamic_cast<dialogs::Op&>(f).Befehl1.Click(); });
     }},
    {"Mini-Job-Optionen, Abbrechen",
     [](Programm& p, const std::filesystem::path&) {
       ImDialog(p, [](pf::Form& f) {
         if (auto* op = dynamic_cast<dialogs::Op*>(&f)) {
           op->Befehl2.Click();
           op->Befehl1.Click();
         }
         if (auto* g = dynamic_cast<dialogs::gering*>(&f)) g->Befehl1(0).Click();
       });
     }},
    {"Betriebsrente, Abbrechen",
     [](Programm& p, const std::filesystem::path&) {
       ImDialog(p, [](pf::Form& f) {
         if (auto* op = dynamic_cast<dialogs::Op*>(&f)) {
           for (int i = 0; i <= 3; ++i) {
             if (op->Befehl3(i).enabled) op->Befehl3(i).Click();
           }
           op->Befehl1.Click();
         }
         if (auto* b = dynamic_cast<dialogs::BAV*>(&f)) b->Befehl1(0).Click();
       });
     }},
    {"Export, Abbrechen",
     [](Programm& p, const std::filesystem::path&) {
       p.Im_Fenster<ExportFenster>([&p] { p.lohn->mnuDat_Click(8); }, [](ExportFenster& e) { e.Befehl1(2).Click(); });
     }},
    {"Export, Erzeugen",
     [](Programm& p, const std::filesystem::path& ordner) {
       p.u.doubles.files.answers.push_back((ordner / "export.csv").string());
       p.Im_Fenster<ExportFenster>([&p] { p.lohn->mnuDat_Click(8); }, [](ExportFenster& e) { e.Befehl1(1).Click(); });
       std::filesystem::remove(ordner / "export.csv");
     }},
    {"Drucken, Abbrechen",
     [](Programm& p, const std::filesystem::path&) {
       p.Im_Fenster<printing::Druck>([&p] { p.lohn->mnuDat_Click(5); }, [](printing::Druck& d) { d.Befehl3.Click(); });
     }},
    {"Drucken, Fenster geschlossen",
     [](Programm& p, const std::filesystem::path&) {
       p.Im_Fenster<printing::Druck>([&p] { p.lohn->mnuDat_Click(5); }, Zumachen);
     }},
    {"Drucken, Vorschau",
     [](Programm& p, const std::filesystem::path&) {
       p.u.forms.whileModal = [](pf::Form& f) {
         if (auto* d = dynamic_cast<printing::Druck*>(&f)) d->Command1.Click();
         if (dynamic_cast<printing::Vorform*>(&f) != nullptr) Zumachen(f);
       };
       p.lohn->mnuDat_Click(5);
       p.u.forms.whileModal = nullptr;
     }},
    {"Drucken, Drucken",
     [](Programm& p, const std::filesystem::path&) {
       pf::RecordingPrinter drucker;
       p.u.doubles.printer.Use(drucker);
       p.Im_Fenster<printing::Druck>([&p] { p.lohn->mnuDat_Click(5); }, [](printing::Druck& d) { d.Befehl1.Click(); });
     }},
    {"Stundenlohn, Abbrechen",
     [](Programm& p, const std::filesystem::path&) {
       p.Im_Fenster<hourly::Form4>([&p] { p.lohn->mnuStund_Click(); }, [](hourly::Form4& f) { f.Befehl1(1).Click(); });
     }},
};

TEST(FensterOhneAenderung, AendernNichtsAmProfil) {
  constexpr uint32_t kProfile = 150;
  std::map<std::string, int> faelle;
  std::map<std::string, std::string> beispiel;
  int geoeffnet = 0;
  for (uint32_t samen = 1; samen <= kProfile; ++samen) {
    support::TempFolder ordner;
    const ProfileRecord r = Zufallsprofil(samen);
    const std::string datei = (ordner / "zufall.ein").string();
    support::WriteBytes(datei, WriteProfile(r));
    Programm p(2023, 6);
    p.Oeffnen(datei);
    if (p.lohn->rs.ProfilPfad != datei) continue;  // refused (a combination no window gives)
    ++geoeffnet;
    for (const Weg& w : kWege) {
      const Stand vorher = Aufnehmen(*p.lohn);
      w.gehen(p, ordner.path());
      const std::string abweichung = Abweichung(vorher, Aufnehmen(*p.lohn));
      if (abweichung.empty()) continue;
      ++faelle[w.name];
      if (!beispiel.contains(w.name)) {
        beispiel[w.name] = "Profil " + std::to_string(samen) + ":\n" + abweichung;
      }
    }
  }
  EXPECT_GE(geoeffnet, static_cast<int>(kProfile) * 9 / 10);
  for (const auto& [name, anzahl] : faelle) {
    ADD_FAILURE() << name << ": " << anzahl << " von " << geoeffnet << " Profilen verändert, etwa\n" << beispiel[name];
  }
}

// Saved and opened again, a profile shows the same figures and saves the same bytes: over the
// same random profiles, each opened, saved, and the saved file opened in a fresh program.
TEST(FensterOhneAenderung, GespeichertUndWiederGeoeffnetGleich) {
  constexpr uint32_t kProfile = 80;
  std::map<std::string, int> unterschiede;
  std::string beispiel;
  int gespeichert = 0;
  for (uint32_t samen = 1; samen <= kProfile; ++samen) {
    support::TempFolder ordner;
    const std::string quelle = (ordner / "zufall.ein").string(), datei = (ordner / "gespeichert.ein").string();
    support::WriteBytes(quelle, WriteProfile(Zufallsprofil(samen)));
    Stand vorher;
    {
      Programm p(2023, 6);
      p.Oeffnen(quelle);
      if (p.lohn->rs.ProfilPfad != quelle) continue;
      p.Speichern(datei);
      vorher = Aufnehmen(*p.lohn);
      ++gespeichert;
    }
    Programm p(2023, 6);
    p.Oeffnen(datei);
    Stand nachher = Aufnehmen(*p.lohn);
    nachher.zustand = vorher.zustand;  // the file's path and name differ by design
    nachher.geaendert = vorher.geaendert;
    const std::string abweichung = Abweichung(vorher, nachher);
    if (abweichung.empty()) continue;
    for (size_t anfang = 0; anfang < abweichung.size();) {
      const size_t ende = abweichung.find('\n', anfang);
      const std::string zeile = abweichung.substr(anfang, ende - anfang);
      ++unterschiede[zeile.substr(0, zeile.find_first_of(":("))];
      anfang = ende == std::string::npos ? abweichung.size() : ende + 1;
    }
    if (beispiel.empty()) beispiel = "Profil " + std::to_string(samen) + ":\n" + abweichung;
  }
  EXPECT_GE(gespeichert, static_cast<int>(kProfile) * 9 / 10);
  for (const auto& [was, anzahl] : unterschiede) ADD_FAILURE() << was << ": " << anzahl;
  EXPECT_EQ(beispiel, "");
}

// A profile opened over another is what it is in a freshly started program: over the same
// random profiles, each opened by Strg+O or from the recent files where a profile holding
// statements of every kind and year is open, the same figures, the same state member for member
// and the same bytes when saved at once as in a fresh program.
TEST(FensterOhneAenderung, UeberVollemProfilWieFrisch) {
  constexpr uint32_t kProfile = 80;
  int geoeffnet = 0;
  for (uint32_t samen = 1; samen <= kProfile; ++samen) {
    support::TempFolder ordner;
    const std::string datei = (ordner / "zufall.ein").string();
    support::WriteBytes(datei, WriteProfile(Zufallsprofil(samen)));
    Programm frisch(2023, 6);
    frisch.Oeffnen(datei);
    if (frisch.lohn->rs.ProfilPfad != datei) continue;
    ++geoeffnet;
    const bool zuletzt = samen % 2 == 0;
    Programm ueber(2023, 6, zuletzt ? "[Dateien]\n1=" + datei : "");
    testing::VollesProfil(ueber);
    ueber.lohn->rs.Geaendert = 0;
    if (zuletzt) {
      ueber.lohn->mnuDat_Click(12);
    } else {
      ueber.Oeffnen(datei);
    }
    SCOPED_TRACE("Profil " + std::to_string(samen) + (zuletzt ? ", zuletzt geöffnet" : ", Strg+O"));
    EXPECT_EQ(Unterschiede(Zahlen(*frisch.lohn), Zahlen(*ueber.lohn)), "");
    EXPECT_EQ(testing::Abweichungen(testing::Zustand(frisch.lohn->rs), testing::Zustand(ueber.lohn->rs)), "");
    EXPECT_EQ(
        Postenunterschiede(WriteProfile(ProfilAusZustand(*frisch.lohn)), WriteProfile(ProfilAusZustand(*ueber.lohn))),
        "");
  }
  EXPECT_GE(geoeffnet, static_cast<int>(kProfile) * 9 / 10);
}

// Every statement comes back with its year: over the same random profiles, each opened, taken
// to another year of its currency by the year buttons and back, the same figures, the same
// bytes saved (every statement, among them the previous December's health rate as the file
// held it and no health rate of a year up to 2008 only visited on the way) and the same state
// member for member: a member derived from the year is derived again from the year shown ("ohne
// Soli" and the parked allowance of the constant rate were reset by every year chosen; the
// changed mark is set by the year choice), among them the one-off values typed for the file's
// year, which come back with it, and none kept for the year only visited (entries W and V of
// line 2, item 31).
TEST(FensterOhneAenderung, JahresreiseHinUndZurueck) {
  constexpr uint32_t kProfile = 150;
  int geoeffnet = 0;
  for (uint32_t samen = 1; samen <= kProfile; ++samen) {
    support::TempFolder ordner;
    const std::string datei = (ordner / "zufall.ein").string();
    const ProfileRecord r = Zufallsprofil(samen);
    support::WriteBytes(datei, WriteProfile(r));
    Programm p(2023, 6);
    p.Oeffnen(datei);
    if (p.lohn->rs.ProfilPfad != datei) continue;
    ++geoeffnet;
    const int jahr = 1900 + r.JahrCode;
    // Another year of the same currency: 1992-2001 in DM, 2002-2023 in euros.
    const int anderes =
        jahr <= 2001 ? 1992 + static_cast<int>(samen * 7 % 10) : 2002 + static_cast<int>(samen * 7 % 22);
    SCOPED_TRACE("Profil " + std::to_string(samen) + ", " + std::to_string(jahr) + " -> " + std::to_string(anderes));
    const Stand vorher = Aufnehmen(*p.lohn);
    p.lohn->Option3D1(anderes - 1992).SetValue(true);
    p.lohn->Option3D1(jahr - 1992).SetValue(true);
    Stand nachher = Aufnehmen(*p.lohn);
    EXPECT_EQ(nachher.geaendert, 1);
    nachher.geaendert = vorher.geaendert;
    for (size_t i = 0; i < nachher.zustand.size() && i < vorher.zustand.size(); ++i) {
      if (nachher.zustand[i].starts_with("Geaendert(")) nachher.zustand[i] = vorher.zustand[i];
    }
    EXPECT_EQ(Abweichung(vorher, nachher), "");
  }
  EXPECT_GE(geoeffnet, static_cast<int>(kProfile) * 9 / 10);
}

// The year shows the constant-rate mode and does not switch it: the tax-card allowance the mode
// parked (1.200) stays parked and "ohne Soli" stays as stated, with the same figures, over a
// trip to 2010 and back; with the mode off a cleared "ohne Soli" stays cleared.
TEST(FensterOhneAenderung, KonstanterSatzUeberJahresreise) {
  for (const bool an : {true, false}) {
    SCOPED_TRACE(an ? "Modus an" : "Modus aus");
    Programm p(2023, 6);
    p.Grundlage(2023, 6, 1, 3000);
    p.lohn->rs.JahresFreibetrag = 1200;
    // The mode switched on, or the panels shown with it off.
    if (an) {
      p.lohn->mnuAnfSteu_Click();
    } else {
      p.lohn->Anfangssteuer_umschalten();
    }
    const int16_t ohneSoli = an ? 1 : 0;  // the opposite of what the switch presets
    p.lohn->OhnSol.SetValue(ohneSoli);
    const Anzeige vorher = Zahlen(*p.lohn);
    p.lohn->Option3D1(2010 - 1992).SetValue(true);
    p.lohn->Option3D1(2023 - 1992).SetValue(true);
    EXPECT_EQ(p.lohn->OhnSol.value(), ohneSoli);
    EXPECT_EQ(p.lohn->rs.OhneSoliWert, ohneSoli);
    EXPECT_EQ(p.lohn->rs.JahresFreibetrag, an ? 0.0f : 1200.0f);
    EXPECT_EQ(p.lohn->rs.JahresFreibetragGemerkt, an ? 1200.0f : 0.0f);
    EXPECT_EQ(Unterschiede(vorher, Zahlen(*p.lohn)), "");
  }
}

// The cases the clerk found, each on the window that changed it: a 1997 mini-job's pension
// top-up (the options reset it), a Pensionskasse of 2000 "nur steuerfrei" (the company-pension
// window reset it), a report kind 0 (the print dialog's "Abbrechen" stored 1), an empty first
// title (printing stored the kind's default), the hourly window's defaults (its "Abbrechen"
// wrote its surcharge rates 10, 25, 50, 100 and its title), an untouched previous December's
// rate (the close stored 15,9), the employer's VWL part 13,29 added to the gross (the close
// rewrote "+13,29" as "13,29+"), an employer's VWL part of 40 DM, no step of 13 DM (the close
// took 0 for the typed part, which the box showed) and a typed chamber rate (the close through
// the window's frame put the law's back).
TEST(FensterOhneAenderung, GefundeneFaelle) {
  struct Fall {
    const char* name;
    const char* weg;
    int16_t jahr, monat;
    std::function<void(ProfileRecord&)> aendern;
  };
  const Fall faelle[] = {
      {"Aufstockung 1997", "Mini-Job-Optionen, Abbrechen", 97, 6,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(500);
         r.MiniJobOptionenAn = -1;
         r.MiniJobSVArt = 0;
         r.MiniJobRVAufstockung = -1;
       }},
      {"Pensionskasse 2000 nur steuerfrei", "Betriebsrente, Abbrechen", 100, 6,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(6000);
         r.BAVArt = 3;
         r.NettoBeAbzug[1] = -200;
         r.BAVNurSteuerfrei = 1;
       }},
      {"Berichtsart 0", "Drucken, Abbrechen", 123, 6, [](ProfileRecord& r) { r.DruckBericht = 0; }},
      {"leerer Titel", "Drucken, Drucken", 123, 6, [](ProfileRecord& r) { r.DruckTitel1.clear(); }},
      {"Stundenlohn", "Stundenlohn, Abbrechen", 123, 6, [](ProfileRecord&) {}},
      {"Dezembersatz", "Einstellungen, Schließen", 123, 2,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(4500);
         r.EZBetrag = support::Euro(6000);
         r.KVSatzVorjahr = 0;
       }},
      {"VL zum Brutto", "Einstellungen, Schließen", 123, 6,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(3000);
         r.VWLBetrag = 40;
         r.VWLAGAnteil = 13.29f;
         r.VWLAGzuBrutto = 1;
       }},
      {"VL-Anteil 40 DM von 40 DM 1994", "Einstellungen, Schließen", 94, 6,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(3000);
         r.VWLBetrag = 40;
         r.VWLAGAnteil = 40;
       }},
      {"Kammersatz 0,2", "Einstellungen, Fenster geschlossen", 123, 6,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(4000);
         r.LandIndex = 3;
         r.KammerSatz = 0.2f;
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    support::TempFolder ordner;
    ProfileRecord r = *ParseProfile(Goldprofil("neues_profil.ein")).profil;
    r.JahrCode = f.jahr;
    r.RechenMonat = f.monat;
    r.MonatText = std::to_string(f.monat) + "-" + std::to_string(1900 + f.jahr);
    f.aendern(r);
    const std::string datei = (ordner / "fall.ein").string();
    support::WriteBytes(datei, WriteProfile(r));
    Programm p(2023, 6);
    p.Oeffnen(datei);
    ASSERT_EQ(p.lohn->rs.ProfilPfad, datei);
    const Weg* weg = nullptr;
    for (const Weg& w : kWege) {
      if (std::string(w.name) == f.weg) weg = &w;
    }
    ASSERT_NE(weg, nullptr) << f.weg;
    const Stand vorher = Aufnehmen(*p.lohn);
    weg->gehen(p, ordner.path());
    EXPECT_EQ(Abweichung(vorher, Aufnehmen(*p.lohn)), "");
  }
}

// Bremen 2022, 3.500 €, the chamber rate 0,1 % typed (the law's 0,15 %): 3.500 x 0,1 % = 3,50.
// The export writes the levy the window shows (the record's 20th field, "3,5") and leaves the
// typed rate and the figure as they were (it once loaded the settings dialog on the live state,
// which put 0,15 % back: 5,25).
TEST(FensterOhneAenderung, ExportSchreibtDenGetipptenKammerbeitragUndLaesstIhn) {
  support::TempFolder ordner;
  Programm p(2022, 6);
  p.Grundlage(2022, 6, 1, 3500);
  p.Einstellungen([](dialogs::Op& op) {
    op.Kombi1.SetListIndex(3);
    op.KammBei.SetText("0,1");
  });
  ASSERT_EQ(p.lohn->rs.KammerBeitragMonat, 3.5f);
  const Stand vorher = Aufnehmen(*p.lohn);
  const std::filesystem::path datei = ordner / "bremen.csv";
  p.u.doubles.files.answers.push_back(datei.string());
  p.Im_Fenster<ExportFenster>([&p] { p.lohn->mnuDat_Click(8); }, [](ExportFenster& e) { e.Befehl1(1).Click(); });
  const std::string zeilen = support::ReadBytes(datei);
  const std::string satz = zeilen.substr(zeilen.find("\r\n") + 2);
  size_t anfang = 0;
  for (int feld = 1; feld < 20; ++feld) anfang = satz.find(';', anfang) + 1;
  EXPECT_EQ(satz.substr(anfang, satz.find(';', anfang) - anfang), "\"3,5\"");
  EXPECT_EQ(Abweichung(vorher, Aufnehmen(*p.lohn)), "");
  EXPECT_EQ(p.lohn->rs.KammerSatz, 0.1f);
}

}  // namespace
}  // namespace tarvex::storage
