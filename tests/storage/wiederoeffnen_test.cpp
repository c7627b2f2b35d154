// Profiles saved through the file menu and opened again as the program opens them: a fresh
// program each time (its start, its start values, the settings dialog's derivation), the
// file menu's own writer and reader. Every figure of the main window comes back as it was
// saved, on the first round trip and on the second, which saves the reopened profile again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "dialogs/op.hpp"
#include "hourly/form4.hpp"
#include "hourly/registrieren.hpp"
#include "platform/numeric/currency.hpp"
#include "printing/registrieren.hpp"
#include "storage/formate/profil.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/startumgebung.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::storage {
namespace {

namespace pf = tarvex::platform;
using mainwindow::Lohn;
using mainwindow::testing::Startumgebung;

// What the main window shows, by control: whether it shows, and for every control shown the
// caption of a label or panel, the text of a box, the value of an option, check box or scroll
// bar. The status line, which tells what happened last, and the menus are no figures of the
// profile.
using Anzeige = std::map<std::string, std::string>;

Anzeige Zahlen(Lohn& lohn) {
  Anzeige a;
  for (pf::Control* c : lohn.controls()) {
    const std::string name = c->name() + (c->index() >= 0 ? "(" + std::to_string(c->index()) + ")" : "");
    if (name == "lblStatus" || dynamic_cast<pf::MenuItem*>(c) != nullptr) continue;
    a[name + " sichtbar"] = c->visible ? "ja" : "nein";
    if (!c->visible) continue;
    if (auto* l = dynamic_cast<pf::Label*>(c)) a[name] = l->caption();
    if (auto* p = dynamic_cast<pf::Panel*>(c)) a[name] = p->caption();
    if (auto* t = dynamic_cast<pf::TextBox*>(c)) a[name] = t->text();
    if (auto* k = dynamic_cast<pf::ComboBox*>(c)) a[name] = k->text();
    if (auto* o = dynamic_cast<pf::OptionButton*>(c)) a[name] = o->value() ? "an" : "aus";
    if (auto* k = dynamic_cast<pf::CheckBox*>(c)) a[name] = std::to_string(k->value());
    if (auto* s = dynamic_cast<pf::ScrollBar*>(c)) a[name] = std::to_string(s->value());
  }
  return a;
}

// An amount panel's figure without its currency sign ("609,15  €" is 609,15).
std::string Betrag(const Anzeige& a, const std::string& name) {
  const std::string& text = a.at(name);
  return text.substr(0, text.find(' '));
}

// The controls whose figures differ, with both values.
std::string Unterschiede(const Anzeige& vorher, const Anzeige& nachher) {
  std::string text;
  for (const auto& [name, wert] : vorher) {
    const auto it = nachher.find(name);
    const std::string neu = it == nachher.end() ? "<fehlt>" : it->second;
    if (neu != wert) text += name + ": „" + wert + "“ -> „" + neu + "“\n";
  }
  return text;
}

// The program started in `jahr`-`monat`, with the hourly and print windows registered as the
// program registers them.
struct Programm {
  explicit Programm(int jahr = 2023, int monat = 6) {
    u.doubles.clock.Set(jahr, monat, 15, 9);
    hourly::Registrieren(u.fenster);
    printing::Registrieren(u.fenster);
    lohn = u.Starten();
    EXPECT_NE(lohn, nullptr);
  }
  Startumgebung u;
  Lohn* lohn = nullptr;

  void Speichern(const std::string& pfad) {
    u.doubles.files.answers.push_back(pfad);
    lohn->mnuDat_Click(3);
  }
  void Oeffnen(const std::string& pfad) {
    u.doubles.files.answers.push_back(pfad);
    lohn->mnuDat_Click(1);
  }
  // A modal window of kind `F` opened by `oeffnen`, `bedienen` done on it while it runs.
  template <typename F>
  void Im_Fenster(const std::function<void()>& oeffnen, const std::function<void(F&)>& bedienen) {
    u.forms.whileModal = [&](pf::Form& f) {
      if (auto* fenster = dynamic_cast<F*>(&f)) bedienen(*fenster);
    };
    oeffnen();
    u.forms.whileModal = nullptr;
  }
  // The settings dialog (Strg+K), changed by `einstellen`, closed with "Schließen".
  void Einstellungen(const std::function<void(dialogs::Op&)>& einstellen) {
    Im_Fenster<dialogs::Op>([this] { lohn->mnuKirche_Click(); },
                            [&](dialogs::Op& op) {
                              einstellen(op);
                              op.Befehl1.Click();
                            });
  }
  // The hourly window: row 1 with `stunden` hours at `lohn` and `zuschlag` of them in column
  // `spalte` (percentages 10, 25, 50, 100, 0 as it starts), that column ticked tax-free,
  // "Übernehmen".
  void Stunden(const char* stunden, const char* satz, int spalte, const char* zuschlag, const char* prozent = nullptr) {
    Im_Fenster<hourly::Form4>([this] { lohn->mnuStund_Click(); },
                              [&](hourly::Form4& f) {
                                f.Text1(0).SetText(stunden);
                                f.Text2(0).SetText(satz);
                                if (prozent) f.Prozentfeld(spalte).SetText(prozent);
                                f.Zuschlagfeld(spalte, 0).SetText(zuschlag);
                                f.Freifeld(spalte).SetValue(1);
                                f.Befehl1(0).Click();
                              });
  }
  // Year, month, class and gross as a user sets them in the main window.
  void Grundlage(int jahr, int16_t monat, int16_t klasse, int16_t brutto) {
    lohn->Option3D1(jahr - 1992).SetValue(true);
    lohn->Monatsgeber.SetValue(monat);
    lohn->Steuerklasse(klasse).SetValue(true);
    lohn->GeldEingabe.SetValue(brutto);
  }
};

// Saves the profile that `aufbauen` sets up, opens it in a fresh program, saves it there
// under another name and opens that in a third: both openings show every figure the profile
// was saved with. Returns the figures of the last opening.
Anzeige Rundreise(int jahr, int monat, const std::function<void(Programm&)>& aufbauen) {
  support::TempFolder daten;
  const std::string erste = (daten / "erste.ein").string(), zweite = (daten / "zweite.ein").string();
  Anzeige gespeichert;
  {
    Programm p(jahr, monat);
    aufbauen(p);
    p.Speichern(erste);
    gespeichert = Zahlen(*p.lohn);
  }
  Anzeige geoeffnet;
  {
    Programm p(jahr, monat);
    p.Oeffnen(erste);
    geoeffnet = Zahlen(*p.lohn);
    EXPECT_EQ(Unterschiede(gespeichert, geoeffnet), "") << "first opening";
    p.Speichern(zweite);
  }
  {
    Programm p(jahr, monat);
    p.Oeffnen(zweite);
    geoeffnet = Zahlen(*p.lohn);
    EXPECT_EQ(Unterschiede(gespeichert, geoeffnet), "") << "second opening";
  }
  return geoeffnet;
}

// The same from a file that another program or an older version wrote: the first program
// opens it; its figures come back after a save and an opening, twice.
Anzeige RundreiseAbDatei(const std::string& bytes, int jahr = 2023, int monat = 6) {
  support::TempFolder daten;
  const std::string quelle = (daten / "quelle.ein").string();
  support::WriteBytes(quelle, bytes);
  const std::string erste = (daten / "erste.ein").string(), zweite = (daten / "zweite.ein").string();
  Anzeige geoeffnet;
  {
    Programm p(jahr, monat);
    p.Oeffnen(quelle);
    EXPECT_EQ(p.lohn->rs.ProfilPfad, quelle);
    geoeffnet = Zahlen(*p.lohn);
    p.Speichern(erste);
  }
  for (const std::string& pfad : {erste, zweite}) {
    Programm p(jahr, monat);
    p.Oeffnen(pfad);
    EXPECT_EQ(Unterschiede(geoeffnet, Zahlen(*p.lohn)), "") << pfad;
    if (pfad == erste) p.Speichern(zweite);
  }
  return geoeffnet;
}

std::string Goldprofil(const std::string& name) {
  std::ifstream ein(support::GoldenFolder("ein") / name, std::ios::binary);
  EXPECT_TRUE(ein) << name;
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// A profile of `jahr` and `monat` on the new profile's file, changed by `aendern`.
std::string Profil(int16_t jahr, int16_t monat, const std::function<void(ProfileRecord&)>& aendern) {
  ProfileRecord r = *ParseProfile(Goldprofil("neues_profil.ein")).profil;
  r.JahrCode = jahr;
  r.RechenMonat = monat;
  r.MonatText = std::to_string(monat) + "-" + std::to_string(1900 + jahr);
  aendern(r);
  return WriteProfile(r);
}

// Each older layout, opened (with its notices), saved in the current one and opened again.
TEST(Wiederoeffnen, AeltereFormateGespeichert) {
  for (const char* name : {"alt_59_posten.ein", "alt_80_posten.ein", "alt_89_posten.ein", "alt_89_posten_bav.ein",
                           "dm_2000_einmalzahlung_bav.ein", "kinderlos_2022.ein", "august_2023_zwei_kinder.ein"}) {
    SCOPED_TRACE(name);
    RundreiseAbDatei(Goldprofil(name));
  }
}

// The settings of every tab of the settings dialog, in one profile each: contributions and
// private insurance, one-off payment, church tax, capital-forming payments, pension receipts
// and age relief, benefit in kind and levies, company pension and net items.
TEST(Wiederoeffnen, EinstellungenJedesReiters) {
  struct Fall {
    const char* name;
    int16_t jahr, monat;
    std::function<void(ProfileRecord&)> aendern;
  } const faelle[] = {
      {"SV: privat versichert, Übergangsbereich aus", 123, 6,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(6200);
         r.PrivKVAktiv = 1;
         r.PrivKVPVBeitrag = 650;
         r.GleitzoneAn = 0;
       }},
      {"Einmalzahlung mit genauen Werten", 123, 6,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(3500);
         r.EZBetrag = 2500;
         r.EZModus = 1;
         r.SteuerBruttoBisher = 17500;
         r.EinmalBisher = 0;
         r.SVBruttoBisherKV = r.SVBruttoBisherAV = r.SVBruttoBisherRV = 17500;
         r.SVTageAnzahl = 150;
       }},
      {"Kirche: 8 %, Kappung 3,5 %", 123, 6,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(9000);
         r.KiStSatz = 8;
         r.KiStKappSatz = 3.5f;
         r.LandIndex = 1;  // Bayern
       }},
      {"Vermögenswirksame Leistungen", 113, 3,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(2800);
         r.VWLBetrag = 40;
         r.VWLAGAnteil = 26.59f;
         r.VWLAGzuBrutto = 1;
       }},
      {"Versorgungsbezug, Altersentlastung", 110, 9,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(2400);
         r.VersorgBezug = 900;
         r.Alter64 = 1;
         r.VersorgBeginnIndex = 3;
         r.GeburtsjahrIndex = 5;
       }},
      {"Geldwerter Vorteil, abweichendes SV-Brutto, Umlagen", 123, 6,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(4100);
         r.GeldwVorteil = 320;
         r.SVBruttoAbw = 3900;
         r.SVBruttoAbwAktiv = 1;
         r.SatzBG = Variant(std::string("1,5"));
       }},
      {"BAV: Unterstützungskasse, Nettoabzug", 123, 6,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(5000);
         r.BAVArt = 1;
         r.SteuerfreiBAV = 200;
         r.SVfreiBAV = 200;
         r.NettoBeAbzug[0] = -75;
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    RundreiseAbDatei(Profil(f.jahr, f.monat, f.aendern), 1900 + f.jahr, f.monat);
  }
}

// ---- Short-term employment -------------------------------------------------------------

// A short-term employment (§ 40a Abs. 1 EStG) bears no wage tax of the employee and no
// contribution: the employer owes the flat 25 %, so the payout is the gross. Its box is
// ticked again after each opening, and the file keeps 25 as the flat rate.
TEST(Wiederoeffnen, KurzfristigeBeschaeftigungBleibt) {
  struct Fall {
    const char* name;
    int jahr;
    int16_t monat, klasse, brutto;
    const char* auszahlung;
  } const faelle[] = {
      {"2003", 2003, 6, 1, 1500, "1.500,00"},
      {"2013", 2013, 3, 3, 2000, "2.000,00"},
      {"2023", 2023, 6, 3, 3000, "3.000,00"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Anzeige a = Rundreise(f.jahr, f.monat, [&](Programm& p) {
      p.Grundlage(f.jahr, f.monat, f.klasse, f.brutto);
      p.Einstellungen([](dialogs::Op& op) { op.Kurzfrist.SetValue(1); });
      EXPECT_EQ(p.lohn->rs.KurzfristAktiv, 1);
    });
    EXPECT_EQ(Betrag(a, "Steuern"), "0,00");
    EXPECT_EQ(Betrag(a, "KirchSteuer"), "0,00");
    EXPECT_EQ(Betrag(a, "RentBei"), "0,00");
    EXPECT_EQ(Betrag(a, "NettoE"), f.auszahlung);
  }
}

// The box of the settings dialog is ticked on the reopened profile, and the file holds 25 as
// the flat rate after the second save.
TEST(Wiederoeffnen, KurzfristigeBeschaeftigungTicktIhrenKasten) {
  support::TempFolder daten;
  const std::string pfad = (daten / "kurz.ein").string();
  {
    Programm p;
    p.Grundlage(2023, 6, 3, 3000);
    p.Einstellungen([](dialogs::Op& op) { op.Kurzfrist.SetValue(1); });
    p.Speichern(pfad);
  }
  Programm p;
  p.Oeffnen(pfad);
  EXPECT_EQ(p.lohn->rs.PauschalsteuerSatz, 25);
  int16_t kasten = -1;
  p.Einstellungen([&](dialogs::Op& op) { kasten = op.Kurzfrist.value(); });
  EXPECT_EQ(kasten, 1);
  p.Speichern(pfad);
  std::ifstream ein(pfad, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
  const Profillesung lesung = ParseProfile(bytes);
  ASSERT_TRUE(lesung.profil);
  EXPECT_EQ(lesung.profil->PauschalsteuerSatz, 25);

  // A new profile is no short-term employment: 3.000 in class III in June 2023 bears wage
  // tax again (the flat rate of a new profile is the year's, no longer 25).
  p.lohn->mnuDat_Click(0);
  p.Grundlage(2023, 6, 3, 3000);
  EXPECT_EQ(p.lohn->rs.KurzfristAktiv, 0);
  EXPECT_NE(p.lohn->rs.PauschalsteuerSatz, 25);
  EXPECT_NE(Betrag(Zahlen(*p.lohn), "Steuern"), "0,00");
}

// ---- The hourly take-over's liable part --------------------------------------------------

// The hourly window frees a surcharge of tax on at most 50 €/h from 2004 and of contributions
// on at most 25 €/h from July 2006 (§ 1 Abs. 1 S. 1 Nr. 1 SvEV; before, whatever was
// tax-free). The part of the tax-free amount liable to contributions comes back with it.
TEST(Wiederoeffnen, StundenlohnMitBeitragspflichtigemTeil) {
  struct Fall {
    const char* name;
    int jahr;
    int16_t monat;
    const char *stunden, *satz, *zuschlag;
    float steuerfrei, pflichtig;
    const char *rente, *arbeitslos, *kranken;
  } const faelle[] = {
      // 160 h at 40 €, 20 h at 50 %: gross 6.400 + 40 × 50 % × 20 = 6.800; tax-free
      // 40 × 50 % × 20 = 400; free of contributions 25 × 50 % × 20 = 250, liable 150; SV pay
      // 6.800 - 250 = 6.550: pension 9,3 % = 609,15, unemployment 1,3 % = 85,15, health
      // 7,3 % (the new profile's extra rate is 0) on the health ceiling 4.987,50 = 364,09
      // (364,0875).
      {"Juni 2023, 40 €", 2023, 6, "160", "40", "20", 400, 150, "609,15", "85,15", "364,09"},
      // 160 h at 30 €, 40 h at 50 %: gross 4.800 + 30 × 50 % × 40 = 5.400; tax-free 600;
      // free of contributions 25 × 50 % × 40 = 500, liable 100; SV pay 4.900 (below the
      // health ceiling): health 7,3 % = 357,70, pension 9,3 % = 455,70, unemployment 1,3 % =
      // 63,70.
      {"Juni 2023, 30 €", 2023, 6, "160", "30", "40", 600, 100, "455,70", "63,70", "357,70"},
      // July 2006, 160 h at 30 €, 40 h at 50 %: gross 5.400, tax-free 600, free of
      // contributions 25 × 50 % × 40 = 500, liable 100; SV pay 4.900 (below the pension
      // ceiling 5.250): pension 19,5 % / 2 = 9,75 % = 477,75, unemployment 6,5 % / 2 = 3,25 %
      // = 159,25.
      {"Juli 2006", 2006, 7, "160", "30", "40", 600, 100, "477,75", "159,25", nullptr},
      // May 2006: what is tax-free is free of contributions too: no liable part, nothing
      // stored; SV pay 4.800: pension 468,00, unemployment 156,00.
      {"Mai 2006", 2006, 5, "160", "30", "40", 600, 0, "468,00", "156,00", nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Anzeige a = Rundreise(f.jahr, f.monat, [&](Programm& p) {
      p.Grundlage(f.jahr, f.monat, 1, 0);
      p.Stunden(f.stunden, f.satz, 2, f.zuschlag);
      EXPECT_EQ(p.lohn->rs.SteuerfreiAllg, f.steuerfrei);
      EXPECT_EQ(p.lohn->rs.StdRechnerSVpflichtig, f.pflichtig);
    });
    EXPECT_EQ(Betrag(a, "RentBei"), f.rente);
    EXPECT_EQ(Betrag(a, "ArbeitslosBei"), f.arbeitslos);
    if (f.kranken) {
      EXPECT_EQ(Betrag(a, "KrankBei"), f.kranken);
    }
  }
}

// ---- A church-tax rate chosen, a company-pension kind the year does not offer ----------

// 1997 in Hamburg: the year's rule offers 8 %, but 9 % chosen in the settings dialog is what
// the file holds and what reopens.
TEST(Wiederoeffnen, GewaehlterKirchensteuersatzBleibt) {
  const Anzeige a = Rundreise(1997, 6, [](Programm& p) {
    p.Grundlage(1997, 6, 1, 6000);
    p.Einstellungen([](dialogs::Op& op) {
      op.Kombi1.SetListIndex(4);  // Hamburg
      op.Kirchensteuerpflichtig.SetValue(1);
      op.Neun.SetValue(true);
    });
    EXPECT_EQ(p.lohn->rs.KiStSatz, 9.0f);
  });
  EXPECT_NE(Betrag(a, "KirchSteuer"), "0,00");
}

// A Pensionskasse in 1997, a year that offers no salary conversion into one: the kind goes
// with its flat-taxed part when the file is opened, so every later opening computes alike.
TEST(Wiederoeffnen, BAVArtDieDasJahrNichtKenntGehtMitIhrenZahlen) {
  const std::string bytes = Profil(97, 6, [](ProfileRecord& r) {
    r.BruttoMonat = Currency::FromDouble(14200);
    r.BAVArt = 3;
    r.NettoBeAbzug[1] = -364;
    r.DVNeuesRecht = 0;
    r.ZusageAb2005 = 0;
  });
  RundreiseAbDatei(bytes, 1997, 6);
  Programm p(1997, 6);
  support::TempFolder daten;
  support::WriteBytes(daten / "pk.ein", bytes);
  p.Oeffnen((daten / "pk.ein").string());
  EXPECT_EQ(p.lohn->rs.BAVArt, 0);
  EXPECT_EQ(p.lohn->rs.PKPauschalAnteil, 0.0f);
}

}  // namespace
}  // namespace tarvex::storage
