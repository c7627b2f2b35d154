// The comparison window's buttons: close, table text, print, and the window picture.
#include <string>
#include <vector>

#include "comparisons/variants/vergl.hpp"
#include "platform/forms/window_functions.hpp"
#include "platform/ini/atomic_file.hpp"
#include "platform/services/file_error_message.hpp"
#include "platform/services/window_picture.hpp"

namespace tarvex::comparisons::variants {

namespace pf = tarvex::platform;

namespace {

constexpr const char* kGrafikFehlt = "Grafik kann nicht erstellt werden!";

}  // namespace

void vergl::Befehl1_Click(int16_t Index) {
  if (druckt_) return;  // the buttons wait while a page is sent
  switch (Index) {
    case 0:
      if (modus_ == kVorsorge) {
        umfeld_.iniSchreiben("Vergleich", "Reihe1", std::to_string(Combo1(1).listIndex()));
        umfeld_.iniSchreiben("Vergleich", "Reihe2", std::to_string(Combo1(3).listIndex()));
        umfeld_.iniSchreiben("Vergleich", "Reihe3", std::to_string(Combo1(2).listIndex()));
      }
      dienste_.forms.Unload(*this);
      break;
    case 1:
      dienste_.clipboard.Clear();
      dienste_.clipboard.SetText(VerglKopieren());
      break;
    case 2:
      if (dienste_.messages.MsgBox("Möchten Sie den Vergleich wirklich drucken?",
                                   pf::msg::kOkCancel | pf::msg::kQuestion, "Drucken?") == pf::msg::kOk) {
        VerglDrucken();
      }
      break;
    case 3:
      Fensterbild_speichern();
      break;
    case 4:
      Fensterbild_kopieren();
      break;
    default:
      break;
  }
}

void vergl::Fensterbild_speichern() {
  // The picture is taken before the dialog opens, so it shows the window as the user saw it.
  const std::vector<uint8_t> bild = dienste_.windowPictures.Grab(*this, pf::PictureFormat::Bmp);
  if (bild.empty()) {
    dienste_.messages.MsgBox(kGrafikFehlt, pf::msg::kCritical, "Fehler");
    return;
  }
  // The folder chosen is not remembered: the next save starts in the graphics folder again.
  std::string ordner = rs_.OrdnerGrafiken;
  const std::string name =
      pf::Datei_speichern(dienste_.files, "Grafik speichern", ordner, "", "Bitmap-Dateien (*.bmp)|*.bmp|", "bmp");
  if (name.empty()) return;
  const std::string pfad = pf::Pfad_im_Ordner(ordner, name);
  if (const std::error_code fehler = pf::WriteFileAtomically(pfad, std::string(bild.begin(), bild.end()))) {
    pf::Dateifehler_melden(dienste_.messages, "Die Grafik konnte nicht gespeichert werden:", pfad, fehler);
  }
}

void vergl::Fensterbild_kopieren() {
  const std::vector<uint8_t> bild = dienste_.windowPictures.Grab(*this, pf::PictureFormat::Png);
  if (bild.empty()) {
    dienste_.messages.MsgBox(kGrafikFehlt, pf::msg::kCritical, "Fehler");
    return;
  }
  dienste_.clipboard.Clear();
  dienste_.clipboard.SetImage(bild);
}

}  // namespace tarvex::comparisons::variants
