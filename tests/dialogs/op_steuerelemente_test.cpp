// The settings dialog as its table builds it, before any loading: the ticks, selections,
// hidden and disabled controls and texts the loading starts from (they decide which handlers
// the loading runs), the lists, the tabs, every handled event joined, and the layout dump
// under tests/golden/forms/Op.txt (TARVEX_FORMEN_SCHREIBEN=1 rewrites it after a deliberate
// change of the layout).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dialogs/op.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::dialogs {
namespace {

namespace pf = tarvex::platform;
using mainwindow::testing::Hauptfenster;

// The controls of `op` named `name`, or every element of the control array of that name.
std::vector<pf::Control*> Benannt(const Op& op, const std::string& name) {
  // An unknown name gives back an empty list, not an error, so a caller has to check for that
  // before looping. The pointers stay the property of the dialog and are good only as long as `op`
  // lives.
  std::vector<pf::Control*> gefunden;
  for (pf::Control* c : op.controls()) {
    // rfind with start position 0 can match only at the beginning, so this is a prefix test. The
    // "(" belongs to it: "Label1" finds neither "Label15" nor "Label12", while "Befehl3" finds
    // "Befehl3(0)" to "Befehl3(3)".
    if (c->name() == name || c->name().rfind(name + "(", 0) == 0) gefunden.push_back(c);
  }
  return gefunden;
}

// Whether the control's event `ereignis` ("Click", "Change", ...) is joined to a handler.
bool Verbunden(pf::Control& c, const std::string& ereignis) {
  // These two handlers sit in the base Control, so they need no cast. The events below exist only
  // on some derived types, and a control of another type counts as not joined.
  if (ereignis == "MouseMove") return static_cast<bool>(c.onMouseMove);
  if (ereignis == "GotFocus") return static_cast<bool>(c.onGotFocus);
  if (ereignis == "KeyPress") {
    auto* t = dynamic_cast<pf::TextBox*>(&c);
    // For a control that is no text box the cast gives null, and && stops before the handler is
    // read.
    return t && t->onKeyPress;
  }
  // Labels have a Change event too: the list further down asks it of SatzKrank and BemKrank, which
  // are labels.
  if (ereignis == "Change") {
    if (auto* t = dynamic_cast<pf::TextBox*>(&c)) return static_cast<bool>(t->onChange);
    if (auto* l = dynamic_cast<pf::Label*>(&c)) return static_cast<bool>(l->onChange);
    return false;
  }
  if (ereignis == "DblClick") {
    if (auto* l = dynamic_cast<pf::Label*>(&c)) return static_cast<bool>(l->onDblClick);
    if (auto* o = dynamic_cast<pf::OptionButton*>(&c)) return static_cast<bool>(o->onDblClick);
    return false;
  }
  // Each clickable type carries its own onClick, so the types are tried one after the other. A
  // further clickable type needs its line here, or its controls are reported as not joined.
  if (ereignis == "Click") {
    if (auto* x = dynamic_cast<pf::CheckBox*>(&c)) return static_cast<bool>(x->onClick);
    if (auto* o = dynamic_cast<pf::OptionButton*>(&c)) return static_cast<bool>(o->onClick);
    if (auto* b = dynamic_cast<pf::CommandButton*>(&c)) return static_cast<bool>(b->onClick);
    if (auto* k = dynamic_cast<pf::ComboBox*>(&c)) return static_cast<bool>(k->onClick);
    if (auto* i = dynamic_cast<pf::Image*>(&c)) return static_cast<bool>(i->onClick);
    if (auto* s = dynamic_cast<pf::TabStrip*>(&c)) return static_cast<bool>(s->onClick);
    return false;
  }
  // An event name unknown here is false as well, so a misspelt entry in the event list fails its
  // test and does not slip through.
  return false;
}

TEST(OpSteuerelemente, FensterUndRegister) {
  Hauptfenster h;
  // The fixture is declared before the dialog in these tests, so it is destroyed after it and
  // `h.lohn` exists for the dialog's whole life.
  Op op(h.lohn);
  EXPECT_EQ(op.caption(), "Einstellungen");
  EXPECT_EQ(op.scaleWidth, 6555);
  EXPECT_EQ(op.scaleHeight, 5745);
  EXPECT_EQ(op.borderStyle, pf::BorderStyle::FixedDialog);
  EXPECT_FALSE(op.minButton);
  EXPECT_FALSE(op.maxButton);
  // The constructor alone does not load the dialog; that takes Load(). What is checked here is
  // therefore the same for every year and profile.
  EXPECT_FALSE(op.loaded());
  EXPECT_EQ(op.SSTab1.tabs(),
            (std::vector<std::string>{"SV", "Einmal", "Kirche", "Vermögen", "Versorg.", "Sonst1", "Sonst2/BAV"}));
  EXPECT_EQ(op.SSTab1.tab(), 0);
  // Each tab holds its frame, and every other control lies in one of the frames (directly or
  // in a frame of its tab), except the window's own five.
  const std::set<std::string> fensterteile{"Anzeige1", "Bezeichnung12", "Label27", "SSTab1", "Befehl1"};
  for (pf::Control* c : op.controls()) {
    SCOPED_TRACE(c->name());
    if (fensterteile.count(c->name())) {
      EXPECT_EQ(c->parent, nullptr);
      continue;
    }
    // Climbs from the control through its enclosing frames to the one lying directly on the tab
    // strip. A control outside the strip ends the climb at a null parent, and the ASSERT below
    // then fails before PageOf is asked.
    const pf::Control* seite = c;
    while (seite->parent && seite->parent != &op.SSTab1) seite = seite->parent;
    ASSERT_EQ(seite->parent, &op.SSTab1);
    EXPECT_EQ(seite->name().rfind("Soz(", 0), 0u);
    // The frame's array index has to be its page number: Soz(6) lies on page 6, counted from 0. A
    // frame put on another page fails here even if all its controls are still inside it.
    EXPECT_EQ(op.SSTab1.PageOf(*seite), seite->index());
  }
}

TEST(OpSteuerelemente, EntwurfszustandVorDemLaden) {
  Hauptfenster h;
  Op op(h.lohn);
  // Building the window runs no handler: nothing asked, nothing opened.
  EXPECT_TRUE(h.dienste.messages.shown.empty());
  EXPECT_TRUE(h.dienste.forms.calls.empty());

  // These sets list the exceptions only: a control not named is expected unticked, unselected,
  // visible and enabled. As DVBegrenzung and Neu05 start ticked, the first Click on either clears
  // it, which the tests of tab 6 count on.
  const std::set<std::string> angekreuzt{"KVP", "Bezeichnung25", "InsoChk", "FreiCheck(0)", "DVBegrenzung", "Neu05"};
  // One element each of six option arrays. AltNeu is missing on purpose of the check: neither of
  // its options may start chosen, so the law of the direct insurance is still open until one is
  // set.
  const std::set<std::string> gewaehlt{"FreiKrank(3)",  "variante(0)",  "VermLeist(0)",
                                       "ArbGebTeil(0)", "Enthalten(0)", "DirektArt(1)"};
  // Array elements are named singly, because each has its own flag: PauKir(6) and PauKir(8) start
  // hidden, the other elements of PauKir do not.
  const std::set<std::string> verborgen{
      "Label27",        "Pendelwort",       "SatzReKna",     "GesamtPVtxt",      "immerDa",    "PrivKVchk",
      "GesamtPKPV",     "SVtage",           "Label6",        "Label12",          "EZbisher",   "Label4",
      "SteuBisher",     "Bezeichnung11",    "AltKV",         "Label19",          "Label15",    "Label16",
      "Label17",        "Label5",           "SVBisher",      "SVbisherAV",       "SVbisherRV", "Label3",
      "svpflichtigKV",  "svpflichtigAV",    "svpflichtigRV", "PauKir(6)",        "PauKir(8)",  "Label1",
      "MiniKir",        "VermLeist(7)",     "AndVerm",       "Bezeichnung39",    "Frame3D3",   "Label29",
      "AltersrenteChk", "Bezeichnung17(4)", "Combo3",        "Bezeichnung17(6)", "Command2",   "SVbrutto",
      "PauschalBen",    "Pauschal2"};
  // The sets may overlap: KVP is ticked and disabled at once, Pauschal2 and PauschalBen are hidden
  // and disabled.
  const std::set<std::string> gesperrt{"KVP",         "Befehl3(0)", "Befehl3(1)", "Befehl3(2)", "Befehl3(3)",
                                       "SVTextung",   "SVfreiallg", "SVFrei2",    "SVFrei3",    "SteuerFrei2",
                                       "Steuerfrei3", "Pauschal2",  "PauschalBen"};
  for (pf::Control* c : op.controls()) {
    SCOPED_TRACE(c->name());
    // A check box holds a number, 0 or 1, an option button a bool, hence the two forms of
    // comparison. Visibility and enabling are compared for every control, whatever its type.
    if (auto* x = dynamic_cast<pf::CheckBox*>(c)) {
      EXPECT_EQ(x->value(), angekreuzt.count(c->name()) ? 1 : 0);
    }
    if (auto* o = dynamic_cast<pf::OptionButton*>(c)) {
      EXPECT_EQ(o->value(), gewaehlt.count(c->name()) == 1);
    }
    EXPECT_EQ(c->visible, verborgen.count(c->name()) == 0);
    EXPECT_EQ(c->enabled, gesperrt.count(c->name()) == 0);
  }

  // The boxes that start with "0", and the SV-free caption box.
  for (pf::TextBox* t :
       {&op.SVtage,        &op.EinMalZahl,    &op.EZbisher,     &op.SteuBisher,  &op.AltKV,    &op.SVBisher,
        &op.SVbisherAV,    &op.SVbisherRV,    &op.MiniBeKir,    &op.MiniKir,     &op.AndVerm,  &op.Text1,
        &op.Versorgung,    &op.JanVBezug,     &op.SonderVBezug, &op.GeldVorteil, &op.SVbrutto, &op.DirektVers,
        &op.SteuerFrei,    &op.SteuerFrei2,   &op.Steuerfrei3,  &op.SVfreiallg,  &op.SVFrei2,  &op.SVFrei3,
        &op.SonstAbzug(0), &op.SonstAbzug(1), &op.SonstAbzug(2)}) {
    EXPECT_EQ(t->text(), "0") << t->name();
  }
  for (pf::TextBox* t : {&op.FreiBeitrag, &op.FreiPflege, &op.Erstatt, &op.ErstPflege, &op.GesamtPKPV, &op.Monat,
                         &op.U1Text, &op.U2Text, &op.BGText, &op.KammBei, &op.Kammab, &op.Kammmax, &op.SteuFreiBen,
                         &op.BenennungAbzug(0), &op.BenennungAbzug(1), &op.BenennungAbzug(2)}) {
    EXPECT_EQ(t->text(), "") << t->name();
  }
  EXPECT_EQ(op.SVTextung.text(), "davon SV-frei im Monat:");

  // Colours the user reads meaning into (0x00BBGGRR).
  EXPECT_EQ(op.Bezeichnung7.foreColour, 0x000000FFu);
  EXPECT_EQ(op.B39.foreColour, 0x000000FFu);
  // Red goes with the box being ticked, as it is in the design; once the dialog is loaded,
  // clearing it turns the text black.
  EXPECT_EQ(op.FreiCheck(0).foreColour, 0x000000FFu);
  EXPECT_EQ(op.EinMalZahl.foreColour, 0x00FF0000u);
  EXPECT_EQ(op.Label21.foreColour, 0x00800000u);
  EXPECT_EQ(op.Label23.foreColour, 0x00000080u);
  EXPECT_EQ(op.DirektVers.backColour, 0x00FFFFC0u);  // RGB 192, 255, 255
  EXPECT_EQ(op.Neu05.backColour, 0x00C0FFFFu);       // RGB 255, 255, 192
  // The value boxes of the contribution grid: bordered, right-aligned; SatzReKna exactly over SatzRente.
  for (pf::Label* l : {&op.BemKrank, &op.SatzKrank, &op.BemPflege, &op.SatzPflege, &op.BemRente, &op.SatzRente,
                       &op.SatzReKna, &op.BemArbeitslos, &op.SatzArbeitslos, &op.GerSV, &op.EURFak}) {
    EXPECT_TRUE(l->border) << l->name();
    EXPECT_EQ(l->alignment, pf::Alignment::Right) << l->name();
  }
  // All four measures are compared in one go. SatzReKna starts hidden in the place of SatzRente,
  // so moving or resizing one of them means doing the same to the other.
  EXPECT_EQ(std::vector<int>({op.SatzReKna.left, op.SatzReKna.top, op.SatzReKna.width, op.SatzReKna.height}),
            std::vector<int>({op.SatzRente.left, op.SatzRente.top, op.SatzRente.width, op.SatzRente.height}));
}

TEST(OpSteuerelemente, AuswahllistenNichtBeschreibbar) {
  Hauptfenster h;
  Op op(h.lohn);
  struct Fall {
    pf::ComboBox* liste;
    size_t anzahl;
    const char* erster;
    const char* letzter;
  };
  // The counts follow from the ends: "vor 2005" plus the 19 years 2005 to 2023 makes 20, and "vor
  // 1940" plus 1940 to 1958 makes 20 again. A further year changes both the count and the last
  // entry.
  for (const Fall& f : {Fall{&op.Combo2, 20, "vor 2005", "2023"}, Fall{&op.Combo3, 20, "vor 1940", "1958"},
                        Fall{&op.Combo1, 5, "normal", "Pensionsfonds"}, Fall{&op.Kombi1, 0, nullptr, nullptr}}) {
    SCOPED_TRACE(f.liste->name());
    EXPECT_EQ(f.liste->style, pf::ComboBox::Style::DropDownList);
    // -1 means that nothing is selected yet, even in the lists that already have entries.
    EXPECT_EQ(f.liste->listIndex(), -1);
    ASSERT_EQ(f.liste->items().size(), f.anzahl);
    // Kombi1 is still empty: front() and back() of an empty vector are undefined, and its expected
    // texts are null pointers.
    if (f.anzahl == 0) continue;
    EXPECT_EQ(f.liste->items().front(), f.erster);
    EXPECT_EQ(f.liste->items().back(), f.letzter);
  }
  // The position matters, not only the text: the chosen index becomes BAVArt, so 3 has to stay the
  // Pensionskasse and 4 the Pensionsfonds. An entry inserted before them would shift the meaning.
  EXPECT_EQ(op.Combo1.items()[3], "Pensionskasse");
  EXPECT_EQ(op.Combo2.items()[1], "2005");
}

TEST(OpSteuerelemente, JedesBehandelteEreignisIstVerbunden) {
  Hauptfenster h;
  Op op(h.lohn);
  // The window's own events are asked directly, since the name search below goes through its
  // controls only.
  EXPECT_TRUE(op.onLoad);
  EXPECT_FALSE(op.onUnload);  // its unloading has nothing to do: the layer is not its business
  EXPECT_TRUE(op.onMouseMove);
  // Every Control_Event handler of the window, an array's for each of its elements.
  const char* const ereignisse[] = {
      "Soz.MouseMove", "SSTab1.Click", "Anzeige1.Click", "Befehl1.Click",
      // tab 0
      "Kombi1.Click", "NeueLaender.Click", "Knappsch.Click", "Feiertagskompensation.Click", "Umschulung.Click",
      "SatzKrank.DblClick", "SatzPflege.DblClick", "SatzRente.DblClick", "SatzReKna.DblClick",
      "SatzArbeitslos.DblClick", "SatzKrank.Change", "BemKrank.Change", "Befehl2.Click", "KVP.Click",
      "SatzKrank.MouseMove", "SatzPflege.MouseMove", "SatzRente.MouseMove", "SatzReKna.MouseMove",
      "SatzArbeitslos.MouseMove", "Umschulung.MouseMove", "NeueLaender.MouseMove", "KVP.MouseMove", "Befehl2.MouseMove",
      "Feiertagskompensation.MouseMove",
      // voluntary or private health insurance
      "FreiKrank.Click", "PrivKVchk.Click", "immerDa.Click", "GesamtPKPV.Change", "FreiBeitrag.Change",
      "FreiPflege.Change", "Erstatt.Change", "ErstPflege.Change", "FreiBeitrag.GotFocus", "FreiPflege.GotFocus",
      "Erstatt.GotFocus", "ErstPflege.GotFocus", "GesamtPKPV.GotFocus", "FreiBeitrag.KeyPress", "FreiPflege.KeyPress",
      "Erstatt.KeyPress", "ErstPflege.KeyPress", "GesamtPKPV.KeyPress", "FreiBeitrag.MouseMove", "Erstatt.MouseMove",
      "Bezeichnung15.MouseMove", "GesamtPKPV.MouseMove", "GesamtPVtxt.MouseMove", "immerDa.MouseMove",
      "FreiKrank.MouseMove",
      // tab 1
      "EinMalZahl.Change", "EinMalZahl.KeyPress", "EinMalZahl.GotFocus", "Monat.Change", "Monat.KeyPress",
      "Monat.GotFocus", "Monat.MouseMove", "variante.Click", "variante.DblClick", "variante.MouseMove",
      "Bezeichnung25.Click", "SteuBisher.Change", "EZbisher.Change", "SVBisher.Change", "SVbisherAV.Change",
      "SVbisherRV.Change", "SVtage.Change", "AltKV.Change", "SteuBisher.KeyPress", "EZbisher.KeyPress",
      "SVBisher.KeyPress", "SVbisherAV.KeyPress", "SVbisherRV.KeyPress", "SVtage.KeyPress", "AltKV.KeyPress",
      "SteuBisher.GotFocus", "EZbisher.GotFocus", "SVBisher.GotFocus", "SVbisherAV.GotFocus", "SVbisherRV.GotFocus",
      "SVtage.GotFocus", "AltKV.GotFocus", "SVBisher.MouseMove", "SVtage.MouseMove", "B39.MouseMove",
      // tab 2
      "Kirchensteuerpflichtig.Click", "Option3.Click", "MiniKir.Change", "MiniKir.GotFocus", "MiniKir.KeyPress",
      "MiniBeKir.KeyPress", "Frame3D4.MouseMove", "Rahmen2.MouseMove",
      // tabs 3 to 6
      "ArbGebTeil.Click", "Text1.Change", "FoerdergrenzenCmd.Click", "Command2.Click", "Command3.Click",
      "Command1.Click", "Befehl3.Click"};
  // The elements are plain character pointers; each is turned into a string here so that it can be
  // searched and split.
  for (const std::string e : ereignisse) {
    SCOPED_TRACE(e);
    // "SatzKrank.Change" splits into the control "SatzKrank" and the event "Change". An entry
    // without a dot would be taken whole for both parts and fail.
    const size_t punkt = e.find('.');
    const std::vector<pf::Control*> controls = Benannt(op, e.substr(0, punkt));
    // Without this a renamed control would give an empty list, the loop below would run zero
    // times, and the entry would pass unchecked.
    ASSERT_FALSE(controls.empty());
    // Every element of an array has to be joined, not just the first. Only the joining is tested,
    // not what the handler does, and a newly handled event is covered once it has its entry above.
    for (pf::Control* c : controls) EXPECT_TRUE(Verbunden(*c, e.substr(punkt + 1))) << c->name();
  }
}

TEST(OpSteuerelemente, LayoutWieEntworfen) {
  Hauptfenster h;
  Op op(h.lohn);
  // Load() has not run, so the dump holds the design alone, free of anything a year or profile
  // would change in it.
  EXPECT_TRUE(support::MatchesFormDump(op, "Op"));
}

}  // namespace
}  // namespace tarvex::dialogs
