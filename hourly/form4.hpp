#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/tarif/rechenstand.hpp"
#include "hourly/stundenzeilen.hpp"
#include "platform/forms/check_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/services/desktop_services.hpp"

namespace tarvex::hourly {

// What the hourly wage window takes of the window that opens it: the status line for its
// hints, whether windows open enlarged, and the take-over of a month gross (paid, in whole
// cents) into the opener's gross inputs with one recomputation.
struct Form4Anschluss {
  std::function<void(const std::string&)> statuszeile = [](const std::string&) {};
  bool vergroessert = false;
  std::function<void(double)> bruttoUebernehmen = [](double) {};
};

// The hourly wage calculator "Stundenlohnrechner": up to seven rows of hours and hourly
// rates with surcharge hours in five columns of a percentage, and five fixed parts, give a
// month gross and its tax-free share, recomputed after every change of a field. "Ü&bernehmen"
// hands both to the main window (the gross through its own inputs, the tax-free share as
// the general tax-free amount) and recomputes once; the inputs are kept in the calculation
// state for the next opening, however the window closes. The table goes to the clipboard
// as text and to and from hour-table files (*.stt). Shown modally by the main window's
// "Stunden&lohnrechner" and its toolbar, a fresh instance at every opening.
class Form4 : public platform::Form {
 public:
  Form4(core::Rechenstand& rs, const platform::Services& dienste, Form4Anschluss anschluss = {});

  platform::TextBox Text5{"Text5"};              // the title for the clipboard
  platform::Label Bezeichnung6{"Bezeichnung6"};  // "Davon Stunden mit Zuschlägen:"
  platform::Label Bezeichnung2{"Bezeichnung2"};  // "Stunden"
  platform::Label Bezeichnung4{"Bezeichnung4"};  // "Stundenlohn"
  platform::Label Bezeichnung5{"Bezeichnung5"};  // "Zuschläge in %"
  // The percentages of the five surcharge columns.
  platform::TextBox ZulWert1{"ZulWert1"};
  platform::TextBox Zulwert2{"Zulwert2"};
  platform::TextBox Zulwert3{"Zulwert3"};
  platform::TextBox Zulwert4{"Zulwert4"};
  platform::TextBox ZulWert5{"ZulWert5"};
  platform::ControlArray<platform::TextBox> Text1{"Text1", 0, 6};              // hours of the rows
  platform::ControlArray<platform::TextBox> Text2{"Text2", 0, 6};              // hourly rates
  platform::ControlArray<platform::Label> Bezeichnung1{"Bezeichnung1", 0, 6};  // row amounts
  // Surcharge hours of the rows in columns 1 to 5.
  platform::ControlArray<platform::TextBox> Zul{"Zul", 0, 6};
  platform::ControlArray<platform::TextBox> Zul1{"Zul1", 0, 6};
  platform::ControlArray<platform::TextBox> Zul2{"Zul2", 0, 6};
  platform::ControlArray<platform::TextBox> Zul3{"Zul3", 0, 6};
  platform::ControlArray<platform::TextBox> Zul4{"Zul4", 0, 6};
  platform::Label Bezeichnung8{"Bezeichnung8"};  // " Zuschläge bzw. Beträge steuerfrei:"
  // The tax-free boxes of columns 1 to 5.
  platform::CheckBox Frei0{"Frei0"};
  platform::CheckBox Frei1{"Frei1"};
  platform::CheckBox Frei2{"Frei2"};
  platform::CheckBox Frei3{"Frei3"};
  platform::CheckBox Frei4{"Frei4"};
  platform::Label Bezeichnung9{"Bezeichnung9"};                       // "Geben Sie hier konstante Teile ..."
  platform::ControlArray<platform::TextBox> Text4{"Text4", 0, 4};     // labels of the fixed parts
  platform::ControlArray<platform::TextBox> Text3{"Text3", 0, 4};     // their amounts
  platform::ControlArray<platform::CheckBox> Zufrei{"Zufrei", 0, 4};  // their tax-free boxes
  platform::Label Bezeichnung10{"Bezeichnung10"};                     // "Brutto:"
  platform::Label Bezeichnung3{"Bezeichnung3"};                       // the month gross
  platform::Label Bezeichnung11{"Bezeichnung11"};                     // "davon steuerfrei:"
  platform::Label Bezeichnung7{"Bezeichnung7"};                       // its tax-free share
  // 0 take over, 1 cancel, 2 load an hour table, 3 save it, 4 copy the table.
  platform::ControlArray<platform::CommandButton> Befehl1{"Befehl1", 0, 4};
  // The control scaler ActiveResize1 is the form's automatic scaling.

  // The default rates of the rows from the start settings, normalised.
  std::array<std::string, kZeilen> Vorgabelohn{};
  // The clipboard text: its 19 lines and the whole.
  std::array<std::string, 19> Tabellenzeile{};
  std::string Tabellentext;

  // The table as its fields hold it, and its rows and totals: the one source of every
  // amount the window shows, copies or takes over.
  Stundentabelle Tabelle();
  Stundenergebnis Ergebnis();

  // The table's fields by column (0 to 4) and row.
  platform::TextBox& Zuschlagfeld(int spalte, int zeile);
  platform::TextBox& Prozentfeld(int spalte);
  platform::CheckBox& Freifeld(int spalte);

  // Empties every input, each field's change handling running.
  void vernullen();

  void Form_Load();
  void Form_Unload(int16_t& Cancel);
  void Form_MouseMove();
  void Befehl1_Click(int16_t Index);

  void Text1_Change(int16_t Index);
  void Text2_Change(int16_t Index);
  void Zul_Change(int16_t Index);
  void Zul1_Change(int16_t Index);
  void Zul2_Change(int16_t Index);
  void Zul3_Change(int16_t Index);
  void Zul4_Change(int16_t Index);
  void Text1_Validate(int16_t Index);
  void Zul_Validate(int16_t Index);
  void Zul1_Validate(int16_t Index);
  void Zul2_Validate(int16_t Index);
  void Zul3_Validate(int16_t Index);
  void Zul4_Validate(int16_t Index);
  void ZulWert1_Change();
  void Zulwert2_Change();
  void Zulwert3_Change();
  void Zulwert4_Change();
  void ZulWert5_Change();
  void ZulWert1_Validate();
  void Zulwert2_Validate();
  void Zulwert3_Validate();
  void Zulwert4_Validate();
  void ZulWert5_Validate();
  void Frei0_Click();
  void Frei1_Click();
  void Frei2_Click();
  void Frei3_Click();
  void Frei4_Click();
  void Text3_Change(int16_t Index);
  void Zufrei_Click(int16_t Index);

  // Key filters: hours, rates and amounts, and the surcharge hours.
  void Text1_KeyPress(int16_t Index, int16_t& KeyAscii);
  void Text2_KeyPress(int16_t Index, int16_t& KeyAscii);
  void Text3_KeyPress(int16_t Index, int16_t& KeyAscii);
  void Zul_KeyPress(int16_t Index, int16_t& KeyAscii);
  void Zul1_KeyPress(int16_t Index, int16_t& KeyAscii);
  void Zul2_KeyPress(int16_t Index, int16_t& KeyAscii);
  void Zul3_KeyPress(int16_t Index, int16_t& KeyAscii);
  void Zul4_KeyPress(int16_t Index, int16_t& KeyAscii);
  // The rate fields' hint in the opener's status line.
  void Text2_MouseMove(int16_t Index);
  // Over the tax-free boxes and their label: the rates § 3b EStG frees.
  void Frei_MouseMove();

 private:
  // The row's texts as the model reads them, and the columns'.
  Stundenzeile Zeilentexte(int zeile);
  Zuschlagspalten Spaltentexte();

  // A row with hours and a rate shows "0" in every surcharge-hour field that holds no number.
  void Zuschlaege_auffuellen(int zeile);
  void Summen_zeigen(const Stundenergebnis& e);
  void Zeilenbetrag_zeigen(int zeile, const Stundenergebnis& e);
  // Names each row that is wrong and was entered since the last check, once.
  void Zuschlagstunden_pruefen(const Stundenergebnis& e);
  // Hours or surcharge hours of the row changed: it is recomputed and checked at the next check.
  void Stunden_geaendert(int zeile);
  // The row's amount field and the totals.
  void Zeile_neu(int zeile);
  void Prozent_geaendert(int spalte);
  void Prozent_pruefen(int spalte);
  void Spaltenfrei_geklickt();
  void Zahlentaste(int16_t& KeyAscii);

  // Whether a box or check box shows another value than the loading gave it: only such a one
  // is kept when the window goes, so that the defaults it shows for unset values (the designed
  // percentages, the start settings' rates, the title) never become inputs.
  bool Veraendert(const platform::TextBox& feld) const;
  bool Veraendert(const platform::CheckBox& feld) const;

  void Uebernehmen();
  void Zwischenablage();
  void Schema_laden();
  void Schema_speichern();

  core::Rechenstand& rs_;
  platform::Services dienste_;
  // What each box and check box showed when the loading ended.
  std::map<const platform::Control*, std::string> geladen_;
  Form4Anschluss anschluss_;
  // The rows whose hours or surcharge hours changed since the last check.
  std::array<bool, kZeilen> ungeprueft_{};
};

}  // namespace tarvex::hourly
