// The buttons of the hourly wage window: the take-over into the main window, the copy of
// the table to the clipboard, and the hour tables (*.stt) saved and loaded; and the
// clearing of every input before a table is loaded.
#include <filesystem>

#include "core/rechnung/stundenuebernahme.hpp"
#include "hourly/form4.hpp"
#include "hourly/stundentafel.hpp"
#include "platform/forms/window_functions.hpp"
#include "platform/ini/atomic_file.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/services/file_error_message.hpp"
#include "platform/services/message_service.hpp"

namespace tarvex::hourly {

namespace pf = tarvex::platform;

namespace {

constexpr int16_t kUebernehmen = 0;
constexpr int16_t kAbbrechen = 1;
constexpr int16_t kLaden = 2;
constexpr int16_t kSpeichern = 3;

// The main window takes a month gross below this.
constexpr double kBruttoGrenze = 100000;

constexpr const char* kFilter = "Stundentafel-Dateien (*.stt)|*.stt|";
constexpr const char* kEndung = "stt";
constexpr const char* kTitelSpeichern = "Stundentafel speichern";
constexpr const char* kTitelLaden = "Stundentafel laden";

constexpr const char* kTab = "\t";
constexpr const char* kZeilenende = "\r\n";

// Where the items of an hour table stand (0-based): the title, then seven hours, seven
// rates, seven surcharge hours per column, five labels, five amounts, five part boxes,
// five percentages and the column boxes in the order 3, 4, 5, 1, 2.
constexpr size_t kPostenTitel = 0;
constexpr size_t kPostenStunden = 1;
constexpr size_t kPostenLohn = 8;
constexpr size_t kPostenZuschlag = 15;
constexpr size_t kPostenText = 50;
constexpr size_t kPostenBetrag = 55;
constexpr size_t kPostenTeilFrei = 60;
constexpr size_t kPostenProzent = 65;
constexpr size_t kPostenSpaltenFrei = 70;
constexpr int kSpaltenFreiFolge[kSpalten] = {2, 3, 4, 0, 1};

// A plain number as the clipboard writes it: the user's decimal sign, no grouping.
std::string Zahl(double wert, const pf::Separators& trenner) { return pf::PlainNumberText(pf::Variant(wert), trenner); }

TafelPosten Textposten(const pf::TextBox& feld) { return {TafelPosten::Art::Text, feld.text(), false, 0}; }
TafelPosten Kastenposten(const pf::CheckBox& feld) { return {TafelPosten::Art::Kasten, {}, feld.value() == 1, 0}; }

// An item into a text field: a text as it stands, a number as the locale writes it, nothing
// as an empty text; a box state does not fit and leaves the field.
void TextSetzen(pf::TextBox& feld, const TafelPosten& posten, const pf::Separators& trenner) {
  switch (posten.art) {
    case TafelPosten::Art::Leer:
      feld.SetText("");
      break;
    case TafelPosten::Art::Text:
      feld.SetText(posten.text);
      break;
    case TafelPosten::Art::Zahl:
      feld.SetText(pf::ExactNumberText(pf::Variant(posten.zahl), trenner));
      break;
    case TafelPosten::Art::Kasten:
      break;
  }
}

// An item into a box: a box state, nothing as unticked; a text or number leaves the box.
void KastenSetzen(pf::CheckBox& feld, const TafelPosten& posten) {
  if (posten.art == TafelPosten::Art::Kasten) feld.SetValue(posten.kasten ? 1 : 0);
  if (posten.art == TafelPosten::Art::Leer) feld.SetValue(0);
}

}  // namespace

void Form4::Befehl1_Click(int16_t Index) {
  switch (Index) {
    case kUebernehmen:
      Uebernehmen();
      break;
    case kAbbrechen:
      dienste_.forms.Unload(*this);
      break;
    case kLaden:
      Schema_laden();
      break;
    case kSpeichern:
      Schema_speichern();
      break;
    default:
      Zwischenablage();
      break;
  }
}

void Form4::Uebernehmen() {
  // Marked changed also when the gross is refused.
  rs_.Geaendert = 1;
  const Stundenergebnis e = Ergebnis();
  // What is taken over is paid: the gross and the shares in whole cents, as the window shows
  // them; the limits judge the gross paid (99.999,995 is paid as 100.000,00).
  const double brutto = core::GezahlterBetrag(e.monatsbrutto);
  if (brutto >= kBruttoGrenze) {
    dienste_.messages.MsgBox("Brutto zu groß für Berechnung!", pf::msg::kCritical, "Abbruch");
    return;
  }
  if (brutto < 0) {
    // Only negative percentages give one; neither the bars nor the gross box hold it.
    dienste_.messages.MsgBox("Negatives Brutto kann nicht übernommen werden!", pf::msg::kCritical, "Abbruch");
    return;
  }
  // The tax-free share and the part of it that is free of contributions too: the month is
  // taxed on the pay less the first and charged to contributions on the pay less the second.
  core::StundenuebernahmeSetzen(rs_, e.monatssteuerfrei, e.monatsbeitragsfrei);
  anschluss_.bruttoUebernehmen(brutto);
  dienste_.forms.Unload(*this);
}

void Form4::Zwischenablage() {
  const pf::Separators& trenner = rs_.separators;
  const Stundenergebnis e = Ergebnis();
  Tabellenzeile[0] = Text5.text() + kZeilenende;
  Tabellenzeile[1] = std::string("Std.") + kTab + "St.-Lohn" + kTab + "davon mit Zuschlägen in %" + kTab + kTab + kTab +
                     kTab + kTab + "Zeilensumme";
  Tabellenzeile[2] = std::string("-") + kTab + kTab;
  for (int c = 0; c < kSpalten; ++c) Tabellenzeile[2] += (c > 0 ? kTab : "") + Prozentfeld(c).text();
  Tabellenzeile[2] += kZeilenende;
  for (int k = 0; k < kZeilen; ++k) {
    std::string& zeile = Tabellenzeile[static_cast<size_t>(3 + k)];
    zeile = Text1(k).text() + kTab + Text2(k).text() + kTab;
    for (int c = 0; c < kSpalten; ++c) zeile += Zuschlagfeld(c, k).text() + kTab;
    const auto& betrag = e.zeilenbrutto[static_cast<size_t>(k)];
    if (betrag) zeile += Zahl(*betrag, trenner);
  }
  Tabellenzeile[10] = std::string("diese Spalte ist steuerfrei") + kTab + kTab;
  for (int c = 0; c < kSpalten; ++c)
    Tabellenzeile[10] += std::string(c > 0 ? kTab : "") + (Freifeld(c).value() == 1 ? "X" : "");
  Tabellenzeile[10] += kZeilenende;
  bool festeTeile = false;
  for (int j = 0; j < kFestteile; ++j) festeTeile = festeTeile || (Text3(j).text() != "0" && !Text3(j).text().empty());
  Tabellenzeile[11] = festeTeile ? "feste Teile des Monatsbrutto:" : "";
  for (int j = 0; j < kFestteile; ++j) {
    const std::string& betrag = Text3(j).text();
    Tabellenzeile[static_cast<size_t>(12 + j)] = Text4(j).text() + kTab + kTab + (betrag == "0" ? "" : betrag) + kTab +
                                                 (Zufrei(j).value() == 1 ? "  (steuerfrei)" : "");
  }
  Tabellenzeile[16] += kZeilenende;
  Tabellenzeile[17] = std::string("Monatsbrutto:") + kTab + kTab + Zahl(e.monatsbrutto, trenner);
  Tabellenzeile[18] = std::string("davon steuerfrei:") + kTab + kTab + Zahl(e.monatssteuerfrei, trenner);
  Tabellentext.clear();
  for (const std::string& zeile : Tabellenzeile) Tabellentext += zeile + kZeilenende;
  // A clipboard another program holds is passed over; the window stays open either way.
  dienste_.clipboard.Clear();
  dienste_.clipboard.SetText(Tabellentext);
}

void Form4::vernullen() {
  Text5.SetText("");
  for (int c = 0; c < kSpalten; ++c) {
    for (int k = 0; k < kZeilen; ++k) Zuschlagfeld(c, k).SetText("");
  }
  Text4.ForEach([](pf::TextBox& t) { t.SetText(""); });
  Text3.ForEach([](pf::TextBox& t) { t.SetText(""); });
  Zufrei.ForEach([](pf::CheckBox& b) { b.SetValue(0); });
  for (int c = 0; c < kSpalten; ++c) Prozentfeld(c).SetText("");
  for (int c = 0; c < kSpalten; ++c) Freifeld(c).SetValue(0);
  Text1.ForEach([](pf::TextBox& t) { t.SetText(""); });
  Text2.ForEach([](pf::TextBox& t) { t.SetText(""); });
}

void Form4::Schema_speichern() {
  std::string ordner = rs_.OrdnerStunden;
  const std::string name = pf::Datei_speichern(dienste_.files, kTitelSpeichern, ordner, "", kFilter, kEndung);
  if (name.empty()) return;
  const std::string pfad = pf::Pfad_im_Ordner(ordner, name);

  Stundentafel tafel{};
  tafel[kPostenTitel] = Textposten(Text5);
  for (int k = 0; k < kZeilen; ++k) {
    const size_t i = static_cast<size_t>(k);
    tafel[kPostenStunden + i] = Textposten(Text1(k));
    tafel[kPostenLohn + i] = Textposten(Text2(k));
    for (int c = 0; c < kSpalten; ++c) {
      tafel[kPostenZuschlag + static_cast<size_t>(c * kZeilen) + i] = Textposten(Zuschlagfeld(c, k));
    }
  }
  for (int j = 0; j < kFestteile; ++j) {
    const size_t i = static_cast<size_t>(j);
    tafel[kPostenText + i] = Textposten(Text4(j));
    tafel[kPostenBetrag + i] = Textposten(Text3(j));
    tafel[kPostenTeilFrei + i] = Kastenposten(Zufrei(j));
  }
  for (int c = 0; c < kSpalten; ++c) {
    tafel[kPostenProzent + static_cast<size_t>(c)] = Textposten(Prozentfeld(c));
    tafel[kPostenSpaltenFrei + static_cast<size_t>(c)] = Kastenposten(Freifeld(kSpaltenFreiFolge[c]));
  }
  // Written beside the file and put in its place only when complete: a failed save leaves
  // an old file as it was.
  if (const std::error_code fehler =
          pf::WriteFileAtomically(std::filesystem::path(pfad), Stundentafel_schreiben(tafel))) {
    pf::Dateifehler_melden(dienste_.messages, "Die Stundentafel konnte nicht gespeichert werden:", pfad, fehler);
  }
}

void Form4::Schema_laden() {
  std::string ordner = rs_.OrdnerStunden;
  const std::string name = pf::Datei_oeffnen(dienste_.files, kTitelLaden, ordner, "", kFilter, kEndung);
  if (name.empty()) return;
  const std::string pfad = pf::Pfad_im_Ordner(ordner, name);
  // Read whole before anything is cleared: a file that cannot be read leaves the inputs.
  // A file larger than any hour table is refused unread.
  std::string bytes;
  if (const std::error_code fehler =
          pf::ReadFileBytes(std::filesystem::path(pfad), bytes, kStundentafelHoechstgroesse)) {
    pf::Dateifehler_melden(dienste_.messages, "Die Stundentafel konnte nicht gelesen werden:", pfad, fehler);
    return;
  }
  const Stundentafel tafel = Stundentafel_lesen(bytes);
  const pf::Separators& trenner = rs_.separators;

  // Every field set runs its change handling: the rows and the totals follow from the loaded
  // fields; the surcharge hours are checked once the table is in.
  vernullen();
  TextSetzen(Text5, tafel[kPostenTitel], trenner);
  for (int k = 0; k < kZeilen; ++k) TextSetzen(Text1(k), tafel[kPostenStunden + static_cast<size_t>(k)], trenner);
  for (int k = 0; k < kZeilen; ++k) TextSetzen(Text2(k), tafel[kPostenLohn + static_cast<size_t>(k)], trenner);
  for (int c = 0; c < kSpalten; ++c) {
    for (int k = 0; k < kZeilen; ++k) {
      TextSetzen(Zuschlagfeld(c, k), tafel[kPostenZuschlag + static_cast<size_t>(c * kZeilen + k)], trenner);
    }
  }
  for (int j = 0; j < kFestteile; ++j) TextSetzen(Text4(j), tafel[kPostenText + static_cast<size_t>(j)], trenner);
  for (int j = 0; j < kFestteile; ++j) TextSetzen(Text3(j), tafel[kPostenBetrag + static_cast<size_t>(j)], trenner);
  for (int j = 0; j < kFestteile; ++j) KastenSetzen(Zufrei(j), tafel[kPostenTeilFrei + static_cast<size_t>(j)]);
  // A percentage is not typed here: one that is only the start of a number becomes "0" now.
  for (int c = 0; c < kSpalten; ++c) {
    TextSetzen(Prozentfeld(c), tafel[kPostenProzent + static_cast<size_t>(c)], trenner);
    Prozent_pruefen(c);
  }
  for (int c = 0; c < kSpalten; ++c) {
    KastenSetzen(Freifeld(kSpaltenFreiFolge[c]), tafel[kPostenSpaltenFrei + static_cast<size_t>(c)]);
  }
  Zuschlagstunden_pruefen(Ergebnis());
}

}  // namespace tarvex::hourly
