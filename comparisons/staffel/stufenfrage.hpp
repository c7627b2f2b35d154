#pragma once

#include <cstdint>
#include <functional>

#include "comparisons/staffel/staffelfenster.hpp"
#include "core/tarif/rechenstand.hpp"
#include "platform/forms/check_box.hpp"
#include "platform/forms/combo_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/forms/toolbar_button.hpp"
#include "platform/services/desktop_services.hpp"

namespace tarvex::comparisons {

// The vehicles of the staffel, by list index; 5 stands for none chosen yet.
inline constexpr const char* kStaffelwege[5] = {"Direktvers. §3 63", "Pensionskasse §3 63", "Pensionsfonds §3 63",
                                                "Unterstützungskasse", "Zeitwertkonto (LAZ)"};
inline constexpr int16_t kKeinWeg = 5;
inline constexpr int16_t kUnterstuetzungskasse = 3;
inline constexpr int16_t kZeitwertkonto = 4;

// The staffel input dialog "Staffelberechnung": three stages of a monthly pension payment by
// salary conversion with their employer subsidies, the vehicle and whether the existing
// capital-forming payments are dissolved into it. While the user types it shows each
// stage's own share and the subsidy's percentage of the contribution-free part; "BRSG
// anwenden" proposes the subsidies. Its entries are the profile's staffel inputs in `rs`.
// "--> &weiter" hands the dialog to `weiter` (the staffel run).
class StufenFrage : public platform::Form {
 public:
  StufenFrage(core::Rechenstand& rs, const platform::Services& dienste, Staffelumfeld umfeld,
              std::function<void(StufenFrage&)> weiter);

  platform::Label Labelt{"Labelt"};
  platform::ToolbarButton Rech{"Rech"};
  platform::Label Label4{"Label4"};                                // the regular pay
  platform::ControlArray<platform::Label> Label2{"Label2", 0, 2};  // "Wert 1" .. "Wert 3"
  platform::Label LabelZahl{"LabelZahl"};
  platform::ControlArray<platform::TextBox> WandWert{"WandWert", 0, 2};  // total payment
  platform::Label Label1{"Label1"};
  platform::ControlArray<platform::TextBox> ANEU{"ANEU", 0, 2};  // own conversion, shown only
  platform::Label LabelZu{"LabelZu"};
  platform::ControlArray<platform::TextBox> AGZusch{"AGZusch", 0, 2};  // employer subsidy
  platform::ControlArray<platform::Label> AGP{"AGP", 0, 2};            // subsidy percentage
  platform::Label VWLLabel{"VWLLabel"};
  platform::ControlArray<platform::TextBox> AGVWL{"AGVWL", 0, 2};  // former employer VWL part
  platform::TextBox AGProzTxT{"AGProzTxT"};                        // percentage of the proposal
  platform::Label Label3{"Label3"};
  platform::CheckBox StaffVWLcheck{"StaffVWLcheck"};
  platform::CommandButton Command1{"Command1"};  // "BRSG anwenden"
  platform::ComboBox BAVCombo{"BAVCombo"};
  platform::ControlArray<platform::CommandButton> Befehl1{"Befehl1", 0, 1};
  platform::Label Klartext{"Klartext"};  // the hint line

  core::Rechenstand& rs;

  void Form_Load();
  void Form_MouseMove();
  void WandWert_Change(int16_t Index);
  void AGZusch_Change(int16_t Index);
  void AGProzTxT_Change();
  void Betrag_KeyPress(int16_t Index, int16_t& KeyAscii);
  void AGProzTxT_KeyPress(int16_t& KeyAscii);
  void BAVCombo_Click();
  void StaffVWLcheck_Click();
  void Command1_Click();
  void Rech_Click(bool gedrueckt);
  void Befehl1_Click(int16_t Index);
  void Label4_MouseMove();
  void Command1_MouseMove();
  void StaffVWLcheck_MouseMove();
  void VWLLabel_MouseMove();

  // The own shares and percentages of the three stages from the boxes as they stand.
  void EigenanteilRechnen();

  const platform::Services& dienste() const { return dienste_; }

 private:
  // The clean-up of an amount box: true when it cut the text back (the change that raised
  // did the rest).
  bool Bereinigt(platform::TextBox& feld);
  // Sets the text of an amount box as the dialog itself writes it, which may carry a minus.
  void Eigenen_Text_setzen(platform::TextBox& feld, const std::string& text);

  bool eigenerText_ = false;  // while the dialog writes an amount box itself

  platform::Services dienste_;
  Staffelumfeld umfeld_;
  std::function<void(StufenFrage&)> weiter_;
};

}  // namespace tarvex::comparisons
