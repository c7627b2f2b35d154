// The computation copy against the main window: every golden profile recomputes on the copy
// to the window's own figures, the copy's inputs have the window's state effects, and
// computing on the copy leaves the window, its state and its changed flag as they were.
#include "core/rechnung/rechenkopie.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/tarif/rechenstand_felder.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/check_box.hpp"
#include "platform/forms/combo_box.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/panel.hpp"
#include "platform/forms/scroll_bar.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/numeric/number_format.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/profil_am_hauptfenster.hpp"
#include "tests/support/scripted_dialogs.hpp"
#include "tests/support/zustand.hpp"
#include "tools/rechnen/profil_rechner.hpp"

namespace tarvex::core {
namespace {

namespace pf = tarvex::platform;

using support::Zustand;

// How much of a window a picture takes: everything; what the computation keeps (without
// the places of the controls, which the tax-class frame lays out by year, the back colours of
// the colour scheme and the status-line hint); or what the window shows as figures and texts
// (without, further, the colour scheme in the state, the fore colours and the hints, which
// the main window's design and colour scheme give and a copy of a window just built leaves
// as the computation part has them).
enum class Umfang { alles, rechnung, gezeigt };

// What a control shows and holds, as one line.
std::string Bild(const pf::Control& c, Umfang umfang = Umfang::alles) {
  const bool mitLage = umfang == Umfang::alles;
  std::ostringstream z;
  z << c.name();
  if (mitLage) z << " " << c.left << "," << c.top << "," << c.width << "," << c.height;
  z << " v" << c.visible << " e" << c.enabled;
  if (umfang != Umfang::gezeigt) z << " f" << c.foreColour << " u" << c.font.underline << " [" << c.hint << "]";
  if (mitLage) z << " b" << c.backColour;
  if (const auto* p = dynamic_cast<const pf::Panel*>(&c)) z << " " << p->caption() << " %" << p->floodPercent;
  if (const auto* l = dynamic_cast<const pf::Label*>(&c)) z << " " << l->caption();
  if (const auto* s = dynamic_cast<const pf::ScrollBar*>(&c)) z << " =" << s->value();
  if (const auto* o = dynamic_cast<const pf::OptionButton*>(&c)) z << " " << o->caption << " =" << o->value();
  if (const auto* k = dynamic_cast<const pf::CheckBox*>(&c)) z << " " << k->caption << " =" << k->value();
  if (const auto* t = dynamic_cast<const pf::TextBox*>(&c)) z << " " << t->text();
  if (const auto* b = dynamic_cast<const pf::ComboBox*>(&c)) z << " " << b->text() << " #" << b->listIndex();
  if (const auto* m = dynamic_cast<const pf::MenuItem*>(&c)) z << " " << m->caption << " c" << m->checked;
  return z.str();
}

std::vector<std::string> Bilder(const std::vector<const pf::Control*>& steuerelemente, Umfang umfang = Umfang::alles) {
  std::vector<std::string> zeilen;
  for (const pf::Control* c : steuerelemente) zeilen.push_back(Bild(*c, umfang));
  return zeilen;
}

// The state, the computation part's controls and the program's result lines of a window.
struct Rechenbild {
  std::vector<std::string> zustand, steuerelemente, ergebnis;
};

Rechenbild Aufnahme(Rechenstand& rs, const LohnBasis& lohn, Umfang umfang = Umfang::alles) {
  std::vector<const pf::Control*> steuerelemente = lohn.Steuerelemente();
  if (umfang != Umfang::alles) std::erase(steuerelemente, &lohn.lblStatus);
  Rechenbild b{Zustand(rs), Bilder(steuerelemente, umfang), {}};
  if (umfang == Umfang::gezeigt) {
    std::erase_if(b.zustand, [](const std::string& zeile) { return zeile.starts_with("FarbTabelle("); });
  }
  for (const auto& [name, wert] : rechnen::Ergebnis(lohn, rs).werte) b.ergebnis.push_back(name + "=" + wert);
  return b;
}

// The lines of `ist` that differ from `soll`, for a readable failure.
std::string Unterschiede(const std::vector<std::string>& soll, const std::vector<std::string>& ist) {
  std::string d;
  for (size_t i = 0; i < std::max(soll.size(), ist.size()); ++i) {
    const std::string a = i < soll.size() ? soll[i] : "<fehlt>";
    const std::string b = i < ist.size() ? ist[i] : "<fehlt>";
    if (a != b) d += "- " + a + "\n+ " + b + "\n";
  }
  return d;
}

void Vergleichen(const Rechenbild& soll, const Rechenbild& ist) {
  EXPECT_EQ(soll.ergebnis, ist.ergebnis) << Unterschiede(soll.ergebnis, ist.ergebnis);
  EXPECT_EQ(soll.zustand, ist.zustand) << Unterschiede(soll.zustand, ist.zustand);
  EXPECT_EQ(soll.steuerelemente, ist.steuerelemente) << Unterschiede(soll.steuerelemente, ist.steuerelemente);
}

std::vector<std::string> Profile() { return support::GoldenCases(support::GoldenFolder("profiles"), ".profil"); }

// Computes a golden profile on the main window through the golden-profile program's engine
// and hands the computed window to `pruefen`.
void MitProfil(const std::string& name, const std::function<void(mainwindow::Lohn&)>& pruefen,
               platform::InputService* eingaben = nullptr) {
  std::ifstream ein(support::GoldenFolder("profiles") / (name + ".profil"));
  std::ostringstream aus, fehler;
  support::ProfilrechnerAmHauptfenster rechner;
  rechner.eingaben = eingaben;
  int gerechnet = 0;
  rechner.nachBerechnung = [&](mainwindow::Lohn& lohn) {
    ++gerechnet;
    pruefen(lohn);
  };
  EXPECT_EQ(rechner.Verarbeiten(ein, name, aus, fehler, false), 0) << fehler.str();
  EXPECT_GT(gerechnet, 0);
}

class RechenkopieProfil : public ::testing::TestWithParam<std::string> {};

TEST_P(RechenkopieProfil, RechnetWieDasHauptfenster) {
  MitProfil(GetParam(), [](mainwindow::Lohn& lohn) {
    const Rechenbild fenster = Aufnahme(lohn.rs, lohn);
    Rechenkopie kopie(lohn.rs, lohn, lohn.Warnfarbe());
    // Taken over as it stands, then recomputed: the same figures, state and controls.
    Vergleichen(fenster, Aufnahme(kopie.rs, kopie.lohn));
    kopie.Neuberechnen();
    Vergleichen(fenster, Aufnahme(kopie.rs, kopie.lohn));
  });
}

// The same inputs on the window (through its controls and its gross box) and on the copy
// (through its functions) leave the same state, controls and figures: the copy keeps the
// state effects of the window's handlers.
TEST_P(RechenkopieProfil, EingabenWirkenWieImHauptfenster) {
  struct Schritt {
    const char* name;
    std::function<void(mainwindow::Lohn&)> fenster;
    std::function<void(Rechenkopie&)> kopie;
  };
  pf::ScriptedInputs antworten;
  const auto bruttoBox = [&antworten](const char* text) {
    return [text, &antworten](mainwindow::Lohn& l) {
      antworten.answers.push_back({text, false});
      l.Brutto_abfragen(pf::kLeftButton);
    };
  };
  const std::vector<Schritt> schritte{
      {"Brutto über die Regler", bruttoBox("2345,67"), [](Rechenkopie& k) { k.BruttoSetzen(2345.67); }},
      {"Brutto über den Reglern", bruttoBox("45678,9"), [](Rechenkopie& k) { k.BruttoSetzen(45678.9); }},
      {"Brutto am Reglerende", bruttoBox("30000,99"), [](Rechenkopie& k) { k.BruttoSetzen(30000.99); }},
      {"Klasse III", [](mainwindow::Lohn& l) { l.Steuerklasse(3).SetValue(true); },
       [](Rechenkopie& k) { k.SteuerklasseSetzen(3); }},
      {"Klasse V", [](mainwindow::Lohn& l) { l.Steuerklasse(5).SetValue(true); },
       [](Rechenkopie& k) { k.SteuerklasseSetzen(5); }},
      {"Jahr 1995", [](mainwindow::Lohn& l) { l.Option3D1(95 - 92).SetValue(true); },
       [](Rechenkopie& k) { k.JahrSetzen(95); }},
      {"Jahr 2001", [](mainwindow::Lohn& l) { l.Option3D1(101 - 92).SetValue(true); },
       [](Rechenkopie& k) { k.JahrSetzen(101); }},
      {"Jahr 2010", [](mainwindow::Lohn& l) { l.Option3D1(110 - 92).SetValue(true); },
       [](Rechenkopie& k) { k.JahrSetzen(110); }},
      {"Jahr 2023", [](mainwindow::Lohn& l) { l.Option3D1(123 - 92).SetValue(true); },
       [](Rechenkopie& k) { k.JahrSetzen(123); }},
      {"Juli", [](mainwindow::Lohn& l) { l.Monatsgeber.SetValue(7); }, [](Rechenkopie& k) { k.MonatSetzen(7); }},
      {"Dezember", [](mainwindow::Lohn& l) { l.Monatsgeber.SetValue(12); }, [](Rechenkopie& k) { k.MonatSetzen(12); }},
  };
  MitProfil(
      GetParam(),
      [&](mainwindow::Lohn& lohn) {
        Rechenkopie kopie(lohn.rs, lohn, lohn.Warnfarbe());
        for (const Schritt& s : schritte) {
          SCOPED_TRACE(s.name);
          s.fenster(lohn);
          s.kopie(kopie);
          Vergleichen(Aufnahme(lohn.rs, lohn, Umfang::rechnung), Aufnahme(kopie.rs, kopie.lohn, Umfang::rechnung));
        }
      },
      &antworten);
}

// Without panel texts the copy computes the same figures: the state and every value the
// window keeps are those of a copy that writes its panels, after each of the same inputs.
TEST_P(RechenkopieProfil, OhneTafeltexteDieselbenZahlen) {
  // The panels and link fields the fast mode leaves; the one-off panels stay, being read back.
  const std::vector<std::string> ohneText{"VorteilsGeld",
                                          "Steuern",
                                          "SoliBei",
                                          "KirchSteuer",
                                          "PauschAnz",
                                          "KrankBei",
                                          "RentBei",
                                          "ArbeitslosBei",
                                          "PflegeBei",
                                          "VermLeistu",
                                          "SonstigZuegli",
                                          "NettoE",
                                          "NettoP",
                                          "VL",
                                          "Prozent",
                                          "AlterWert",
                                          "SonstFreiBetrag",
                                          "Kinderfreibetraege",
                                          "Vorsorgepauschale",
                                          "Sonderausgaben",
                                          "Werbungskosten",
                                          "Haushaltsfreibetrag",
                                          "Grundfreibetrag",
                                          "SummeFreibetraege",
                                          "SteuernDDE",
                                          "DDESoli",
                                          "DDEKi"};
  const auto zahlen = [&](Rechenkopie& k) {
    std::vector<std::string> z = Zustand(k.rs);
    for (const auto& [name, wert] : rechnen::Ergebnis(k.lohn, k.rs).werte) {
      if (std::find(ohneText.begin(), ohneText.end(), name) == ohneText.end()) z.push_back(name + "=" + wert);
    }
    return z;
  };
  const std::vector<std::function<void(Rechenkopie&)>> schritte{
      [](Rechenkopie& k) { k.Neuberechnen(); },        [](Rechenkopie& k) { k.BruttoSetzen(2345.67); },
      [](Rechenkopie& k) { k.BruttoSetzen(45678.9); }, [](Rechenkopie& k) { k.SteuerklasseSetzen(3); },
      [](Rechenkopie& k) { k.JahrSetzen(101); },       [](Rechenkopie& k) { k.JahrSetzen(123); },
      [](Rechenkopie& k) { k.MonatSetzen(7); },        [](Rechenkopie& k) { k.SteuerklasseSetzen(6); }};
  MitProfil(GetParam(), [&](mainwindow::Lohn& lohn) {
    Rechenkopie mit(lohn.rs, lohn, lohn.Warnfarbe());
    Rechenkopie ohne(lohn.rs, lohn, lohn.Warnfarbe());
    ohne.TafeltexteSetzen(false);
    for (size_t i = 0; i < schritte.size(); ++i) {
      SCOPED_TRACE(i);
      schritte[i](mit);
      schritte[i](ohne);
      const std::vector<std::string> soll = zahlen(mit), ist = zahlen(ohne);
      ASSERT_EQ(soll, ist) << Unterschiede(soll, ist);
    }
  });
}

// tarvex-rechnen computes on a copy of a window just built; keeps a picture of each
// computed copy.
class AufnehmenderRechner : public rechnen::Profilrechner {
 public:
  Rechenbild bild;

 protected:
  void Berechnet(rechnen::Rechenplatz& platz) override {
    bild = Aufnahme(platz.Stand(), platz.Fenster(), Umfang::gezeigt);
  }
};

std::string Ausgabe(rechnen::Profilrechner& rechner, const std::string& name, bool csv) {
  std::ifstream ein(support::GoldenFolder("profiles") / (name + ".profil"), std::ios::binary);
  std::ostringstream aus, fehler;
  EXPECT_EQ(rechner.Verarbeiten(ein, name, aus, fehler, csv), 0) << fehler.str();
  return aus.str();
}

// The program without the main window prints, byte for byte, what it printed when it
// computed on a main window, as lines and as CSV, and leaves its copy in the state and with
// the controls (shown or hidden, captions, texts, values) the window is left with.
TEST_P(RechenkopieProfil, ProgrammRechnetWieAufDemHauptfenster) {
  AufnehmenderRechner programm;
  support::ProfilrechnerAmHauptfenster amFenster;
  Rechenbild fenster;
  amFenster.nachBerechnung = [&fenster](mainwindow::Lohn& lohn) { fenster = Aufnahme(lohn.rs, lohn, Umfang::gezeigt); };
  for (const bool csv : {false, true}) {
    SCOPED_TRACE(csv ? "CSV" : "Zeilen");
    EXPECT_EQ(Ausgabe(programm, GetParam(), csv), Ausgabe(amFenster, GetParam(), csv));
  }
  Vergleichen(fenster, programm.bild);
}

// What the program prints for a profile's lines when it computes on a main window and on its
// own copy; `fenster` takes the picture of the main window when given.
struct Ausgaben {
  std::string fenster, programm;
};

Ausgaben BeideRechnen(const std::string& profil, const std::string& name, AufnehmenderRechner& programm,
                      Rechenbild* fenster) {
  support::ProfilrechnerAmHauptfenster amFenster;
  if (fenster) {
    amFenster.nachBerechnung = [fenster](mainwindow::Lohn& lohn) {
      *fenster = Aufnahme(lohn.rs, lohn, Umfang::gezeigt);
    };
  }
  std::string ausgaben[2];
  rechnen::Profilrechner* rechner[2] = {&amFenster, &programm};
  for (int i = 0; i < 2; ++i) {
    std::istringstream ein(profil);
    std::ostringstream aus, fehler;
    EXPECT_EQ(rechner[i]->Verarbeiten(ein, name, aus, fehler, false), 0) << fehler.str();
    ausgaben[i] = aus.str();
  }
  return {ausgaben[0], ausgaben[1]};
}

// The inputs a profile may set that no golden profile sets, or sets only with a valid
// value, take effect, wait or are refused on the copy as on the main window: the same
// figures and the same messages, in the same order.
TEST(Rechenkopie, ProgrammNimmtEingabenWieDasHauptfenster) {
  struct Case {
    const char* name;
    const char* zeilen;
  };
  const Case cases[] = {
      {"extra rate", "KVPLUSCmb=1,7\n"},
      {"extra rate above 3 %", "KVPLUSCmb=1,2\nKVPLUSCmb=3,5\n"},
      {"extra rate no number", "KVPLUSCmb=1,2\nKVPLUSCmb=x\n"},
      {"extra rate unfinished", "KVPLUSCmb=,\n"},
      {"care children", "RechenMonat=7\nPflegeKinderCmb=3\n"},
      {"care children above five", "RechenMonat=7\nPflegeKinderCmb=8\n"},
      {"care children no number", "RechenMonat=7\nPflegeKinderCmb=2\nPflegeKinderCmb=zwei\n"},
      {"factor", "Steuerklasse(4)=1\nFaktorverf=0,875\n"},
      {"factor above 1", "Steuerklasse(4)=1\nFaktorverf=1,5\n"},
      {"factor no number", "Steuerklasse(4)=1\nFaktorverf=0,9\nFaktorverf=x\n"},
      {"more children", "MehrKind=5,7\n"},
      {"more children above 99.5", "MehrKind=100\n"},
      {"more children no number", "MehrKind=viele\n"},
      {"more children option", "Kinder(9)=1\n"},
      {"special table", "VorPausch(1)=1\n"},
      {"general table again", "VorPausch(1)=1\nVorPausch(0)=1\n"},
      {"ID and comment", "ID=4711\nKommentar=Probe\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string profil = std::string("GeldEingabe=3456\n") + c.zeilen;
    AufnehmenderRechner programm;
    Rechenbild fenster;
    const Ausgaben ausgaben = BeideRechnen(profil, c.name, programm, &fenster);
    EXPECT_EQ(ausgaben.fenster, ausgaben.programm);
    Vergleichen(fenster, programm.bild);
  }
}

// A company pension given only by its inputs: the program derives every vehicle's parts as
// the main window does, and a stored split (a profile's derived items) changes nothing. January
// 2023, 4.000: a Pensionskasse of 300 is tax-free and 292 of it free of contributions (4 % of
// 7.300): pension 3.708 x 9,3 % = 344,844; a § 3 Nr. 63 premium of 400 by waiver the same 292;
// a working-time account of 300 wholly free: 3.700 x 9,3 % = 344,10.
TEST(Rechenkopie, ProgrammLeitetDieBetriebsrenteAusDenEingabenAb) {
  struct Case {
    const char* name;
    const char* zeilen;
    const char* rv;
  };
  const Case cases[] = {
      {"Pensionskasse", "BAVArt=3\nNettoBeAbzug(1)=-300\n", "344.84"},
      {"Pensionskasse with a stored split", "BAVArt=3\nNettoBeAbzug(1)=-300\nSteuerfreiBAV=50\nSVfreiBAV=300\n",
       "344.84"},
      {"direct insurance", "DVNeuesRecht=1\nDVVerzicht=1\nDVBeitrag=400\nDVNurSteuerfrei=1\n", "344.84"},
      {"direct insurance with a stored split", "DVNeuesRecht=1\nDVVerzicht=1\nDVBeitrag=400\nSteuerfreiDV=0\n",
       "344.84"},
      {"working-time account", "BAVArt=2\nNettoBeAbzug(1)=-300\n", "344.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string profil = std::string("GeldEingabe=4000\n") + c.zeilen;
    AufnehmenderRechner programm;
    const Ausgaben ausgaben = BeideRechnen(profil, c.name, programm, nullptr);
    EXPECT_EQ(ausgaben.fenster, ausgaben.programm);
    EXPECT_NE(ausgaben.programm.find(std::string("\nANBeitragRV=") + c.rv + "\n"), std::string::npos)
        << ausgaben.programm;
  }
}

INSTANTIATE_TEST_SUITE_P(Goldene, RechenkopieProfil, ::testing::ValuesIn(Profile()),
                         [](const auto& info) { return info.param; });

// Computing on the copy with another gross, class, year and month leaves the main window
// untouched: its state, every control, its caption and its changed flag equal a snapshot
// taken before, and no control of it told the renderer of a change.
TEST(Rechenkopie, LaesstDasHauptfensterUnberuehrt) {
  MitProfil("2023_klasse1_nrw", [](mainwindow::Lohn& lohn) {
    std::vector<const pf::Control*> alle(lohn.controls().begin(), lohn.controls().end());
    const std::vector<std::string> zustand = Zustand(lohn.rs);
    const std::vector<std::string> bilder = Bilder(alle);
    const std::string titel = lohn.caption();
    const int16_t geaendert = lohn.rs.Geaendert;
    int meldungen = 0;
    for (pf::Control* c : lohn.controls()) c->changed = [&meldungen](const pf::Control&) { ++meldungen; };
    lohn.changed = [&meldungen] { ++meldungen; };

    Rechenkopie kopie(lohn.rs, lohn, lohn.Warnfarbe());
    kopie.rs.Geaendert = 0;
    kopie.BruttoSetzen(4321.09);
    kopie.SteuerklasseSetzen(3);
    kopie.JahrSetzen(110);
    kopie.MonatSetzen(7);
    kopie.BruttoSetzen(31234.5);

    EXPECT_EQ(meldungen, 0);
    EXPECT_EQ(Zustand(lohn.rs), zustand) << Unterschiede(zustand, Zustand(lohn.rs));
    EXPECT_EQ(Bilder(alle), bilder) << Unterschiede(bilder, Bilder(alle));
    EXPECT_EQ(lohn.caption(), titel);
    EXPECT_EQ(lohn.rs.Geaendert, geaendert);
    // The copy did compute: its own profile changed, in 2010, class III, above the bars.
    EXPECT_EQ(kopie.rs.Geaendert, 1);
    EXPECT_EQ(kopie.rs.JahrCode, 110);
    EXPECT_EQ(kopie.rs.LStKlasse, 3);
    EXPECT_EQ(kopie.lohn.BruttoEinkommen.caption(), "31.234,50  €");
    EXPECT_NE(kopie.lohn.NettoE.caption(), lohn.NettoE.caption());
  });
}

}  // namespace
}  // namespace tarvex::core
