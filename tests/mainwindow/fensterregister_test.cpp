// The window registry: a command nobody registered shows its notice; a registered one opens
// its window, which is how a window of a later layer joins the program without an edit of
// the main window; the main window reaches the settings dialog and every secondary window
// through it.
#include "mainwindow/fensterregister.hpp"

#include <gtest/gtest.h>

#include "core/rechnung/symbolknoepfe.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

// The main window over the 2023 base profile, its commands served by `fenster`.
struct MitRegister {
  platform::TestServices dienste;
  core::Rechenstand rs;
  Lohn lohn;
  explicit MitRegister(const Fensterregister& fenster = Fensterregister::Leer()) : lohn(rs, dienste.services, fenster) {
    core::Grundprofil(rs, lohn, 123, 1, 14.6f);
  }
};

TEST(Fensterregister, JedesFehlendeFensterMeldetSichMitSeinemNamen) {
  struct Fall {
    Aufruf aufruf;
    int16_t index;
    const char* titel;
  };
  const Fall faelle[] = {
      {Aufruf::mnuDat_Click, 0, "Neu"},
      {Aufruf::mnuDat_Click, 1, "Öffnen"},
      {Aufruf::mnuDat_Click, 2, "Speichern"},
      {Aufruf::mnuDat_Click, 3, "Speichern unter"},
      {Aufruf::mnuDat_Click, 5, "Drucken"},
      {Aufruf::mnuDat_Click, 6, "Drucker wählen"},
      {Aufruf::mnuDat_Click, 8, "Export"},
      {Aufruf::mnuDat_Click, 10, "Beenden"},
      {Aufruf::mnuDat_Click, 14, "Gemerkte Datei öffnen"},
      {Aufruf::paar, 0, "Steuerklassenwahl"},
      {Aufruf::Form4, 0, "Stundenlohnrechner"},
      {Aufruf::Form2, 0, "Info"},
      {Aufruf::FAQForm, 0, "FAQ - Häufige Fragen"},
      {Aufruf::TabSchau, 0, "Lohnsteuertabellen"},
      {Aufruf::Form8, 0, "Speicherorte festlegen"},
      {Aufruf::Form333, 0, "Update-Bestellung"},
      {Aufruf::mnuStaffel_Click, 0, "Staffelberechnung Altersvorsorge"},
      {Aufruf::mnuvornach_Click, 0, "Vorher/Nachher Altersvorsorge"},
      {Aufruf::mnualterver_Click, 0, "Vergleich Altersvorsorge (brutto)"},
      {Aufruf::Hochrech_nackig, 0, "Vergleich Altersvorsorge (netto)"},
      {Aufruf::mnuerhoh_Click, 0, "Lohnerhöhungen"},
      {Aufruf::mnuLebensAZ_Click, 0, "Vergleich LAZ-Konto (brutto)"},
      {Aufruf::mnuLAZnetto_Click, 0, "Vergleich LAZ-Konto (gesamt)"},
      {Aufruf::mnuukasse_Click, 0, "Hochrechnung AN-fin. U-Kasse"},
      {Aufruf::mnuukasse_Click, 1, "Hochrechnung LAZ-Konto"},
      {Aufruf::mnuUmwid_Click, 0, "VWL in U-Kasse"},
      {Aufruf::mnuUmwid_Click, 3, "VWL in DV §3 Nr. 63"},
      {Aufruf::Historiensicht, 0, "Statistik 1992-2007"},
      {Aufruf::Op_zeigen, 0, "Einstellungen"},
  };
  MitRegister m;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(Aufrufname(f.aufruf));
    m.dienste.messages.shown.clear();
    m.lohn.Aufrufen(f.aufruf, f.index);
    const auto& gezeigt = m.dienste.messages.shown;
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0].prompt, "Diese Funktion ist in dieser Ausgabe noch nicht enthalten.");
    EXPECT_EQ(gezeigt[0].title, f.titel);
    EXPECT_EQ(gezeigt[0].style, platform::msg::kInformation);
  }
}

TEST(Fensterregister, DasHauptfensterMeldetFehlendeFensterOhneRegistrierung) {
  MitRegister m;
  m.lohn.Knopf_druecken(core::kKnopfLohnsteuertabellen);
  m.lohn.Knopf_druecken(core::kKnopfSozialversicherung);
  const auto& gezeigt = m.dienste.messages.shown;
  ASSERT_EQ(gezeigt.size(), 2u);
  EXPECT_EQ(gezeigt[0].title, "Lohnsteuertabellen");
  EXPECT_EQ(gezeigt[1].prompt, kFunktionFehlt);
  EXPECT_EQ(gezeigt[1].title, "Einstellungen");
  EXPECT_FALSE(m.lohn.Button(core::kKnopfLohnsteuertabellen).value());
  EXPECT_FALSE(m.lohn.Button(core::kKnopfSozialversicherung).value());
}

TEST(Fensterregister, DieBerechnungOeffnetDieEinstellungenUeberDasHauptfenster) {
  // The computation asks the window for the settings dialog on a tab (the year choice does);
  // it reaches the same door as the toolbar, without a caption of its own.
  testing::Hauptfenster h;
  h.lohn.Einstellungen_zeigen(1);
  EXPECT_EQ(h.neben.calls, (std::vector<std::string>{"Op_zeigen(1, )"}));
}

// A window of a later layer, as a test builds one: it shows the caption it was called with
// and writes the index it got into the calculation state before it closes.
class Testfenster : public platform::Form {
 public:
  explicit Testfenster(Lohn& lohn) : platform::Form("Testfenster"), lohn_(lohn) {}
  void Zeigen(const Aufrufdaten& daten) {
    SetCaption(daten.caption);
    lohn_.dienste.forms.ShowModal(*this);
    lohn_.rs.VWLBetrag = daten.index;
    lohn_.dienste.forms.Unload(*this);
  }

 private:
  Lohn& lohn_;
};

// The registration function a folder of later windows would have.
void TestfensterRegistrieren(Fensterregister& fenster) {
  fenster.Anmelden(Aufruf::TabSchau, [](Lohn& lohn, const Aufrufdaten& daten) {
    Testfenster t(lohn);
    t.Zeigen(daten);
  });
  fenster.Anmelden(Aufruf::Op_zeigen, [](Lohn& lohn, const Aufrufdaten& daten) {
    Testfenster t(lohn);
    t.Zeigen(daten);
  });
}

TEST(Fensterregister, EinRegistriertesFensterOeffnetSichUeberSeinenBefehl) {
  // The wage-tax tables' button opens the registered window; the settings dialog opens on
  // the caller's tab with its caption and the recomputation follows; a command nobody
  // registered (the hourly wages) still shows its notice.
  Fensterregister fenster;
  TestfensterRegistrieren(fenster);
  MitRegister m(fenster);
  std::vector<std::string> titel;
  m.dienste.forms.whileModal = [&titel](platform::Form& f) { titel.push_back(f.caption()); };

  m.lohn.Knopf_druecken(core::kKnopfLohnsteuertabellen);
  m.lohn.Knopf_druecken(core::kKnopfVermoegen);
  m.lohn.Knopf_druecken(core::kKnopfStundenlohn);

  const auto& fensteraufrufe = m.dienste.forms.calls;
  ASSERT_EQ(fensteraufrufe.size(), 4u);
  EXPECT_EQ(fensteraufrufe[0].what, "ShowModal");
  EXPECT_EQ(fensteraufrufe[0].form, "Testfenster");
  EXPECT_EQ(fensteraufrufe[1].what, "Unload");
  EXPECT_EQ(fensteraufrufe[2].what, "ShowModal");
  EXPECT_EQ(titel, (std::vector<std::string>{"", "Vermögenswirksame Leistungen"}));
  // The dialog wrote 3 (the capital-forming tab, kSeiteVermoegen) as the capital-forming
  // amount: the recomputation after it shows 3,00 EUR in the panel.
  EXPECT_EQ(m.rs.VWLBetrag, 3.0f);
  EXPECT_EQ(m.lohn.VermLeistu.caption(), "3,00  €");
  ASSERT_EQ(m.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(m.dienste.messages.shown[0].prompt, kFunktionFehlt);
  EXPECT_EQ(m.dienste.messages.shown[0].title, "Stundenlohnrechner");
  EXPECT_FALSE(m.lohn.Button(core::kKnopfStundenlohn).value());
}

TEST(Fensterregister, DieAbleitungDerEinstellungenLaeuftUeberDasRegister) {
  // Without a derivation registered the main window derives nothing and gets an empty
  // record; a registered one runs on the main window's state, a later one replaces it.
  MitRegister ohne;
  ohne.rs.BemGrenzeKV = 1;
  const Einstellungstexte leer = ohne.lohn.Einstellungen_ableiten();
  EXPECT_EQ(leer.SteuerFrei, "");
  EXPECT_EQ(leer.Check3D2, 0);
  EXPECT_EQ(ohne.rs.BemGrenzeKV, 1.0f);

  Fensterregister fenster;
  fenster.AbleitungAnmelden([](Lohn&) { return Einstellungstexte{}; });
  fenster.AbleitungAnmelden([](Lohn& lohn) {
    lohn.rs.BemGrenzeKV = 4987.5f;
    Einstellungstexte t;
    t.SteuerFrei = "50";
    return t;
  });
  MitRegister mit(fenster);
  EXPECT_EQ(mit.lohn.Einstellungen_ableiten().SteuerFrei, "50");
  EXPECT_EQ(mit.rs.BemGrenzeKV, 4987.5f);
  EXPECT_TRUE(mit.dienste.messages.shown.empty());
}

TEST(Fensterregister, SpaetereAnmeldungErsetztDieFruehere) {
  Fensterregister fenster;
  std::vector<std::string> gerufen;
  EXPECT_FALSE(fenster.Angemeldet(Aufruf::pkw));
  fenster.Anmelden(Aufruf::pkw, [&gerufen](Lohn&, const Aufrufdaten&) { gerufen.push_back("erste"); });
  fenster.Anmelden(Aufruf::pkw, [&gerufen](Lohn&, const Aufrufdaten&) { gerufen.push_back("zweite"); });
  EXPECT_TRUE(fenster.Angemeldet(Aufruf::pkw));
  MitRegister m(fenster);
  m.lohn.Aufrufen(Aufruf::pkw);
  EXPECT_EQ(gerufen, (std::vector<std::string>{"zweite"}));
  EXPECT_TRUE(m.dienste.messages.shown.empty());
}

TEST(Fensterregister, DieKleinenFensterDesHauptfensters) {
  // The main window's own folder registers its about, FAQ and update order windows.
  struct Fall {
    Aufruf aufruf;
    const char* fenster;
  };
  const Fall faelle[] = {{Aufruf::Form2, "Form2"}, {Aufruf::FAQForm, "FAQForm"}, {Aufruf::Form333, "Form333"}};
  Fensterregister fenster;
  Registrieren(fenster);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.fenster);
    MitRegister m(fenster);
    m.lohn.Aufrufen(f.aufruf);
    ASSERT_FALSE(m.dienste.forms.calls.empty());
    EXPECT_EQ(m.dienste.forms.calls[0].what, "ShowModal");
    EXPECT_EQ(m.dienste.forms.calls[0].form, f.fenster);
    EXPECT_TRUE(m.dienste.messages.shown.empty());
  }
}

}  // namespace
}  // namespace tarvex::mainwindow
