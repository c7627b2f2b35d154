// The export window's controls.

#include "storage/export.hpp"

namespace tarvex::storage {

namespace pf = tarvex::platform;

namespace {

// The right edge of the controls plus the left margin: Frame3D2 ends at 2880 + 2040 = 4920, as
// does the cancel button at 3240 + 1680, and 120 more gives 5040. A wider control needs this
// raised with it.
constexpr int kInnenBreite = 5040;
// The button row ends at 2370 + 375 = 2745, which leaves 90 below it.
constexpr int kInnenHoehe = 2835;

}  // namespace

// Nothing is selected here; Form_Load does that once the handlers are connected. Befehl1(0) starts
// hidden because Form_Load selects "CSV-Datei erzeugen"; from then on Option3D1_Click shows one of
// the two overlapping buttons and hides the other. `lohn` is kept by reference and must outlive
// the window.
ExportFenster::ExportFenster(mainwindow::Lohn& lohn) : pf::Form("export"), lohn_(lohn) {
  using pf::CommandButton;
  using pf::Frame;
  using pf::OptionButton;
  // The kind of export above the header option on the left, the separators on the right,
  // the action buttons across the bottom: create and append share one place.
  // clang-format off
  Build({{On(&Form::onLoad, &ExportFenster::Form_Load)},
         {
             {&Frame3D1,     nullptr,   {120, 120, 2640, 1035}, "Art des Exports",
              {On(&Frame::onMouseMove, &ExportFenster::Frame3D1_MouseMove)}},
             {&Option3D1(1), &Frame3D1, {120, 300, 2400, 255}, "CSV-Datei erzeugen",
              {On(&OptionButton::onClick, &ExportFenster::Option3D1_Click)}, 0},
             {&Option3D1(0), &Frame3D1, {120, 660, 2400, 255}, "An Datei anhängen",
              {On(&OptionButton::onClick, &ExportFenster::Option3D1_Click)}, 1},
             {&NamFeld,      nullptr,   {120, 1275, 2640, 1035}, "Feldnamen"},
             {&Option3D2(1), &NamFeld,  {120, 300, 2400, 255}, "in die erste Zeile",
              {On(&OptionButton::onClick, &ExportFenster::Option3D2_Click)}, 2},
             {&Option3D2(0), &NamFeld,  {120, 660, 2400, 255}, "nicht exportieren",
              {On(&OptionButton::onClick, &ExportFenster::Option3D2_Click)}, 3},
             {&Frame3D2,     nullptr,   {2880, 120, 2040, 1395}, "Feldtrenner"},
             {&Option3D3(0), &Frame3D2, {120, 300, 1800, 255}, "Semikolon",
              {On(&OptionButton::onClick, &ExportFenster::Option3D3_Click)}, 4},
             {&Option3D3(1), &Frame3D2, {120, 660, 1800, 255}, "Tabulator",
              {On(&OptionButton::onClick, &ExportFenster::Option3D3_Click)}, 5},
             {&Option3D3(2), &Frame3D2, {120, 1020, 1800, 255}, "Komma",
              {On(&OptionButton::onClick, &ExportFenster::Option3D3_Click)}, 6},
             {&Befehl1(1),   nullptr,   {120, 2370, 3000, 375}, "&Erzeugen",
              {On(&CommandButton::onClick, &ExportFenster::Befehl1_Click)}, 7},
             pf::Hidden({&Befehl1(0),   nullptr,   {120, 2370, 3000, 375}, "Anhängen mit &Sicherheitskopie",
              {On(&CommandButton::onClick, &ExportFenster::Befehl1_Click)}, 8}),
             {&Befehl1(2),   nullptr,   {3240, 2370, 1680, 375}, "&Abbrechen",
              {On(&CommandButton::onClick, &ExportFenster::Befehl1_Click)}, 9},
         }});
  // clang-format on
  SetCaption("Datenexport");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);
  // Each array gets a group of its own, so that choosing a separator does not clear the kind of
  // export.
  Option3D1.ForEach([this](OptionButton& b) { artGruppe_.Add(b); });
  // Option3D1_Click passes its own index on to this array, so 0 must stay "append" there and "no
  // header" here.
  Option3D2.ForEach([this](OptionButton& b) { kopfGruppe_.Add(b); });
  // The index is also the stored setting: choosing "Komma" writes "2". Renumbering these buttons
  // would change what saved settings mean.
  Option3D3.ForEach([this](OptionButton& b) { trennerGruppe_.Add(b); });
  // Index 2 unloads the window before a record is built or a file chosen; a separator clicked
  // earlier stays saved.
  Befehl1(2).cancelButton = true;
}

}  // namespace tarvex::storage
