#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/tarif/rechenstand.hpp"
#include "platform/forms/check_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/line.hpp"
#include "platform/services/desktop_services.hpp"
#include "tables/overview/abgabenuebersicht.hpp"

namespace tarvex::tables {

// What the overview takes of the main window: the status line for its hints, and for the
// printout the comment, the benefit-in-kind panel's caption, the date and the footer addition.
struct Form3Umfeld {
  std::function<void(const std::string&)> statuszeile = [](const std::string&) {};
  std::string kommentar;
  std::string vorteilsgeld;
  std::string datum;
  std::string fusszeileZusatz;
};

// Lines of the clipboard table and unswapped texts kept at filling.
inline constexpr int kTabellenzeilen = 25;
inline constexpr int kMerktexte = 22;

// The contributions overview "Aufteilung der Abgaben": every employee and employer deduction
// of the calculation month in a month column, a plus column (the one-off payment's share,
// headed "plus Jahr", or "plus Monat" for a net one-off payment) and a sum column, with the
// green totals of both sides. It shows what the caller's employer computation filled in,
// moves a net one-off payment's employee contributions to the employer on request, copies
// the table or the green totals and prints them. Shown modally, a fresh instance at every
// opening; closing it ends the net one-off mode of the state.
class Form3 : public platform::Form {
 public:
  Form3(core::Rechenstand& rs, const platform::Services& dienste, Form3Umfeld umfeld = {});

  // Value cells: employee rows 0-10 and employer rows 0-9, month, plus and sum.
  platform::ControlArray<platform::Label> MAN{"MAN", 0, 10};
  platform::ControlArray<platform::Label> JAN{"JAN", 0, 10};
  platform::ControlArray<platform::Label> SAN{"SAN", 0, 10};
  platform::ControlArray<platform::Label> MAG{"MAG", 0, 9};
  platform::ControlArray<platform::Label> JAG{"JAG", 0, 9};
  platform::ControlArray<platform::Label> SAG{"SAG", 0, 9};
  platform::Label ALLM{"ALLM"}, ALLJ{"ALLJ"}, ALLS{"ALLS"};  // "Lohnnebenkosten"
  platform::ControlArray<platform::Label> Gigant{"Gigant", 0, 4};
  // Row captions and headings.
  platform::ControlArray<platform::Label> Bez{"Bez", 0, 10};
  platform::ControlArray<platform::Label> BezAG{"BezAG", 0, 10};
  platform::Label Bezeichnung11{"Bezeichnung11"};  // "Arbeitnehmer"
  platform::Label Bezeichnung1{"Bezeichnung1"};    // "Monat"
  platform::Label Bezeichnung2{"Bezeichnung2"};    // the plus heading
  platform::Label Bezeichnung3{"Bezeichnung3"};    // "= Summe"
  platform::Label Bezeichnung43{"Bezeichnung43"};  // "Arbeitgeber"
  platform::Label Bezeichnung42{"Bezeichnung42"};
  platform::Label Bezeichnung41{"Bezeichnung41"};
  platform::Label Bezeichnung40{"Bezeichnung40"};
  platform::CheckBox Check3D1{"Check3D1"};         // net one-off payment: the employer bears it
  platform::Label Bezeichnung71{"Bezeichnung71"};  // the check box's second line
  platform::ControlArray<platform::CommandButton> Befehl1{"Befehl1", 0, 2};
  platform::ControlArray<platform::Line> Linie{"Linie", 0, 5};

  std::array<std::string, kTabellenzeilen> Tabellenzeilen{};
  std::string Tabellentext;
  std::array<std::string, kMerktexte> AbgabenMerktexte{};
  int16_t DruckAntwort = 0;

  void Form_Load();
  void Form_Unload(int16_t& Cancel);
  void Form_MouseMove();
  void Befehl1_Click(int16_t Index);
  void Check3D1_Click();
  void Gigant_Click(int16_t Index);
  void Gigant_MouseMove(int16_t Index);
  void BezAG_MouseMove(int16_t Index);

  // Writes every value cell (the caller's filling, after loading) and keeps the texts the
  // check box swaps.
  void Zellen_schreiben(const Abgabenuebersicht& werte);
  // The wide layout shows the plus and the sum column: with a one-off payment or in the net
  // one-off mode.
  bool Breit() const;
  void Abgabenfenster_einrichten();
  void Abgaben_Tabellentext();

  // The cells as shown with the amounts they show (swapped while the box is ticked), and the
  // employee totals of the filling.
  const Abgabenuebersicht& Zellen() const { return angezeigt_; }
  const core::Rechenstand& Stand() const { return rs_; }
  const Form3Umfeld& Umfeld() const { return umfeld_; }

 private:
  void Zellen_zeigen();
  void Drucken();

  core::Rechenstand& rs_;
  platform::Services dienste_;
  Form3Umfeld umfeld_;
  Abgabenuebersicht gefuellt_;
  Abgabenuebersicht angezeigt_;
  int versatz_ = 0;  // twips the table stands right of its designed place
};

}  // namespace tarvex::tables
