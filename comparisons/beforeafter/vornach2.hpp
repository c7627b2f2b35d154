#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "comparisons/arrays/variantenspalten.hpp"
#include "comparisons/beforeafter/vornachtabelle.hpp"
#include "core/tarif/rechenstand.hpp"
#include "platform/forms/check_box.hpp"
#include "platform/forms/combo_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/panel.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/services/desktop_services.hpp"

namespace tarvex::comparisons {

// What the window takes of the program around it: the main window's enlargement,
// the stored scheme choice ([VorNach] "Wahl", read and written through the warned writer of
// the start settings), and for the printout the date and the footer addition.
struct Vornach2Anschluss {
  bool vergroessert = false;
  std::function<std::string()> wahlLesen = [] { return std::string("0"); };
  std::function<void(const std::string&)> wahlSchreiben = [](const std::string&) {};
  std::string datum;
  std::string fusszeileZusatz;
};

// Lines the text and the printout fill in turn.
inline constexpr size_t kAusgabezeilen = 37;

// The window "Vorher-Nachher-Vergleich": the before state beside the state after converting
// part of the salary into one pension scheme the user picks, in the employee's view (taxes,
// contributions, net) or the employer's (shares and personnel costs). It computes nothing:
// every figure comes from the table builder over the arrays the runs filled. A fresh
// instance for every comparison, shown modally after `Fuellen`.
class Vornach2 : public platform::Form {
 public:
  Vornach2(core::Rechenstand& rs, const Variantenspalten& spalten, const platform::Services& dienste,
           Vornach2Anschluss anschluss = {});

  platform::TextBox KopfText{"KopfText"};
  platform::Label Label2{"Label2"};
  platform::TextBox NamePers{"NamePers"};
  platform::CheckBox MerkNamVergl{"MerkNamVergl"};
  platform::Label Bezeichnung4{"Bezeichnung4"};
  platform::Panel BruttoEinkommen{"BruttoEinkommen"};
  platform::Label Label3{"Label3"};
  platform::ControlArray<platform::OptionButton> Zusag{"Zusag", 0, 1};
  platform::Label Label5{"Label5"};
  platform::Panel AGVWLZu{"AGVWLZu"};
  platform::Panel AGZUBAV{"AGZUBAV"};
  platform::Label StKlasse{"StKlasse"}, GKVsatz{"GKVsatz"}, Kirchsatz{"Kirchsatz"}, Bundland{"Bundland"};
  platform::Label Label1{"Label1"};
  platform::ComboBox Combo1{"Combo1"};
  platform::Label Umw{"Umw"};
  platform::ControlArray<platform::Panel> SonstigZuegli{"SonstigZuegli", 1, 1};
  platform::Label Label7{"Label7"}, Label6{"Label6"}, Label8{"Label8"};
  platform::Label GKVText{"GKVText"}, GKVvor{"GKVvor"}, GKVnach{"GKVnach"};
  // Row captions from "Lohnsteuer" to "VWL"; the net row's is Bezeichnung16.
  platform::ControlArray<platform::Label> Zeilentitel{"Zeilentitel", 0, 8};
  platform::Label Bezeichnung16{"Bezeichnung16"};
  platform::ControlArray<platform::Panel> Steuern{"Steuern", 0, 1}, SoliBei{"SoliBei", 0, 1},
      KirchSteuer{"KirchSteuer", 0, 1}, PauschAnz{"PauschAnz", 0, 1}, KrankBei{"KrankBei", 0, 1},
      RentBei{"RentBei", 0, 1}, ArbeitslosBei{"ArbeitslosBei", 0, 1}, PflegeBei{"PflegeBei", 0, 1}, VWL{"VWL", 0, 1},
      NettoE{"NettoE", 0, 1};
  platform::Label Netauf{"Netauf"};
  platform::ControlArray<platform::Panel> Effektiv{"Effektiv", 1, 1};
  platform::Label Eff{"Eff"};
  platform::ControlArray<platform::Panel> NettoMehr{"NettoMehr", 1, 1};
  platform::CommandButton AGANschalt{"AGANschalt"};
  platform::ControlArray<platform::CommandButton> Befehl1{"Befehl1", 0, 3};

  int16_t WahlIndex = 0;
  int16_t ZusageWahl = 0;
  std::string VWLTextVorher, VWLTextNachher;
  std::string Tabellentext;
  std::array<std::string, kAusgabezeilen> Ausgabezeilen{};

  // What the comparison left, written into the fixed panels and the header labels (the
  // insurer labels when `kassenlabels`), then the activation's choice of scheme.
  void Fuellen(const Vornachstand& stand, bool kassenlabels, const std::string& gkvVor, const std::string& gkvNach);

  void Form_Load();
  // The activation: the stored scheme (class 6 and the years before 2005 correct it), the
  // commitment "=> 2005", column 1, the remembered heading and name, the year-change layout.
  // Runs once, when the comparison has filled the window and before it shows; the desktop's
  // later activations of the window change nothing.
  void Form_Activate();
  void Combo1_Click();
  void Zusag_Click(int16_t Index);
  void MerkNamVergl_Click();
  void Befehl1_Click(int16_t Index);
  void AGANschalt_Click();
  void label_anzeigen(int16_t& schema);
  void TabelleZAVWL();
  void Fein_DruckenVWL();

  // The table as the window shows it now.
  Vornachtabelle Tabelle() const;
  Vornachsicht Sicht() const { return AGANschalt.tag == "1" ? Vornachsicht::Arbeitgeber : Vornachsicht::Arbeitnehmer; }
  const core::Rechenstand& Stand() const { return rs_; }
  const Vornachstand& Vergleich() const { return stand_; }
  const Vornach2Anschluss& Anschluss() const { return anschluss_; }

 private:
  void Spalte_fuellen();
  void Zeilen_zeigen(const Vornachtabelle& t, bool vorher, bool nachher);
  void Arbeitgebersicht_zeigen();
  void Steuerklasse6();
  // The list's scheme into the labels and WahlIndex, with the commitment DV §3 Nr. 63 needs.
  void Schema_uebernehmen();

  core::Rechenstand& rs_;
  const Variantenspalten& spalten_;
  platform::Services dienste_;
  Vornach2Anschluss anschluss_;
  Vornachstand stand_;
  platform::OptionGroup zusagen_;
  bool gemeldet_ = false;  // the scheme list's handler runs inside a class-6 correction
};

}  // namespace tarvex::comparisons
