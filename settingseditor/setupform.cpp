// The settings editor's start, the filling of its controls from the start settings and the
// rules of its boxes: key filters (also for pasted text), the start-value boxes that are
// never empty, the extra rate up to 3 percent, the state lists and the hints.

#include "settingseditor/setupform.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/variant.hpp"
#include "platform/services/message_service.hpp"

namespace tarvex::settingseditor {

namespace pf = tarvex::platform;

const std::array<const char*, 17> kLaendernamen = {"Berlin",
                                                   "Brandenburg",
                                                   "Mecklenburg-Vorpommern",
                                                   "Sachsen",
                                                   "Sachsen-Anhalt",
                                                   "Thüringen",
                                                   "Baden-Württemberg",
                                                   "Bayern",
                                                   "Berlin",
                                                   "Bremen",
                                                   "Hamburg",
                                                   "Hessen",
                                                   "Niedersachsen",
                                                   "Nordrhein-Westfalen",
                                                   "Rheinland-Pfalz",
                                                   "Saarland",
                                                   "Schleswig-Holstein"};

namespace {

constexpr int kErsterOsten = 0, kLetzterOsten = 5, kErsterWesten = 6, kLetzterWesten = 16;
constexpr int kSteuerklasse = 1;
// Text2(10), [folgender Zeitraum] KVB: the general health rate, the first box of the first tab.
constexpr int kGkvBeitragssatz = 10;
constexpr const char* kZusatzbeitragZuHoch = "Zusatzbeitrag über 3% wird nicht akzeptiert!";
constexpr const char* kHinweisZeitraum = "Wird für Jahre bis einschließlich 2008 verwendet!";

constexpr int16_t kBackspace = 8;

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// The tabs of the contribution ceilings and of the child allowance, which the user cannot open.
constexpr int kTabGrenzen = 1;
constexpr int kTabKinder = 3;

// A key the number boxes let through: digits, backspace and both decimal signs.
bool Zahlenzeichen(int16_t k) { return (k >= '0' && k <= '9') || k == kBackspace || k == ',' || k == '.'; }

// What a number box keeps of a text: the characters its key filter lets through.
std::string NurZahlenzeichen(std::string_view text) {
  std::string aus;
  for (char c : text) {
    if (IstZiffer(c) || c == ',' || c == '.') aus += c;
  }
  return aus;
}

// What the tax-class box makes of a text: every character but 1 to 6 becomes "1" (a
// character of several bytes counts once).
std::string NurSteuerklassen(std::string_view text) {
  std::string aus;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) == 0x80) continue;
    aus += (c >= '1' && c <= '6') ? static_cast<char>(c) : '1';
  }
  return aus;
}

}  // namespace

void setupForm::Felder_verbinden() {
  // Each box of a value of the file with its key.
  using startsettings::Editor;
  // A box of a key the main program reads takes as many characters as the main program keeps.
  const auto schluessel = [this](pf::TextBox& feld, Editor gruppe, size_t i = 0) {
    feldschluessel_[&feld] = &startsettings::Schluessel(gruppe, i);
    if (const startsettings::StartSchluessel* haupt = Hauptschluessel(feld)) {
      feld.maxLength = static_cast<int>(startsettings::Regel(*haupt).laenge);
    }
  };
  Text2.ForEach([&](pf::TextBox& feld) { schluessel(feld, Editor::Zeitraum, static_cast<size_t>(feld.index())); });
  Text3.ForEach([&](pf::TextBox& feld) { schluessel(feld, Editor::Anfang, static_cast<size_t>(feld.index())); });
  schluessel(KammBei, Editor::Kammer, 0);
  schluessel(Kammab, Editor::Kammer, 1);
  schluessel(Kammmax, Editor::Kammer, 2);
  Text4.ForEach([&](pf::TextBox& feld) { schluessel(feld, Editor::Arbeitgeber, static_cast<size_t>(feld.index())); });
  schluessel(ObWert, Editor::Oben);
  schluessel(LiWert, Editor::Links);
  schluessel(Text7, Editor::Anfangstext);
  Haftung.ForEach([&](pf::TextBox& feld) { schluessel(feld, Editor::Zeilen, static_cast<size_t>(feld.index())); });
  StuLo.ForEach([&](pf::TextBox& feld) { schluessel(feld, Editor::Stundenlohn, static_cast<size_t>(feld.index())); });
  // The insurers alternate name and rate.
  Kasse.ForEach([&](pf::TextBox& feld) { schluessel(feld, Editor::Kassen, 2 * static_cast<size_t>(feld.index())); });
  Kassensatz.ForEach(
      [&](pf::TextBox& feld) { schluessel(feld, Editor::Kassen, 2 * static_cast<size_t>(feld.index()) + 1); });

  // Number boxes: digits, backspace, "," and "."; a paste keeps the same characters.
  const auto zahlenfeld = [this](pf::TextBox& feld) {
    feld.onKeyPress = [](int16_t& k) {
      if (!Zahlenzeichen(k)) k = 0;
    };
    feld.onChange = [this, &feld] {
      if (fuellt_) return;
      const std::string gefiltert = NurZahlenzeichen(feld.text());
      if (gefiltert != feld.text()) feld.SetText(gefiltert);
    };
    feld.onGotFocus = [&feld] { feld.SelectAll(); };
    feld.onValidate = [this, &feld] { Zahl_pruefen(feld); };
  };
  Text2.ForEach(zahlenfeld);
  Text4.ForEach(zahlenfeld);
  StuLo.ForEach(zahlenfeld);
  Kassensatz.ForEach(zahlenfeld);
  for (pf::TextBox* feld : {&KammBei, &Kammab, &Kammmax, &ObWert, &LiWert}) zahlenfeld(*feld);
  // The start-value boxes keep their own key and change handlers.
  Text3.ForEach([this](pf::TextBox& feld) {
    feld.onGotFocus = [&feld] { feld.SelectAll(); };
    feld.onValidate = [this, &feld] { Zahl_pruefen(feld); };
  });
  // Free texts take every key; a pasted line break becomes a blank.
  const auto freitext = [this](pf::TextBox& feld) {
    feld.holdsNumber = false;
    feld.onChange = [this, &feld] {
      if (fuellt_) return;
      const std::string einzeilig = Einzeilig(feld.text());
      if (einzeilig != feld.text()) feld.SetText(einzeilig);
    };
  };
  Kasse.ForEach(freitext);
  Haftung.ForEach(freitext);
  for (pf::TextBox* feld : {&Text5, &Text6, &Text7}) freitext(*feld);
  Kasse.ForEach([](pf::TextBox& feld) { feld.onGotFocus = [&feld] { feld.SelectAll(); }; });
  for (pf::TextBox* feld : {&Text5, &Text6}) feld->onGotFocus = [feld] { feld->SelectAll(); };
}

bool setupForm::Zahl_pruefen(pf::TextBox& feld) {
  const int seite = SSTab1.PageHolding(feld);
  if (!feld.visible || seite == kTabGrenzen || seite == kTabKinder) return true;
  // Only what the user changed is judged: a stored text is written back as it stands.
  const auto gemerkt = zahlenGespeichert_.find(&feld);
  if (gemerkt != zahlenGespeichert_.end() && gemerkt->second == feld.text()) return true;
  // An insurer's row that has no name is unused: its rate may stay empty.
  const int i = feld.index();
  const bool freieKasse =
      i >= Kassensatz.first() && i <= Kassensatz.last() && &feld == &Kassensatz(i) && Kasse(i).text().empty();
  if (freieKasse && feld.text().empty()) return true;
  // A key the main program reads: what the main program would not use as written. The
  // following period's other values: the amount of a year, as the calculator's boxes take it
  // (rates, ceilings: none is larger).
  std::string meldung;
  if (const startsettings::StartSchluessel* haupt = Hauptschluessel(feld)) {
    meldung = startsettings::Eingabefehler(*haupt, feld.text(), trenner_);
  } else if (!pf::StrictAmountUpTo(feld.text(), trenner_, false, pf::kHoechsterJahresbetrag)) {
    meldung = pf::kKeineGueltigeZahl;
  }
  if (meldung.empty()) return true;
  dienste_.messages.MsgBox(meldung, pf::msg::kExclamation, kAnwendungstitel);
  if (seite >= 0 && SSTab1.tab() != seite) SSTab1.SetTab(seite);
  feld.SetFocus();
  feld.SelectAll();
  return false;
}

const startsettings::StartSchluessel* setupForm::Hauptschluessel(const pf::TextBox& feld) const {
  const auto k = feldschluessel_.find(&feld);
  if (k == feldschluessel_.end() || !k->second->hauptprogramm()) return nullptr;
  const startsettings::StartSchluessel& haupt = startsettings::Schluessel(*k->second->hauptprogramm());
  return haupt.bereich == startsettings::Bereich::Keiner ? nullptr : &haupt;
}

void setupForm::Zahlen_merken() {
  zahlenGespeichert_.clear();
  for (pf::Control* c : controls()) {
    auto* feld = dynamic_cast<pf::TextBox*>(c);
    if (feld && feld->onValidate) zahlenGespeichert_[feld] = feld->text();
  }
}

bool setupForm::Zahlen_pruefen() {
  // The number boxes are the ones checked on leaving.
  for (pf::Control* c : controls()) {
    auto* feld = dynamic_cast<pf::TextBox*>(c);
    if (feld && feld->onValidate && !Zahl_pruefen(*feld)) return false;
  }
  return true;
}

void setupForm::Form_Load() {
  // The user's number format, read and never written.
  Dezimalzeichen = dienste_.locale.DecimalSeparator();
  if (Dezimalzeichen.empty()) Dezimalzeichen = ",";
  trenner_ = {Dezimalzeichen, dienste_.locale.ThousandsSeparator()};
  if (trenner_.grouping == trenner_.decimal) trenner_.grouping.clear();

  // Centred on the screen; the bar of the colour preview half filled.
  const pf::ScreenInfo bildschirm = dienste_.screen.Screen();
  Move((bildschirm.widthTwips - width) / 2, (bildschirm.heightTwips - height) / 2);
  Nifto.SetFloodPercent(50);

  KVPLUSCmb.Clear();
  for (int zehntel = 0; zehntel <= 18; ++zehntel) {
    KVPLUSCmb.AddItem(std::string(1, static_cast<char>('0' + zehntel / 10)) + Dezimalzeichen +
                      static_cast<char>('0' + zehntel % 10));
  }

  werte = Starteinstellungen_lesen(datei_, trenner_);
  Arbeitsfarben = werte.Dateifarben;
  Formular_fuellen();

  // The levy box: ticked when the levy is charged (stored 0); its click keeps the value.
  Insocheck.SetValue(werte.InsoUmlageAus != 0 ? 0 : 1);
  SetCaption(werte.AusgabeKennung != 0 ? "Starteinstellungen von Ostrel Zalvo" : "Starteinstellungen von Kelso Zalvo");
  Passwortstand_zeigen();

  // What a save compares with: the composition of what the window shows now.
  vorher_.clear();
  Zusammenstellen(vorher_);
  Zahlen_merken();
  // The window opens with the first box of its first tab focused, its text selected, so what
  // the user types at once replaces the general health rate; brought to the front later, the
  // window keeps the box last used.
  Text2(kGkvBeitragssatz).SetFocus();
}

void setupForm::Formular_fuellen() {
  // The boxes show the stored texts as they are; only the start-value rule applies.
  fuellt_ = true;
  for (int slot = 0; slot < 12; ++slot) Farbe_zeigen(slot);

  // [folgender Zeitraum]; the child-allowance box shows the whole allowance, the file holds
  // half of it. A stored value that is no number shows the default.
  for (int i = 0; i <= 20; ++i) Text2(i).SetText(werte.ZeitraumWerte[static_cast<size_t>(i)]);
  std::optional<pf::DecimalDigits> halb = pf::ParseLocaleNumber(Text2(9).text(), trenner_);
  const double haelfte = halb ? pf::ToDouble(*halb) : 7008.0;
  Text2(9).SetText(pf::PlainNumberText(pf::Variant(haelfte * 2), trenner_));

  // The start values, each through the change rule of its box.
  for (int i = 0; i <= 7; ++i) {
    Text3(i).SetText(werte.Anfangswerte[static_cast<size_t>(i)]);
    Text3_Change(static_cast<int16_t>(i));  // also when the text was already the stored one
  }
  StartKirchenwert.SetValue(Text3(2).text() == "0" ? 0 : 1);
  // Neuland other than 0 or 1 shows the western states, the default; a Land outside the
  // list keeps the list's first entry.
  const int neuland = Text3(3).text() == "1" ? 1 : 0;
  LandStart(neuland).SetValue(true);
  const std::optional<pf::DecimalDigits> land = pf::ParseLocaleNumber(Text3(4).text(), trenner_);
  if (land) {
    const double index = pf::ToDouble(*land);
    if (index >= 0 && index < static_cast<double>(Kombi1.items().size()) && index == static_cast<int>(index)) {
      Kombi1.SetListIndex(static_cast<int>(index));
    }
  }
  // As the main program tests them: the toolbar unless the number is 0, the explanation line
  // only for the number 1; a value that is no number shows the default (both on).
  const auto zahlwert = [this](const std::string& text) -> std::optional<double> {
    const std::optional<pf::DecimalDigits> zahl = pf::ParseLocaleNumber(text, trenner_);
    if (!zahl) return std::nullopt;
    return pf::ToDoubleIfInRange(*zahl);
  };
  const std::optional<double> symbolleiste = zahlwert(werte.Anfangswerte[5]);
  const std::optional<double> erlaeuterung = zahlwert(werte.Anfangswerte[6]);
  Symbol.SetValue(symbolleiste && *symbolleiste == 0 ? 0 : 1);
  Laeuter.SetValue(!erlaeuterung || *erlaeuterung == 1 ? 1 : 0);
  ToolT.SetValue(werte.Anfangswerte[7] == "0" ? 0 : 1);

  // From here a value that cannot be applied leaves its control as it was.
  const auto& ganzzahl = zahlwert;
  if (const auto v = ganzzahl(werte.Anfangswerte[8]); v && (*v == 1 || *v == 2 || *v == 3)) {
    Rund(static_cast<int>(*v) - 1).SetValue(true);
  }
  if (const auto v = ganzzahl(werte.Anfangswerte[9]); v && (*v == 1 || *v == -1)) Sondertab.SetValue(1);
  if (const auto v = ganzzahl(werte.Anfangswerte[10]); v && *v != 0) MarkKnapp.SetValue(1);
  Kammab.SetText(pf::PlainNumberText(pf::Variant(werte.KammerbeitragAb), trenner_));
  KammBei.SetText(pf::FormatNumber(pf::Variant(werte.KammerbeitragProzent), "0.0#", trenner_));
  Kammmax.SetText(pf::FormatNumber(pf::Variant(werte.KammerbeitragMax), "0.00", trenner_));
  ObWert.SetText(pf::PlainNumberText(pf::Variant(werte.RandOben), trenner_));
  LiWert.SetText(pf::PlainNumberText(pf::Variant(werte.RandLinks), trenner_));
  if (werte.Schriftgroesse >= 8 && werte.Schriftgroesse <= 12) SGO(werte.Schriftgroesse - 8).SetValue(true);
  // The levies with two decimals, a third where the file holds one (U1 1,605).
  Text4(0).SetText(pf::FormatNumber(pf::Variant(werte.U1Satz), "0.00#", trenner_));
  Text4(1).SetText(pf::FormatNumber(pf::Variant(werte.U2Satz), "0.00#", trenner_));
  Text4(2).SetText(pf::FormatNumber(pf::Variant(werte.BGSatz), "0.00#", trenner_));
  Text4(3).SetText(pf::FormatNumber(pf::Variant(werte.BGJahresgrenze), "0", trenner_));
  for (int i = 0; i <= 6; ++i) {
    StuLo(i).SetText(pf::FormatNumber(pf::Variant(werte.Stundenloehne[static_cast<size_t>(i)]), "Fixed", trenner_));
  }
  for (int i = 0; i <= 7; ++i) {
    Kasse(i).SetText(werte.KassenWerte[static_cast<size_t>(i)]);
    Kassensatz(i).SetText(werte.KassenWerte[static_cast<size_t>(i) + 8]);
  }
  for (int i = 0; i <= 3; ++i) Haftung(i).SetText(werte.Haftungszeilen[static_cast<size_t>(i)]);
  // The footer is printed only for "1", the extended surface shown for all but "0", as the
  // main program reads them.
  fusszeileGelesen_ = werte.FusszeileSchalter;
  fusszeileGefuellt_ = werte.FusszeileSchalter == "1" ? 1 : 0;
  Fusszeigen.SetValue(fusszeileGefuellt_);
  Text7.SetText(werte.Fusszeilentext);
  Uhrz.SetValue(werte.ErweiterteOberflaeche == "0" ? 0 : 1);
  // The extra rate runs its rule: a stored rate above 3 % is refused already here.
  fuellt_ = false;
  KVPLUSCmb.SetText(pf::PlainNumberText(pf::Variant(werte.KVZusatzSatz), trenner_));
  Zusatzbeitrag_pruefen();
}

void setupForm::Form_Unload(int16_t& /*Cancel*/) {
  // Closing asks nothing and saves nothing; a typed password does not outlive the window.
  Text5.SetText("");
  Text6.SetText("");
}

void setupForm::SSTab1_Click(int PreviousTab) {
  // The tabs of the ceilings and of the child allowance are not for the user: choosing one
  // keeps the tab shown before. Their boxes are filled and saved like all others.
  if (SSTab1.tab() == kTabGrenzen || SSTab1.tab() == kTabKinder) SSTab1.SetTab(PreviousTab);
}

void setupForm::LandStart_Click(int16_t Index) {
  if (LandStart(Index).value()) OstWest = Index;
  Kombi1.Clear();
  const int erster = OstWest == 1 ? kErsterOsten : kErsterWesten;
  const int letzter = OstWest == 1 ? kLetzterOsten : kLetzterWesten;
  for (int i = erster; i <= letzter; ++i) Kombi1.AddItem(kLaendernamen[static_cast<size_t>(i)]);
  Kombi1.SetListIndex(0);
}

void setupForm::Rund_Click(int16_t Index) {
  if (Rund(Index).value()) Rundungsvorschrift = static_cast<int16_t>(Index + 1);
}

void setupForm::SGO_Click(int16_t Index) { werte.Schriftgroesse = static_cast<int16_t>(Index + 8); }

void setupForm::Insocheck_Click() { werte.InsoUmlageAus = Insocheck.value() == 1 ? 0 : 1; }

void setupForm::MarkKnapp_Click() { KnappschaftWahl = MarkKnapp.value() == 1 ? -1 : 0; }

void setupForm::Sondertab_Click() { SonderWahl = Sondertab.value() == 1 ? 1 : 0; }

void setupForm::Fusszeigen_Click() {
  // Back to the state of the fill: the value as read, so a change undone is no change.
  if (Fusszeigen.value() == fusszeileGefuellt_) {
    werte.FusszeileSchalter = fusszeileGelesen_;
  } else {
    werte.FusszeileSchalter = Fusszeigen.value() == 1 ? "1" : "0";
  }
}

void setupForm::Uhrz_Click() { werte.ErweiterteOberflaeche = Uhrz.value() == 1 ? "-1" : "0"; }

void setupForm::Text3_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (Index == kSteuerklasse) {
    if (!((KeyAscii >= '1' && KeyAscii <= '6') || KeyAscii == kBackspace)) KeyAscii = '1';
  } else if (!Zahlenzeichen(KeyAscii)) {
    KeyAscii = 0;
  }
}

void setupForm::Text3_Change(int16_t Index) {
  pf::TextBox& feld = Text3(Index);
  // A paste passes the key filter as typed keys do.
  // The "0" of an emptied box is the rule's own and passes.
  std::string text = feld.text();
  if (!fuellt_ && text != "0")
    text = Index == kSteuerklasse ? NurSteuerklassen(Einzeilig(text)) : NurZahlenzeichen(text);
  if (text.empty()) text = "0";
  if (Index == kSteuerklasse && text.size() > 1) text.resize(1);
  if (text != feld.text()) {
    feld.SetText(text);
    return;
  }
  // The tax class is selected whole, so the next key replaces it.
  if (Index == kSteuerklasse) feld.SelectAll();
}

void setupForm::KVPLUSCmb_Change() { Zusatzbeitrag_pruefen(); }

void setupForm::KVPLUSCmb_Click() { Zusatzbeitrag_pruefen(); }

void setupForm::Zusatzbeitrag_pruefen() {
  const std::string text = Einzeilig(KVPLUSCmb.text());
  if (text != KVPLUSCmb.text()) {
    KVPLUSCmb.SetText(text);  // runs the rule on the one-line text
    return;
  }
  const std::optional<pf::DecimalDigits> zahl = pf::ParseLocaleNumber(text, trenner_);
  if (!zahl) {
    werte.KVZusatzSatz = 0;
    KVPLUSCmb.SetText("0");
    return;
  }
  // A number of hundreds of digits is above 3 as well.
  const std::optional<double> wert = pf::ToDoubleIfInRange(*zahl);
  // More decimals than the main program keeps are refused as well, with the key's words.
  const startsettings::StartSchluessel& zusatz = startsettings::Schluessel(startsettings::Start::KVZusatzB);
  const int stellen = std::max(0, static_cast<int>(zahl->digits.size()) - zahl->pointPos);
  const char* meldung = !wert || *wert > zusatz.bis ? kZusatzbeitragZuHoch : nullptr;
  const std::string zuGenau = stellen > zusatz.stellen ? startsettings::Bereichsmeldung(zusatz, trenner_) : "";
  if (meldung || !zuGenau.empty()) {
    dienste_.messages.MsgBox(meldung ? meldung : zuGenau, pf::msg::kOkOnly, kAnwendungstitel);
    werte.KVZusatzSatz = 0;
    KVPLUSCmb.SetText("0");
    return;
  }
  werte.KVZusatzSatz = pf::ToSingle(*zahl);
}

// ---- Hints: a mouse-over writes the hint label, which keeps it until the next one.

void setupForm::Laeuter_MouseMove() {
  lblstatus.SetCaption("Unterste Zeile im Programm mit blau angezeigten Hilfstexten");
}
void setupForm::MarkKnapp_MouseMove() { lblstatus.SetCaption("Beschäftigte im Bergbau"); }
void setupForm::Sondertab_MouseMove() { lblstatus.SetCaption("Beamte, Berufssoldaten etc."); }
void setupForm::Symbol_MouseMove() { lblstatus.SetCaption("Buttonleiste im Programm"); }
void setupForm::ToolT_MouseMove() { lblstatus.SetCaption("Sprechblasenhilfe im Programm"); }
void setupForm::Uhrz_MouseMove() { lblstatus.SetCaption("Anzeige diverser Buttons und Felder, eine Uhr etc."); }

void setupForm::Rund_MouseMove(int16_t Index) {
  static constexpr const char* kRundung[] = {
      "Programm rundet auf ganze EUR/DM auf, AG-Beitrag 50% des genauen Wertes.",
      "Programm rundet auf ganze EUR/DM auf, AG-Beitrag davon 50%.",
      "Ohne Aufrundung (genauer Wert), AG-Beitrag davon 50%.",
  };
  lblstatus.SetCaption(kRundung[Index]);
}

void setupForm::Text2_MouseMove(int16_t /*Index*/) { lblstatus.SetCaption(kHinweisZeitraum); }
void setupForm::Text3_MouseMove(int16_t /*Index*/) { lblstatus.SetCaption(""); }
void setupForm::Rahmen_MouseMove(int16_t /*Index*/) { lblstatus.SetCaption(""); }

// Joined to the labels "Steuerklasse", "Kinderfreibeträge" and "Bundesland:" only.
void setupForm::Beschriftung_MouseMove(int16_t /*Index*/) { lblstatus.SetCaption(""); }

}  // namespace tarvex::settingseditor
