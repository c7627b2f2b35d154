#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "comparisons/variants/vergleichsspalte.hpp"
#include "core/tarif/rechenstand.hpp"
#include "platform/canvas/page_canvas.hpp"
#include "platform/forms/combo_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/panel.hpp"
#include "platform/forms/shape.hpp"
#include "platform/forms/toolbar_button.hpp"
#include "platform/services/desktop_services.hpp"

namespace tarvex::comparisons::variants {

// The three kinds of comparison the window shows (`VergleichModus`).
enum Vergleichsart : int16_t { kVorsorge = 0, kLohnerhoehung = 1, kLAZ = 2 };

// The vehicles of the column choice, by list index; slot 7 of the pension comparison is the
// base without any vehicle.
enum Vorsorgeweg : int { kDV40b, kDV40bAG, kUKasse, kPensionskasse, kPensionsfonds, kLAZKonto, kDV3Nr63, kBasis };
inline constexpr int kVorsorgewege = 7;

// What the comparison window takes of the window that opens it: whether windows open enlarged, the start-settings writer (which
// reports its first failure of a run), and the date and footer addition of its printout.
struct Verglumfeld {
  bool vergroessert = false;
  std::function<void(const std::string& abschnitt, const std::string& schluessel, const std::string& wert)>
      iniSchreiben = [](const std::string&, const std::string&, const std::string&) {};
  std::string datum;
  std::string fusszeileZusatz;
};

// The comparison window "Vergleich zur Altersvorsorge": four result columns side by side,
// column 0 the base and 1 to 3 the variants, shown left to right in the order 0, 1, 3, 2. A
// driver makes a new window per comparison, fills its columns (in the pension mode the
// vehicles' slots and column 0), loads it and shows it modally. The rows are computed when
// the window is filled and when the user picks another vehicle for a column, never when it
// paints; the euro display of DM years is a view of the kept texts.
class vergl : public platform::Form {
 public:
  vergl(const core::Rechenstand& rs, const platform::Services& dienste, Variantenspalten& varianten,
        Verglumfeld umfeld = {});

  // The result table: a panel per row and column.
  platform::ControlArray<platform::Panel> Steuern{"Steuern", 0, 3};
  platform::ControlArray<platform::Panel> SoliBei{"SoliBei", 0, 3};
  platform::ControlArray<platform::Panel> KirchSteuer{"KirchSteuer", 0, 3};
  platform::ControlArray<platform::Panel> PauschAnz{"PauschAnz", 0, 3};
  platform::ControlArray<platform::Panel> KrankBei{"KrankBei", 0, 3};
  platform::ControlArray<platform::Panel> RentBei{"RentBei", 0, 3};
  platform::ControlArray<platform::Panel> ArbeitslosBei{"ArbeitslosBei", 0, 3};
  platform::ControlArray<platform::Panel> PflegeBei{"PflegeBei", 0, 3};
  platform::ControlArray<platform::Panel> SonstigZuegli{"SonstigZuegli", 0, 3};
  platform::ControlArray<platform::Panel> Effektiv{"Effektiv", 0, 3};
  platform::ControlArray<platform::Panel> NettoE{"NettoE", 0, 3};
  platform::ControlArray<platform::Panel> NettoMehr{"NettoMehr", 1, 3};
  platform::ControlArray<platform::Panel> NettoP{"NettoP", 0, 3};
  platform::ControlArray<platform::Panel> Perswen{"Perswen", 1, 3};
  // The row labels, top to bottom.
  platform::Label Bezeichnung2{"Bezeichnung2"}, Bezeichnung22{"Bezeichnung22"}, Bezeichnung14{"Bezeichnung14"},
      Bezeichnung38{"Bezeichnung38"}, Bezeichnung7{"Bezeichnung7"}, Bezeichnung8{"Bezeichnung8"},
      Bezeichnung11{"Bezeichnung11"}, Bezeichnung21{"Bezeichnung21"}, Bezeichnung37{"Bezeichnung37"},
      Bezeichnung15{"Bezeichnung15"}, Bezeichnung16{"Bezeichnung16"}, Bezeichnung5{"Bezeichnung5"},
      Bezeichnung3{"Bezeichnung3"}, Bezeichnung6{"Bezeichnung6"};

  platform::Label Bezeichnung4{"Bezeichnung4"};  // "Monatsbrutto:"
  platform::Panel BruttoEinkommen{"BruttoEinkommen"};
  // Column headers 0 to 3; 4 the rounding note of the DM years.
  platform::ControlArray<platform::Label> Bezeichnung1{"Bezeichnung1", 0, 4};
  platform::ControlArray<platform::ComboBox> Combo1{"Combo1", 1, 3};   // vehicle of columns 1 to 3
  platform::ControlArray<platform::Label> Zugungus{"Zugungus", 1, 3};  // commitment note
  platform::Label Bezeichnung12{"Bezeichnung12"};                      // tax class line
  platform::Label Bezeichnung9{"Bezeichnung9"};                        // who bears the flat taxes
  platform::Label Bezeichnung10{"Bezeichnung10"};                      // flat church tax
  platform::Label Bezeichnung13{"Bezeichnung13"};                      // direct-insurance maximum
  platform::Label Grenzung{"Grenzung"};                                // social-insurance-free limit
  platform::Label Label1{"Label1"};                                    // heading of the raises
  platform::Label Label3{"Label3"};                                    // "Netto ohne Umwandlung:"
  platform::Panel Nettolohn{"Nettolohn"};
  platform::Shape Shape1{"Shape1"};  // frames the working-time account's payment
  platform::ToolbarButton EURO_Knopf{"EURO_Knopf"};
  platform::ControlArray<platform::CommandButton> Befehl1{"Befehl1", 0, 4};

  // Form-level state: the vehicles of the three variant columns (list indexes of Combo1(1),
  // Combo1(3), Combo1(2)) and the vehicles' short names of the printout.
  int16_t Reihe1Index = 0, Reihe2Index = 0, Reihe3Index = 0;
  static const std::array<const char*, kVorsorgewege> Kurzbezeichnung;

  // What the drivers fill. Pension mode: the vehicles' slots (0 to 6) of the program's
  // comparison result arrays and column 0; the column choice copies a slot into its column.
  // Other modes: the four columns, then Zeilen_berechnen.
  Variantenspalten& Varianten;
  void Spalte_setzen(int spalte, const Spalte& inhalt);
  void Brutto_setzen(const std::string& text) { brutto_ = Geldtext(rs_, text); }
  // The difference rows and, in the raise and working-time modes, the effective row, from
  // the columns as filled.
  void Zeilen_berechnen();
  const Spalte& Spalteninhalt(int spalte) const { return spalten_.at(static_cast<size_t>(spalte)); }

  void Form_Load();
  void Combo1_Click(int16_t Index);
  void Befehl1_Click(int16_t Index);
  void EURO_Knopf_Click(bool Value);

  // The table text of the clipboard and the printout read what the window shows.
  std::string VerglKopieren() const;
  void VerglDrucken();

  // The printed lines of the mode, filled anew at every print; a line may end in line
  // feeds, each an empty line after it on the page.
  std::array<std::string, 36> Druckzeilen{};
  // The printout's one page: the mode's title, the footer block when footers are on, and
  // the lines in fixed pitch; positions in millimetres.
  platform::Page Vergleichsseite(const platform::TextMetrics& metrics, platform::PageSize flaeche);

  bool EuroGedrueckt() const { return euro_; }
  int16_t Modus() const { return modus_; }

 private:
  void Modus_einstellen();
  void Spaltenwahl_lesen();
  void Hinweise_setzen();
  void Farben_einstellen();
  void Vergroessern();
  // Writes every caption of the table from the kept texts (as euro texts while the euro
  // display is on).
  void Anzeigen();
  void Fensterbild_speichern();
  void Fensterbild_kopieren();
  // The printed lines in sections: the head, the table, the notes of the mode.
  void Druckzeilen_fuellen();
  void Druckkopf_fuellen();
  void Drucktabelle_fuellen();
  void Vorsorgehinweise_fuellen();
  void LAZHinweise_fuellen();
  // The printout's label field (25 characters) and a row: the field, then each cell in 14.
  std::string Druckfeld(const std::string& text) const;
  std::string Druckreihe(const std::string& text, const std::array<std::string, 4>& zellen) const;
  std::string Druckreihe(const std::string& text, const platform::ControlArray<platform::Panel>& spalten,
                         bool differenz = false) const;
  // The social-insurance-free limit the window and its printout name.
  double Grenze_SVFrei() const;

  const core::Rechenstand& rs_;
  platform::Services dienste_;
  Verglumfeld umfeld_;
  int16_t modus_ = 0;
  std::array<Spalte, 4> spalten_{};
  Zelle brutto_;
  bool euro_ = false;
  bool druckt_ = false;
};

}  // namespace tarvex::comparisons::variants
