// Statements the year shown at the save does not use, and rates the program fills, come back
// from the file as the window keeps them: the hourly take-over's liable part and the class IV
// factor saved while a year without them is shown, a church-tax or chamber rate typed equal to
// an older year's fill, and a chamber rate never typed under start settings that change
// between the save and the reopen. Every way of opening gives the figures of the window that
// never saved, in the year of the save and in every year it moves on to.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/tarif/kalender.hpp"
#include "dialogs/op.hpp"
#include "tests/storage/programm.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::storage {
namespace {

using testing::Anzeige;
using testing::Betrag;
using testing::Jahr;
using testing::kWege;
using testing::Name;
using testing::Programm;
using testing::Unterschiede;
using testing::Weg;
using testing::Zahlen;

// What a step must show: panel and figure, or the chamber levy of the month.
struct Zahl {
  const char* panel;
  const char* wert;
};
struct Schritt {
  int jahr;
  std::vector<Zahl> zahlen;
  float kammer = -1;  // the chamber levy of the month, where checked
};

void Zeigt(Programm& p, const Schritt& s) {
  const Anzeige a = Zahlen(*p.lohn);
  for (const Zahl& z : s.zahlen) EXPECT_EQ(Betrag(a, z.panel), z.wert) << z.panel << " in " << s.jahr;
  if (s.kammer >= 0) {
    EXPECT_FLOAT_EQ(p.lohn->rs.KammerBeitragMonat, s.kammer) << "in " << s.jahr;
  }
}

// A profile set up by `aufbauen` in a program of June 2023 on the start settings `iniVorher`,
// saved while `speicherjahr` is shown, then moved through `weiter`; reopened by every way on
// the start settings `iniNachher` and moved the same way, it shows the window's figures at
// every step and those each step names, and its save writes the bytes it read.
struct Rundreise {
  std::function<void(Programm&)> aufbauen;
  int speicherjahr;
  std::vector<Schritt> weiter;
  std::string iniVorher = "", iniNachher = "";
};

void Pruefen(const Rundreise& r) {
  support::TempFolder daten;
  const std::string datei = (daten / "profil.ein").string();
  std::vector<Anzeige> fenster;
  {
    Programm p(2023, 6, r.iniVorher);
    r.aufbauen(p);
    Jahr(p, r.speicherjahr);
    fenster.push_back(Zahlen(*p.lohn));
    p.Speichern(datei);
    for (const Schritt& s : r.weiter) {
      Jahr(p, s.jahr);
      SCOPED_TRACE("window");
      Zeigt(p, s);
      fenster.push_back(Zahlen(*p.lohn));
    }
  }
  const std::string gelesen = support::ReadBytes(datei);
  for (const Weg weg : kWege) {
    SCOPED_TRACE(Name(weg));
    std::unique_ptr<Programm> q = testing::Geoeffnet(datei, weg, 2023, 6, r.iniNachher);
    size_t schritt = 0;
    EXPECT_EQ(Unterschiede(fenster[schritt++], Zahlen(*q->lohn)), "") << "reopened";
    const std::string wieder = (daten / "wieder.ein").string();
    q->Speichern(wieder);
    EXPECT_EQ(support::ReadBytes(wieder), gelesen) << "saved again";
    for (const Schritt& s : r.weiter) {
      Jahr(*q, s.jahr);
      Zeigt(*q, s);
      EXPECT_EQ(Unterschiede(fenster[schritt++], Zahlen(*q->lohn)), "") << "moved to " << s.jahr;
    }
  }
}

void Einstellungen(Programm& p, const std::function<void(dialogs::Op&)>& einstellen) { p.Einstellungen(einstellen); }

// ---- The hourly take-over's liable part, saved in a DM year ---------------------------------

// June 2018, 2.000 €, the hourly window: 20 hours at 40,00 €, 10 of them in the Sunday column
// at 50 %, ticked tax-free, taken over: gross 800 + 10 x 40 x 50 % = 1.000, tax-free 200; free
// of contributions only the supplement on up to 25 € an hour (§ 1 Abs. 1 Nr. 1 SvEV): 10 x 25 x
// 50 % = 125, liable 75 (200 x 15/40). SV pay 1.000 - 200 + 75 = 875, above the zone's 850:
// pension 875 x 9,3 % = 81,375 = 81,38; net 830,45. Saved while 1996 shows it (the tax-free
// pay in DM, 391,17), reopened by every way, back in 2018: the same.
// June 2023: 40 hours at 40 €, 20 on Sunday: gross 2.000, tax-free 400, liable 20 x 15 x 50 % =
// 150, SV pay 1.750 in the zone (520,01 to 2.000): the employee's base 2.000/1.480 x (1.750 -
// 520) = 1.662,16, pension 1.662,16 x 9,3 % = 154,58; net 1.624,80. Saved while 2001 shows it.
TEST(AngabenAndererJahreGespeichert, StundenrechnerPflichtteilInEinemDMJahr) {
  struct Fall {
    const char* name;
    int jahr;
    const char* stunden;
    const char* zuschlag;
    int speicherjahr;
    const char* rente;
    const char* netto;
    double svEntgelt;
  };
  const Fall faelle[] = {
      {"2018, gespeichert 1996", 2018, "20", "10", 1996, "81,38", "830,45", 875.0},
      {"2023, gespeichert 2001", 2023, "40", "20", 2001, "154,58", "1.624,80", 1750.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto aufbauen = [&f](Programm& p) {
      p.Grundlage(f.jahr, 6, 1, 2000);
      p.Stunden(f.stunden, "40", 2, f.zuschlag);
      EXPECT_EQ(p.lohn->SVEntgelt.ToDouble(), f.svEntgelt);
      EXPECT_EQ(Betrag(Zahlen(*p.lohn), "RentBei"), f.rente);
    };
    Pruefen({aufbauen, f.speicherjahr, {{f.jahr, {{"RentBei", f.rente}, {"NettoE", f.netto}}}}});
    // The window's own trip gives the same figures.
    Programm p(2023, 6);
    aufbauen(p);
    Jahr(p, f.speicherjahr);
    Jahr(p, f.jahr);
    EXPECT_EQ(p.lohn->SVEntgelt.ToDouble(), f.svEntgelt);
  }
}

// A tax-free amount typed over the take-over ends its liable part, in a DM year as in a euro
// year: the file saved in 1996 holds no liable part, and 2018 charges 800.
TEST(AngabenAndererJahreGespeichert, StundenrechnerPflichtteilEndetMitEinemAnderenBetrag) {
  const auto aufbauen = [](Programm& p) {
    p.Grundlage(2018, 6, 1, 2000);
    p.Stunden("20", "40", 2, "10");
    Jahr(p, 1996);
    Einstellungen(p, [](dialogs::Op& op) { op.SteuerFrei.SetText("300"); });
  };
  Pruefen({aufbauen, 1996, {{2018, {}}}});
  Programm p(2023, 6);
  aufbauen(p);
  Jahr(p, 2018);
  // 300 DM = 153,39 €: SV pay 1.000 - 153,39 = 846,61, nothing liable.
  EXPECT_EQ(p.lohn->SVEntgelt.ToDouble(), 846.61);
}

// ---- The class IV factor, saved in a year without it -------------------------------------------

// June 2023, class IV, 4.000 €, factor 0,85 typed; saved while 2009 shows it (no factor before
// 2010, the box hidden), reopened, 2020: the wage tax of the factor, 581,50 (the official 2020
// program: 684,16 without it, x 0,85 = 581,536, cut to 581,50 as the annual tax / 12), as the
// window that saved shows it.
TEST(AngabenAndererJahreGespeichert, FaktorInEinemJahrOhneFaktor) {
  const auto aufbauen = [](Programm& p) {
    p.Grundlage(2023, 6, 4, 4000);
    p.lohn->Faktorverf.SetText("0,85");
    p.lohn->Faktorverf_LostFocus();  // the clerk goes on to the next box, which keeps "0,85"
  };
  Pruefen({aufbauen, 2009, {{2020, {{"Steuern", "581,50"}}}, {2023, {}}}});
}

// ---- A typed rate equal to an older year's fill -------------------------------------------------

const auto kLand = [](int16_t index) {
  return [index](dialogs::Op& op) {
    op.NeueLaender.SetValue(0);
    op.Kombi1.SetListIndex(index);
  };
};
constexpr int16_t kBremen = 3, kHamburg = 4;

// Hamburg, June 2023, 3.000 €, class I: 8 % typed in 2023, then 2000 shown and 9 % typed there:
// church tax 1.302,75 DM x 9 % = 117,24 DM. One click on the 2000 button already shown, or a
// trip to 1999 and back, keeps 9 %: 1999 1.327,22 x 9 % = 119,45. The file saved before the
// trip, and the one saved after it, give the same.
TEST(AngabenAndererJahreGespeichert, KirchensteuersatzGleichDerFuellungEinesAelterenJahres) {
  const auto aufbauen = [](Programm& p) {
    p.Grundlage(2023, 6, 1, 3000);
    p.lohn->KVPLUSCmb.SetText("0");
    p.lohn->PVP.SetValue(0);
    Einstellungen(p, [](dialogs::Op& op) {
      kLand(kHamburg)(op);
      op.Kirchensteuerpflichtig.SetValue(1);
      op.Acht.SetValue(true);
    });
    Jahr(p, 2000);
    Einstellungen(p, [](dialogs::Op& op) { op.Neun.SetValue(true); });
    EXPECT_EQ(Betrag(Zahlen(*p.lohn), "KirchSteuer"), "117,24");
  };
  const std::vector<Schritt> reise{{2000, {{"KirchSteuer", "117,24"}}},
                                   {1999, {{"KirchSteuer", "119,45"}}},
                                   {2000, {{"KirchSteuer", "117,24"}}},
                                   {2023, {}}};
  Pruefen({aufbauen, 2000, reise});
  // Saved after the trip.
  const auto mitReise = [&](Programm& p) {
    aufbauen(p);
    for (const Schritt& s : reise) Jahr(p, s.jahr);
  };
  Pruefen({mitReise, 2000, reise});
}

// Bremen, June 2023, 3.000 €: 0,2 % typed in 2023, then 2022 shown and 0,14 % typed there (2023's
// rate, 2022's is 0,15 %): 3.000 x 0,14 % = 4,20 in 2022 after a click on 2022 and a trip to 2023
// (0,14 % stays: 4,20) and back.
TEST(AngabenAndererJahreGespeichert, KammersatzGleichDerFuellungEinesAnderenJahres) {
  const auto aufbauen = [](Programm& p) {
    p.Grundlage(2023, 6, 1, 3000);
    Einstellungen(p, [](dialogs::Op& op) {
      kLand(kBremen)(op);
      op.KammBei.SetText("0,2");
    });
    EXPECT_FLOAT_EQ(p.lohn->rs.KammerBeitragMonat, 6.0f);
    Jahr(p, 2022);
    Einstellungen(p, [](dialogs::Op& op) { op.KammBei.SetText("0,14"); });
  };
  Pruefen({aufbauen, 2022, {{2022, {}, 4.2f}, {2023, {}, 4.2f}, {2022, {}, 4.2f}, {2010, {}, 4.2f}}});
}

// ---- A rate never typed -------------------------------------------------------------------------

// Bremen, 3.000 €, no chamber rate typed, start settings without a chamber rate at the save and
// with 0,2 % at the reopen: the rate follows the state's rates after the reopen as before it,
// 2022 0,15 % = 4,50, 2023 0,14 % = 4,20, whichever year was shown at the save.
TEST(AngabenAndererJahreGespeichert, NieGetippterKammersatzFolgtDenJahren) {
  const auto aufbauen = [](Programm& p) {
    p.Grundlage(2023, 6, 1, 3000);
    Einstellungen(p, kLand(kBremen));
  };
  const std::string mitSatz = "[Kammerbeitrag]\nProzent=0,2\n";
  for (const int speicherjahr : {2023, 2022}) {
    SCOPED_TRACE(speicherjahr);
    Pruefen({aufbauen, speicherjahr, {{2022, {}, 4.5f}, {2023, {}, 4.2f}, {2021, {}, 4.5f}}, "", mitSatz});
  }
  // The start settings' rate fills a new profile's rate, one rate for every year; saved and
  // reopened without it, the rate is still that fill: 0,2 % = 6,00 in 2022 and 2023.
  for (const int speicherjahr : {2023, 2022}) {
    SCOPED_TRACE(speicherjahr);
    Pruefen({aufbauen, speicherjahr, {{2022, {}, 6.0f}, {2023, {}, 6.0f}}, mitSatz, ""});
  }
}

}  // namespace
}  // namespace tarvex::storage
