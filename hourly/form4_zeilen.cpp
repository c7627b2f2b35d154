// The computing core of the hourly wage window: every change of a field recomputes what
// depends on it at once. Setting a field from code runs its change handling nested, as
// typing does, so a row that resets a surcharge-hour field to "0" runs that field's
// handling inside its own.
#include "core/tarif/betragstext.hpp"
#include "hourly/form4.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/services/message_service.hpp"

namespace tarvex::hourly {

namespace pf = tarvex::platform;

namespace {

constexpr int16_t kRueckschritt = 8;
constexpr int16_t kEingabe = 13;

}  // namespace

Stundenzeile Form4::Zeilentexte(int zeile) {
  Stundenzeile z{Text1(zeile).text(), Text2(zeile).text(), {}};
  for (int c = 0; c < kSpalten; ++c) z.zuschlag[static_cast<size_t>(c)] = Zuschlagfeld(c, zeile).text();
  return z;
}

Zuschlagspalten Form4::Spaltentexte() {
  Zuschlagspalten s;
  for (int c = 0; c < kSpalten; ++c) {
    s.prozent[static_cast<size_t>(c)] = Prozentfeld(c).text();
    s.frei[static_cast<size_t>(c)] = Freifeld(c).value() == 1;
  }
  return s;
}

Stundentabelle Form4::Tabelle() {
  Stundentabelle t;
  for (int k = 0; k < kZeilen; ++k) t.zeilen[static_cast<size_t>(k)] = Zeilentexte(k);
  t.spalten = Spaltentexte();
  for (int j = 0; j < kFestteile; ++j) {
    t.festBetrag[static_cast<size_t>(j)] = Text3(j).text();
    t.festFrei[static_cast<size_t>(j)] = Zufrei(j).value() == 1;
  }
  return t;
}

Stundenergebnis Form4::Ergebnis() {
  return Berechnen(Tabelle(), Grundlohngrenzen_des_Monats(rs_.JahrCode, rs_.RechenMonat), rs_.separators);
}

void Form4::Zuschlaege_auffuellen(int zeile) {
  const pf::Separators& trenner = rs_.separators;
  if (!Betragswert(Text2(zeile).text(), trenner) || !Stundenwert(Text1(zeile).text(), trenner)) return;
  for (int c = 0; c < kSpalten; ++c) {
    pf::TextBox& feld = Zuschlagfeld(c, zeile);
    if (!Stundenwert(feld.text(), trenner)) feld.SetText("0");
  }
}

void Form4::Summen_zeigen(const Stundenergebnis& e) {
  Bezeichnung3.SetCaption(core::Betragstext(rs_, pf::Variant(e.monatsbrutto)));
  Bezeichnung7.SetCaption(core::Betragstext(rs_, pf::Variant(e.monatssteuerfrei)));
}

void Form4::Zuschlagstunden_pruefen(const Stundenergebnis& e) {
  // Each row entered wrong since the last check gets its own box, in row order; nothing is
  // changed. A row already named is not named again until it is entered anew, so the user
  // can click back into its box to correct it.
  for (const int zeile : e.warnzeilen) {
    if (!ungeprueft_[static_cast<size_t>(zeile)]) continue;
    dienste_.messages.MsgBox("Summe der Zuschlagstunden jetzt größer als Gesamtstundenzahl!", pf::msg::kExclamation,
                             "Bitte korrigieren!");
  }
  ungeprueft_.fill(false);
}

void Form4::Stunden_geaendert(int zeile) {
  ungeprueft_[static_cast<size_t>(zeile)] = true;
  Zeile_neu(zeile);
}

void Form4::Zeilenbetrag_zeigen(int zeile, const Stundenergebnis& e) {
  // A row without an amount shows the money text of an empty text: the currency alone.
  const auto& betrag = e.zeilenbrutto[static_cast<size_t>(zeile)];
  Bezeichnung1(zeile).SetCaption(core::Betragstext(rs_, betrag ? pf::Variant(*betrag) : pf::Variant(std::string())));
}

void Form4::Zeile_neu(int zeile) {
  // Filling the row's surcharge hours runs their change handling first, nested.
  Zuschlaege_auffuellen(zeile);
  const Stundenergebnis e = Ergebnis();
  Summen_zeigen(e);
  Zeilenbetrag_zeigen(zeile, e);
}

void Form4::Text1_Change(int16_t Index) { Stunden_geaendert(Index); }
void Form4::Zul_Change(int16_t Index) { Stunden_geaendert(Index); }
void Form4::Zul1_Change(int16_t Index) { Stunden_geaendert(Index); }
void Form4::Zul2_Change(int16_t Index) { Stunden_geaendert(Index); }
void Form4::Zul3_Change(int16_t Index) { Stunden_geaendert(Index); }
void Form4::Zul4_Change(int16_t Index) { Stunden_geaendert(Index); }
void Form4::Text2_Change(int16_t Index) { Zeile_neu(Index); }

// The hours and surcharge hours are checked against each other once a number is typed
// whole: when the box is left or Return is pressed in it, never between two keys; and only
// the rows entered since the last check.
void Form4::Text1_Validate(int16_t /*Index*/) { Zuschlagstunden_pruefen(Ergebnis()); }
void Form4::Zul_Validate(int16_t /*Index*/) { Zuschlagstunden_pruefen(Ergebnis()); }
void Form4::Zul1_Validate(int16_t /*Index*/) { Zuschlagstunden_pruefen(Ergebnis()); }
void Form4::Zul2_Validate(int16_t /*Index*/) { Zuschlagstunden_pruefen(Ergebnis()); }
void Form4::Zul3_Validate(int16_t /*Index*/) { Zuschlagstunden_pruefen(Ergebnis()); }
void Form4::Zul4_Validate(int16_t /*Index*/) { Zuschlagstunden_pruefen(Ergebnis()); }

void Form4::Prozent_geaendert(int spalte) {
  pf::TextBox& feld = Prozentfeld(spalte);
  const pf::Separators& trenner = rs_.separators;
  if (!Prozentwert(feld.text(), trenner)) {
    // A text on its way to a percentage ("-", "1,") stays while it is typed and counts 0;
    // anything else, an empty field and a number beyond the limit included, becomes "0" at
    // once, which recomputes.
    const std::string& text = feld.text();
    const bool unterwegs =
        !text.empty() && !pf::ParseStrictAmount(text, trenner, true) && pf::IsStrictAmountPrefix(text, trenner, true);
    if (!unterwegs) {
      feld.SetText("0");
      return;
    }
  }
  for (int k = 0; k < kZeilen; ++k) Zuschlaege_auffuellen(k);
  const Stundenergebnis e = Ergebnis();
  for (int k = 0; k < kZeilen; ++k) Zeilenbetrag_zeigen(k, e);
  Summen_zeigen(e);
}

void Form4::Prozent_pruefen(int spalte) {
  // Leaving a percentage that is still no number ("-") makes it "0".
  pf::TextBox& feld = Prozentfeld(spalte);
  if (!Prozentwert(feld.text(), rs_.separators)) feld.SetText("0");
}

void Form4::ZulWert1_Change() { Prozent_geaendert(0); }
void Form4::Zulwert2_Change() { Prozent_geaendert(1); }
void Form4::Zulwert3_Change() { Prozent_geaendert(2); }
void Form4::Zulwert4_Change() { Prozent_geaendert(3); }
void Form4::ZulWert5_Change() { Prozent_geaendert(4); }
void Form4::ZulWert1_Validate() { Prozent_pruefen(0); }
void Form4::Zulwert2_Validate() { Prozent_pruefen(1); }
void Form4::Zulwert3_Validate() { Prozent_pruefen(2); }
void Form4::Zulwert4_Validate() { Prozent_pruefen(3); }
void Form4::ZulWert5_Validate() { Prozent_pruefen(4); }

void Form4::Spaltenfrei_geklickt() {
  for (int k = 0; k < kZeilen; ++k) Zeile_neu(k);
  // A ticked column above the highest free rate is free only up to it: the user is told
  // which rates are free, so that the rest is entered in a column of its own.
  for (int c = 0; c < kSpalten; ++c) {
    const auto prozent = Prozentwert(Prozentfeld(c).text(), rs_.separators);
    if (Freifeld(c).value() != 0 && prozent && *prozent > kHoechsterFreierProzentsatz) {
      anschluss_.statuszeile(kFreiHinweis);
      return;
    }
  }
}

void Form4::Frei_MouseMove() { anschluss_.statuszeile(kFreiHinweis); }

void Form4::Frei0_Click() { Spaltenfrei_geklickt(); }
void Form4::Frei1_Click() { Spaltenfrei_geklickt(); }
void Form4::Frei2_Click() { Spaltenfrei_geklickt(); }
void Form4::Frei3_Click() { Spaltenfrei_geklickt(); }
void Form4::Frei4_Click() { Spaltenfrei_geklickt(); }

void Form4::Text3_Change(int16_t) { Summen_zeigen(Ergebnis()); }
void Form4::Zufrei_Click(int16_t) { Summen_zeigen(Ergebnis()); }

void Form4::Zahlentaste(int16_t& KeyAscii) {
  if (KeyAscii == '.') {
    // The user's decimal sign, whatever the keyboard's point key gives.
    const std::string& dezimal = rs_.separators.decimal;
    if (dezimal.size() == 1) KeyAscii = static_cast<unsigned char>(dezimal[0]);
    return;
  }
  const bool ziffer = KeyAscii >= '0' && KeyAscii <= '9';
  // Return types nothing into the box; it goes on and has the number typed judged.
  if (!ziffer && KeyAscii != kRueckschritt && KeyAscii != kEingabe && KeyAscii != ',' && KeyAscii != '.') {
    KeyAscii = 0;
  }
}

void Form4::Text1_KeyPress(int16_t, int16_t& KeyAscii) { Zahlentaste(KeyAscii); }
void Form4::Text2_KeyPress(int16_t, int16_t& KeyAscii) { Zahlentaste(KeyAscii); }
void Form4::Text3_KeyPress(int16_t, int16_t& KeyAscii) { Zahlentaste(KeyAscii); }
void Form4::Zul_KeyPress(int16_t, int16_t& KeyAscii) { Zahlentaste(KeyAscii); }
void Form4::Zul1_KeyPress(int16_t, int16_t& KeyAscii) { Zahlentaste(KeyAscii); }
void Form4::Zul2_KeyPress(int16_t, int16_t& KeyAscii) { Zahlentaste(KeyAscii); }
void Form4::Zul3_KeyPress(int16_t, int16_t& KeyAscii) { Zahlentaste(KeyAscii); }
void Form4::Zul4_KeyPress(int16_t, int16_t& KeyAscii) { Zahlentaste(KeyAscii); }

void Form4::Text2_MouseMove(int16_t) {
  anschluss_.statuszeile(
      "Vorgabewerte für die Stundenlöhne können Sie in INI-Datei mit Programm 'Tarvexset' festlegen!");
}

void Form4::Form_MouseMove() { anschluss_.statuszeile(""); }

}  // namespace tarvex::hourly
