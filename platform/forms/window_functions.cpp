#include "platform/forms/window_functions.hpp"

#include <filesystem>
#include <system_error>

#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"

namespace tarvex::platform {

void Text_markieren(TextBox& feld) { feld.SelectAll(); }

void BeiFokusMarkieren(TextBox& feld) {
  feld.onGotFocus = [&feld] { Text_markieren(feld); };
}

void Anfuehrungszeichen_als_Apostroph(int16_t& KeyAscii) {
  if (KeyAscii == '"') KeyAscii = '\'';
}

void Fenster_zentrieren(Form& fenster, const ScreenInfo& bildschirm) {
  // Worked in single precision, as the window's coordinates are; a half twip goes to the
  // even neighbour when it becomes a whole coordinate.
  const auto mitte = [](int bildschirmMass, int fensterMass) {
    const float wert = Div(static_cast<float>(bildschirmMass - fensterMass), 2.0f);
    return ToInt32(static_cast<double>(wert));
  };
  fenster.Move(mitte(bildschirm.widthTwips, fenster.width), mitte(bildschirm.heightTwips, fenster.height));
}

void Fenster_zentrieren(Form& fenster, const ScreenService& bildschirm) {
  Fenster_zentrieren(fenster, bildschirm.Screen());
}

void Anderthalbfach(Form& fenster) {
  fenster.borderStyle = BorderStyle::Sizable;
  fenster.SetAutoScale(true);
  fenster.Resize(fenster.width - fenster.scaleWidth + fenster.scaleWidth * 3 / 2,
                 fenster.height - fenster.scaleHeight + fenster.scaleHeight * 3 / 2);
}

std::string Dateidialog(FileDialogService& dialoge, const std::string& titel, std::string& ordner,
                        const std::string& name, const std::string& filter, const std::string& endung,
                        Dateidialogart art) {
  // The dialog opens in the folder (made when it is missing, so that the dialog does not
  // fall back to another one) with the default name, or an empty name, in its name field.
  Ordner_anlegen(ordner);
  const std::string start = Pfad_im_Ordner(ordner, name);
  std::optional<std::string> pfad;
  switch (art) {
    case Dateidialogart::Oeffnen:
      pfad = dialoge.OpenFile(titel, filter, start);
      break;
    case Dateidialogart::Speichern:
      pfad = dialoge.SaveFile(titel, filter, start, endung);
      break;
    case Dateidialogart::Anhaengen:
      pfad = dialoge.AppendFile(titel, filter, start, endung);
      break;
  }
  if (!pfad || pfad->empty()) return "";
  const size_t schnitt = pfad->rfind('/');
  if (schnitt == std::string::npos) return *pfad;  // a bare name: the folder stays
  ordner = pfad->substr(0, schnitt + 1);
  return pfad->substr(schnitt + 1);
}

void Ordner_anlegen(const std::string& ordner) {
  std::error_code fehler;
  if (!ordner.empty()) std::filesystem::create_directories(std::filesystem::path(ordner), fehler);
}

std::string Pfad_im_Ordner(const std::string& ordner, const std::string& name) {
  return ordner.empty() || ordner.back() == '/' ? ordner + name : ordner + '/' + name;
}

std::string Datei_oeffnen(FileDialogService& dialoge, const std::string& titel, std::string& ordner,
                          const std::string& name, const std::string& filter, const std::string& endung) {
  return Dateidialog(dialoge, titel, ordner, name, filter, endung, Dateidialogart::Oeffnen);
}

std::string Datei_speichern(FileDialogService& dialoge, const std::string& titel, std::string& ordner,
                            const std::string& name, const std::string& filter, const std::string& endung) {
  return Dateidialog(dialoge, titel, ordner, name, filter, endung, Dateidialogart::Speichern);
}

std::string Datei_anhaengen(FileDialogService& dialoge, const std::string& titel, std::string& ordner,
                            const std::string& name, const std::string& filter, const std::string& endung) {
  return Dateidialog(dialoge, titel, ordner, name, filter, endung, Dateidialogart::Anhaengen);
}

}  // namespace tarvex::platform
