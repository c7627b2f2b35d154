// The own colour scheme: twelve colour slots chosen in the colour dialog, each painting its
// elements of the preview of the main window's result area.

#include "platform/forms/palette.hpp"
#include "platform/services/desktop_services.hpp"
#include "settingseditor/setupform.hpp"

namespace tarvex::settingseditor {

namespace pf = tarvex::platform;

bool Farbe_waehlen(pf::ColorDialogService& farben, int32_t& farbe) {
  // Sixteen white custom colours at every call: what the user defines there is not kept.
  std::array<uint32_t, 16> eigene;
  eigene.fill(pf::kWhite);
  const std::optional<uint32_t> gewaehlt = farben.ChooseColor(static_cast<uint32_t>(farbe), eigene);
  if (!gewaehlt) return false;
  // The colour bits alone (white has every one of them), without a system colour's flag.
  farbe = static_cast<int32_t>(*gewaehlt & pf::kWhite);
  return true;
}

void setupForm::Command1_Click(int16_t Index) {
  int32_t farbe = Arbeitsfarben[static_cast<size_t>(Index)];
  if (!Farbe_waehlen(dienste_.colors, farbe)) return;
  Arbeitsfarben[static_cast<size_t>(Index)] = farbe;
  Farbe_zeigen(Index);
}

void setupForm::Farbe_zeigen(int slot) {
  const pf::Colour f = static_cast<pf::Colour>(Arbeitsfarben[static_cast<size_t>(slot)]);
  switch (slot) {
    case 0:  // background of the amount fields; the personnel costs keep their own
      for (int i = 0; i <= 6; ++i) Feld(i).SetBackColour(f);
      break;
    case 1:  // the deductions
      for (int i = 1; i <= 4; ++i) Feld(i).SetForeColour(f);
      break;
    case 2:
      Feld(0).SetForeColour(f);
      break;  // the gross
    case 3:
      Feld(5).SetForeColour(f);
      break;  // additions and deductions
    case 4:
      Gleitshape.SetBackColour(f);
      break;
    case 5:
      Gleittext.SetForeColour(f);
      break;
    case 6:
      Feld(7).SetBackColour(f);
      break;
    case 7:
      Feld(7).SetForeColour(f);
      break;
    case 8:
      Feld(6).SetForeColour(f);
      break;  // the net pay
    case 9:
      Nifto.SetBackColour(f);
      break;  // the bar's first colour
    case 10:  // its second, the filled part
      Nifto.floodColour = f;
      Nifto.SetFloodPercent(Nifto.floodPercent);
      break;
    case 11:  // the branches above their contribution ceiling
      Label15.SetForeColour(f);
      Bezeichnung21.SetForeColour(f);
      break;
    default:
      break;
  }
}

}  // namespace tarvex::settingseditor
