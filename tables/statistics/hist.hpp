#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "comparisons/arrays/variantenspalten.hpp"
#include "core/tarif/rechenstand.hpp"
#include "platform/forms/check_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/picture_box.hpp"
#include "platform/forms/scroll_bar.hpp"
#include "platform/forms/toolbar_button.hpp"
#include "platform/services/desktop_services.hpp"
#include "tables/statistics/statistikindex.hpp"

namespace tarvex::tables {

// What the statistics window takes of the main window: its icon and its calculator.
struct HistUmfeld {
  std::string icon;
  std::function<void()> rechner = [] {};
};

// Lines of the row buffer behind the copied table.
inline constexpr int kHistZeilen = 18;

// "Statistische Betrachtungen zur Einkommensentwicklung 1992 bis 2007": the years 1992 to
// 2007 side by side with the gross, the price and tariff wage indexes, the taxes and
// contributions, the net pay, the Kindergeld, the net index and the personnel costs with
// their index against 1992, as the statistics run left them in the comparison arrays. The
// net index can be corrected for inflation. The table goes to the clipboard as text, the
// window's picture to the clipboard or into a bitmap file. Reads the profile, changes
// nothing; shown modally right after the run, a fresh instance every time.
class Hist : public platform::Form {
 public:
  Hist(const core::Rechenstand& rs, const comparisons::Variantenspalten& spalten, const platform::Services& dienste,
       HistUmfeld umfeld = {});

  using Zeile = platform::ControlArray<platform::Label>;
  // The year cells 0..15 (year - 1992) and the row's caption at the left edge (16).
  Zeile Jahr{"Jahr", 0, 15};
  Zeile BruttoE{"BruttoE", 0, 16};
  Zeile Inflat{"Inflat", 0, 16};
  Zeile Lohnent{"Lohnent", 0, 16};
  Zeile Steuern{"Steuern", 0, 16};
  Zeile SoliBei{"SoliBei", 0, 16};
  Zeile KirchSteuer{"KirchSteuer", 0, 16};
  Zeile PauschAnz{"PauschAnz", 0, 16};
  Zeile KrankBei{"KrankBei", 0, 16};
  Zeile RentBei{"RentBei", 0, 16};
  Zeile ArbeitslosBei{"ArbeitslosBei", 0, 16};
  Zeile PflegeBei{"PflegeBei", 0, 16};
  Zeile NettoE{"NettoE", 0, 16};
  Zeile Kigeld{"Kigeld", 0, 16};
  Zeile ProzNettoE{"ProzNettoE", 0, 16};
  Zeile PersE{"PersE", 0, 16};
  Zeile ProzPersE{"ProzPersE", 0, 16};
  // The two colour bars under the spans 1992-1998, 1999-2005 and 2006-2007: upper 0..2,
  // lower 3..5.
  Zeile Balken{"Balken", 0, 5};

  platform::Frame Frame2{"Frame2"};                             // clips the year columns
  platform::Frame Frame1{"Frame1"};                             // carries them, moved sideways by HScroll1
  platform::ScrollBar HScroll1{"HScroll1", -15000, 15765, 30};  // range by the width
  platform::Label Redlabel{"Redlabel"};                         // the hint line
  platform::Label StKlasse{"StKlasse"};
  platform::Label Bundland{"Bundland"};
  platform::Label Label1{"Label1"};  // the calculation month
  platform::CheckBox Kuchen{"Kuchen"};
  platform::CommandButton Command1{"Command1"};
  platform::ToolbarButton Rech{"Rech"};  // the calculator, a picture button
  platform::ControlArray<platform::CommandButton> Befehl1{"Befehl1", 0, 3};
  platform::PictureBox Picture1{"Picture1"};

  // The copied table: the row strings and the whole text.
  std::array<std::string, kHistZeilen> Zeilen{};
  std::string Tabellentext;
  // The bitmap of the window while it is being saved.
  std::vector<uint8_t> Picture1Bild;

  void Form_Load();
  void Form_Resize();
  void Form_MouseMove();
  void Kuchen_Click();
  void Kuchen_MouseMove();
  void HScroll1_Change();
  void Command1_Click();
  void Befehl1_Click(int16_t Index);
  void Rech_Click(bool value);
  void KrankBei_MouseMove(int16_t Index);
  void Inflat_MouseMove(int16_t Index);
  void Lohnent_MouseMove(int16_t Index);
  void PersE_MouseMove(int16_t Index);
  void ProzNettoE_MouseMove(int16_t Index);
  void Redlabel_MouseMove();
  void Hinweis_leeren();
  void BruttoE_Click(int16_t Index);

  // Builds the 25 lines of the copied table from the captions as shown.
  void Tabelle_Nehmen_Hist();

  // The rows in the order of the window, top to bottom.
  std::vector<Zeile*> Zeilenfolge();

 private:
  void Indexzeile_zeigen(Zeile& zeile, const Indexzeile& werte);
  void Nettoindex_zeigen();
  // The window's picture, or a stop message when it cannot be taken.
  std::vector<uint8_t> Bild(platform::PictureFormat format);
  void Grafik_speichern();
  void Fensterbild_kopieren();

  const core::Rechenstand& rs_;
  const comparisons::Variantenspalten& spalten_;
  platform::Services dienste_;
  HistUmfeld umfeld_;
  std::array<float, kStatistikjahre> summen_{};  // net plus Kindergeld per year
};

}  // namespace tarvex::tables
