#pragma once

#include <cstdint>
#include <string>

#include "comparisons/staffel/staffelfenster.hpp"
#include "comparisons/staffel/staffeltabelle.hpp"
#include "core/tarif/rechenstand.hpp"
#include "platform/forms/check_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/line.hpp"
#include "platform/forms/shape.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/forms/toolbar_button.hpp"
#include "platform/services/desktop_services.hpp"

namespace tarvex::comparisons {

// What the staffel report prints of the main window: the gross as shown, today's date, and
// the footer's addition.
struct Staffelkopf {
  std::string bruttotext;
  std::string datum;
  std::string fusszeileZusatz;
};

// The staffel table window "Staffelvergleich": the current pay ("bisher") beside the three
// stages, in the employee's view (net payout, net cost, saving) or the employer's
// (personnel costs and their change), under an editable heading, the person's name and the
// personal data. It copies the table as text or as a picture and prints it. A new window
// per run, shown modally; `rs` is the profile (the remembered heading and name, the staffel
// subsidies cleared by "&Schließen").
class StufenVergl : public platform::Form {
 public:
  StufenVergl(core::Rechenstand& rs, const platform::Services& dienste, Staffelumfeld umfeld, Staffeltabelle tabelle,
              std::string weg, Staffelkopf kopf);

  platform::TextBox KopfText{"KopfText"};
  platform::Label NameLbl{"NameLbl"};
  platform::TextBox NamePers{"NamePers"};
  platform::CheckBox MerkNamVergl{"MerkNamVergl"};
  platform::ToolbarButton Rech{"Rech"};
  platform::Label StKlasse{"StKlasse"};
  platform::Label GKVsatz{"GKVsatz"};
  platform::Label StFrLbl{"StFrLbl"};
  platform::Label Kirchsatz{"Kirchsatz"};
  platform::Label Bundland{"Bundland"};
  platform::Label GeldWLbl{"GeldWLbl"};
  platform::Label MonatStaff{"MonatStaff"};
  platform::Label Label7{"Label7"};  // the view's title
  platform::Label KopfLbl{"KopfLbl"};
  platform::Label Label6{"Label6"};
  platform::Shape Shape1{"Shape1"};
  // The table: row heads and the cells "bisher", "Stufe 1", "Stufe 2", "Stufe 3".
  platform::ControlArray<platform::Label> Label1{"Label1", 0, 15};
  platform::ControlArray<platform::Label> Label2{"Label2", 0, 15};
  platform::ControlArray<platform::Label> Label3{"Label3", 0, 15};
  platform::ControlArray<platform::Label> Label4{"Label4", 0, 15};
  platform::ControlArray<platform::Label> Label5{"Label5", 0, 15};
  platform::Line Linie1{"Linie1"};                                // between "bisher" and the stages
  platform::ControlArray<platform::Line> Linie2{"Linie2", 0, 3};  // below rows 1, 3, 11 and 12
  platform::CommandButton AGAN{"AGAN"};                           // the view switch; tag "0" employee, "1" employer
  platform::Label Kostlabel{"Kostlabel"};
  platform::ControlArray<platform::CommandButton> Befehl1{"Befehl1", 0, 3};
  platform::Label KleinLbl{"KleinLbl"};

  core::Rechenstand& rs;
  const Staffeltabelle& tabelle() const { return tabelle_; }
  const Staffelkopf& kopf() const { return kopf_; }

  void Form_Load();
  void AGAN_Click();
  void Befehl1_Click(int16_t Index);
  void MerkNamVergl_Click();
  void Rech_Click(bool gedrueckt);

  // The cell of column 0..3 ("bisher" .. "Stufe 3") in row r.
  platform::Label& Zelle(int spalte, int r);
  const platform::Label& Zelle(int spalte, int r) const;
  bool Arbeitgeberansicht() const { return AGAN.tag != "0"; }
  // The amount kept beside the text the cell shows now (in the view shown), for sums and
  // differences; the stages' gross row shows the gross without a dissolved employer VWL part.
  platform::Currency Zellbetrag(int spalte, int r) const;
  // The state name the window shows, set again as the text and the report do.
  void Bundland_setzen();

 private:
  // A picture of the window without its check box and buttons, on the clipboard.
  void Fensterbild_kopieren();
  void Ansicht_fuellen(const std::array<Staffelspalte, kStaffelspalten>& texte);
  Staffelzelle Stufenbrutto() const;

  platform::Services dienste_;
  Staffelumfeld umfeld_;
  Staffeltabelle tabelle_;
  std::string weg_;
  Staffelkopf kopf_;
};

// The table text "Tabellentext kopieren" puts on the clipboard: 29 lines, each ending in
// CR LF, from what the window shows.
std::string StaffKopieren(StufenVergl& f);

}  // namespace tarvex::comparisons
