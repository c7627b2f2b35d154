// The statistics window's buttons: close, the table as text, the window's picture into a
// bitmap file or onto the clipboard, the calculator.
#include <string>
#include <vector>

#include "platform/forms/window_functions.hpp"
#include "platform/ini/atomic_file.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/services/file_error_message.hpp"
#include "platform/services/window_picture.hpp"
#include "tables/statistics/hist.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;

namespace {

constexpr const char* kNL = "\r\n";
constexpr const char* kKVZeile = "KV-Durchschn. %";

}  // namespace

void Hist::Befehl1_Click(int16_t Index) {
  switch (Index) {
    case 0:
      dienste_.forms.Unload(*this);
      break;
    case 1:
      dienste_.clipboard.Clear();
      Tabelle_Nehmen_Hist();
      dienste_.clipboard.SetText(Tabellentext);
      break;
    case 2:
      Grafik_speichern();
      break;
    case 3:
      Fensterbild_kopieren();
      break;
    default:
      break;
  }
}

// A press starts the calculator and releases the button again.
void Hist::Rech_Click(bool value) {
  if (!value) return;
  Rech.SetValue(false);
  umfeld_.rechner();
}

// Line 3 and rows 4 to 20 of the copied table: the years, then every row by its caption as
// shown, with the average health rates (which the window does not show) after the wage index.
void Hist::Tabelle_Nehmen_Hist() {
  const auto zeile = [](const std::string& name, auto zelle) {
    std::string z = name + "\t";
    for (int i = 0; i < kStatistikjahre; ++i) z += "\t" + zelle(i);
    return z;
  };
  size_t n = 0;
  Zeilen[n++] = zeile(" ", [this](int i) { return Jahr(i).caption(); });
  for (Zeile* reihe : Zeilenfolge()) {
    Zeilen[n++] = zeile((*reihe)(kStatistikjahre).caption(), [reihe](int i) { return (*reihe)(i).caption(); });
    if (reihe == &Lohnent) {
      Zeilen[n++] = zeile(kKVZeile, [this](int i) {
        return pf::PlainNumberText(pf::Variant(spalten_.HistKVSatz[static_cast<size_t>(i)]), rs_.separators);
      });
    }
  }
  Tabellentext = caption() + kNL + kNL;
  for (const std::string& z : Zeilen) Tabellentext += z + kNL;
  Tabellentext += std::string(kNL) + StKlasse.caption() + kNL + Bundland.caption() + kNL + "Monat " + Label1.caption() +
                  kNL +
                  (Kuchen.value() == 1 ? "Nettoindex um Inflationsindex korrigiert!"
                                       : "Nettoindex nominell und nicht um Inflationsindex korrigiert!");
}

// The renderer's picture of the window; a stop message when none can be taken.
std::vector<uint8_t> Hist::Bild(pf::PictureFormat format) {
  std::vector<uint8_t> bild = dienste_.windowPictures.Grab(*this, format);
  if (bild.empty()) dienste_.messages.MsgBox("Grafik kann nicht erstellt werden!", pf::msg::kCritical, "Fehler");
  return bild;
}

void Hist::Grafik_speichern() {
  // The picture is taken before the dialog, so it shows the window as the button was pressed.
  Picture1.Move(Picture1.left, Picture1.top, width, height);
  Picture1Bild = Bild(pf::PictureFormat::Bmp);
  if (Picture1Bild.empty()) return;
  // The folder chosen is not remembered: the next save starts in the graphics folder again.
  std::string ordner = rs_.OrdnerGrafiken;
  const std::string name =
      pf::Datei_speichern(dienste_.files, "Grafik speichern", ordner, "", "Bitmap-Dateien (*.bmp)|*.bmp|", "bmp");
  if (name.empty()) return;
  const std::string pfad = pf::Pfad_im_Ordner(ordner, name);
  const std::string bytes(Picture1Bild.begin(), Picture1Bild.end());
  if (const std::error_code fehler = pf::WriteFileAtomically(pfad, bytes)) {
    pf::Dateifehler_melden(dienste_.messages, "Die Grafik konnte nicht gespeichert werden:", pfad, fehler);
  }
  Picture1Bild.clear();
}

void Hist::Fensterbild_kopieren() {
  const std::vector<uint8_t> bild = Bild(pf::PictureFormat::Png);
  if (bild.empty()) return;
  dienste_.clipboard.Clear();
  dienste_.clipboard.SetImage(bild);
}

}  // namespace tarvex::tables
