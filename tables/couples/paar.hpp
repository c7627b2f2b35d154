#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/tarif/rechenstand.hpp"
#include "platform/forms/check_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/shape.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/services/desktop_services.hpp"
#include "tables/couples/paarvergleich.hpp"

namespace tarvex::tables {

// What the couples' window takes of the window that opens it: the status line for its
// hints, whether windows open enlarged, and the date and footer addition its printout ends with.
struct Paarumfeld {
  std::function<void(const std::string&)> statuszeile = [](const std::string&) {};
  bool vergroessert = false;
  std::string datum;
  std::string fusszeileZusatz;
};

// Entries of the printout, 0 to 28.
inline constexpr int kVergleichszeilen = 29;

// The couples' window "Steuerklassenwahl bei Eheleuten + Familienleistungsausgleich": both
// spouses' gross, capital-forming payment and yearly extra allowance, their child
// allowances and special tables, surcharge and church tax; after every change the monthly
// taxes of both spouses in III/V, V/III and IV/IV with the cheapest sum marked, from 1996 a
// second row with the Kindergeld subtracted. It computes on its own copy of the calculation
// state taken when it opens, so the live state and the main window stay as they were. Shown
// modally, a fresh instance at every opening.
// The husband is the profile's employee: he is computed with the profile's pension payments,
// the ticks of the pension-receipts tab, its age relief, insurance and wage-tax table, so his
// figure in each class equals the main window's in that class; the wife from the window's
// inputs.
class paar : public platform::Form {
 public:
  paar(const core::Rechenstand& stand, const platform::Services& dienste, Paarumfeld umfeld = {});

  // The wife's and the husband's child allowances, index x 0.5.
  platform::Frame Kinderfreibetraegewahl{"Kinderfreibetraegewahl"};
  platform::ControlArray<platform::OptionButton> Kind{"Kind", 0, 8};
  platform::Frame Frame3D2{"Frame3D2"};
  platform::ControlArray<platform::OptionButton> KindM{"KindM", 0, 8};
  platform::Label Bezeichnung22{"Bezeichnung22"};  // the red request about the allowances
  platform::Label Bezeichnung23{"Bezeichnung23"};  // the note from 1996
  platform::Frame Frame3D1{"Frame3D1"};            // inputs and results
  platform::Label Bezeichnung2{"Bezeichnung2"};    // "Ehefrau"
  platform::Label Bezeichnung1{"Bezeichnung1"};    // "Ehemann"
  platform::CheckBox Check3D1{"Check3D1"};         // the wife's special table
  platform::CheckBox Check3D2{"Check3D2"};         // the husband's
  platform::Label Bezeichnung14{"Bezeichnung14"};  // "x = besondere Tabelle"
  platform::Label Bezeichnung3{"Bezeichnung3"};    // "Bruttolohn in " and the currency
  platform::TextBox Frau{"Frau"};
  platform::TextBox Mann{"Mann"};
  platform::Label KirchZeig{"KirchZeig"};                                 // "Kirchen- steuer?"
  platform::ControlArray<platform::CheckBox> Check3D3{"Check3D3", 0, 1};  // church liability
  platform::Label Bezeichnung12{"Bezeichnung12"};                         // "AG-Anteil an VL zus."
  platform::TextBox FrauVWL{"FrauVWL"};
  platform::TextBox MannVWL{"MannVWL"};
  platform::Label Bezeichnung4{"Bezeichnung4"};  // "zus. Frei- beträge"
  platform::TextBox FrauZUS{"FrauZUS"};
  platform::TextBox MannZUS{"MannZUS"};
  platform::CheckBox TAB_Z{"TAB_Z"};               // "Z-Tabelle", 1993-1995
  platform::Label Bezeichnung11{"Bezeichnung11"};  // header of row 1
  // The class digits before the result cells, index 0 row 1, index 1 row 2: 5 and 6 "3",
  // 7 and 8 "5", 9 and 10 "4".
  platform::ControlArray<platform::Label> Bezeichnung5{"Bezeichnung5", 0, 1};
  platform::ControlArray<platform::Label> Bezeichnung6{"Bezeichnung6", 0, 1};
  platform::ControlArray<platform::Label> Bezeichnung7{"Bezeichnung7", 0, 1};
  platform::ControlArray<platform::Label> Bezeichnung8{"Bezeichnung8", 0, 1};
  platform::ControlArray<platform::Label> Bezeichnung9{"Bezeichnung9", 0, 1};
  platform::ControlArray<platform::Label> Bezeichnung10{"Bezeichnung10", 0, 1};
  platform::ControlArray<platform::Label> St{"St", 0, 14};  // the slots' monthly totals, 12-14 the Kindergeld
  platform::Label Bezeichnung13{"Bezeichnung13"};           // "Summe:"
  platform::ControlArray<platform::Label> Summe{"Summe", 0, 5};
  platform::Label Bezeichnung16{"Bezeichnung16"};                                // header of row 2
  platform::Label Bezeichnung19{"Bezeichnung19"};                                // row 2: "Ehefrau"
  platform::Label Bezeichnung18{"Bezeichnung18"};                                // "Ehemann"
  platform::Label Bezeichnung20{"Bezeichnung20"};                                // "Kindergeld"
  platform::Label Bezeichnung21{"Bezeichnung21"};                                // "Summe:"
  platform::ControlArray<platform::Shape> Figur2{"Figur2", 0, 5};                // marks the cheapest sum
  platform::ControlArray<platform::Label> Bezeichnung17{"Bezeichnung17", 0, 4};  // Kindergeld rates
  platform::Label Bezeichnung15{"Bezeichnung15"};                                // "Angaben gültig für " and the year
  platform::TextBox Kigeld{"Kigeld"};                                            // the couple's monthly Kindergeld
  platform::CheckBox SoliMit{"SoliMit"};
  platform::CheckBox KirchRech{"KirchRech"};
  platform::ControlArray<platform::OptionButton> Option3D1{"Option3D1", 0, 1};  // church rate 8 % or 9 %
  platform::CommandButton Befehl2{"Befehl2"};                                   // "&Drucken"
  platform::CommandButton Befehl1{"Befehl1"};                                   // "&Schließen"

  // The window's own calculation state and the comparison's inputs and last result.
  core::Rechenstand rs;
  float KfbFrau = 0, KfbMann = 0;
  float VWLFrau = 0, VWLMann = 0;
  int16_t SonderFrau = 0, SonderMann = 0;
  int16_t SoliEin = 0, KirchEin = 0, KirchProzent = 0, KirchFrau = 0, KirchMann = 0, ZTabAus = 0;
  Jahreseinkommen EinkommenFrau, EinkommenMann;
  Paarergebnis Ergebnis;
  std::array<int16_t, 4> KigeldStufen{};
  std::array<std::string, kVergleichszeilen> Vergleichszeilen{};

  void Form_Load();
  void Form_Unload(int16_t& Cancel);
  void Form_MouseMove();
  void Befehl1_Click();
  void Befehl2_Click();

  void Frau_Change();
  void Mann_Change();
  void FrauVWL_Change();
  void MannVWL_Change();
  void FrauZUS_Change();
  void MannZUS_Change();
  void Kigeld_Change();
  void Frau_LostFocus();
  void Mann_LostFocus();
  void FrauVWL_LostFocus();
  void MannVWL_LostFocus();
  void Betrag_KeyPress(int16_t& KeyAscii);
  void Kind_Click(int16_t Index);
  void KindM_Click(int16_t Index);
  void Check3D1_Click();
  void Check3D2_Click();
  void Check3D3_Click(int16_t Index);
  void KirchRech_Click();
  void Option3D1_Click(int16_t Index);
  void SoliMit_Click();
  void TAB_Z_Click();

  // Status hints of the controls the mouse moves over.
  void Befehl1_MouseMove();
  void Bezeichnung1_MouseMove();
  void Bezeichnung11_MouseMove();
  void Bezeichnung16_MouseMove();
  void Bezeichnung12_MouseMove();
  void Bezeichnung4_MouseMove();
  void Kinderfreibetraegewahl_MouseMove();
  void Frame3D2_MouseMove();
  void Betragsfeld_MouseMove();
  void Kigeld_MouseMove();
  void Summe_MouseMove(int16_t Index);

  // The comparison of the inputs as they stand: amounts, sums, the marked sum.
  void Steuerklassen_vergleichen();

  // What the printout's footer ends with: the opener's addition and date.
  const std::string& Fusszeilenzusatz() const { return umfeld_.fusszeileZusatz; }
  const std::string& Druckdatum() const { return umfeld_.datum; }

 private:
  // One spouse's annual income from the gross box, the VWL and the extra-allowance box;
  // `profil` for the profile's employee.
  void Einkommen_neu(platform::TextBox& brutto, float vwl, platform::TextBox& zusatz, Jahreseinkommen& einkommen,
                     bool profil);
  void VWL_pruefen(platform::TextBox& feld, float& vwl, void (paar::*einkommen)());
  // The change rule of an amount box; true when it put back or replaced the text (the
  // nested change did the rest). `leerZuNull`: an empty box becomes "0".
  bool Betrag_abgelehnt(platform::TextBox& feld, bool leerZuNull);
  // The table the husband's figures take with the table `gewaehlt` chosen for him: the
  // profile's working old-age pensioner takes the special one from 2010 whatever is chosen
  // (core::AltersfreiheitBestimmen, the rule of the main window's recomputation).
  int16_t TabelleDesMannes(int16_t gewaehlt) const;
  double Kindergeld() const;

  platform::Services dienste_;
  Paarumfeld umfeld_;
  // The profile's insurance as the state held it when the window opened; the runs set the
  // wife's in the copy.
  Profilversicherung profilVersicherung_;
  platform::OptionGroup kindGruppe_, kindMGruppe_, satzGruppe_;
  // The last accepted text of each amount box, put back when a change is refused.
  std::map<const platform::TextBox*, std::string> angenommen_;
};

}  // namespace tarvex::tables
