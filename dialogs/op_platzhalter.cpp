// Empty stand-ins of the dialog's procedures and handlers, so that the window links and its
// table can join every event while the areas are being built; an area's own file replaces
// its stand-ins.

#include <optional>
#include <string>

#include "dialogs/op.hpp"

namespace tarvex::dialogs {

// clang-format off
// ---- Window variables
std::string Op::cur() const { return {}; }

// ---- Frame (loading, tabs, close)
void Op::Form_Load() {}
void Op::Form_Unload(int16_t&) {}
void Op::Form_MouseMove() {}
void Op::Soz_MouseMove(int16_t) {}
void Op::SSTab1_Click(int) {}
void Op::Anzeige1_Click() {}
void Op::Befehl1_Click() {}
std::optional<Schliessablehnung> Op::Schliessen() { return std::nullopt; }
void Op::Ablehnung_zeigen(const Schliessablehnung&) {}
mainwindow::Einstellungstexte Op::Texte() const { return {}; }

// ---- Tab 0: social insurance
void Op::Befehl2_Click() {}

// ---- Tab 1: one-off payment
void Op::Einmalwerte_automatisch() {}
void Op::Maerzklausel_zeigen() {}
void Op::EinMalZahl_Change() {}
void Op::EinMalZahl_KeyPress(int16_t&) {}
void Op::EinMalZahl_GotFocus() {}
void Op::Monat_Change() {}
void Op::Monat_KeyPress(int16_t&) {}
void Op::Monat_GotFocus() {}
void Op::Monat_MouseMove() {}
void Op::variante_Click(int16_t) {}
void Op::variante_DblClick(int16_t) {}
void Op::variante_MouseMove(int16_t) {}
void Op::Bezeichnung25_Click() {}
void Op::SteuBisher_Change() {}
void Op::EZbisher_Change() {}
void Op::SVBisher_Change() {}
void Op::SVbisherAV_Change() {}
void Op::SVbisherRV_Change() {}
void Op::SVtage_Change() {}
void Op::AltKV_Change() {}
void Op::SteuBisher_KeyPress(int16_t&) {}
void Op::EZbisher_KeyPress(int16_t&) {}
void Op::SVBisher_KeyPress(int16_t&) {}
void Op::SVbisherAV_KeyPress(int16_t&) {}
void Op::SVbisherRV_KeyPress(int16_t&) {}
void Op::SVtage_KeyPress(int16_t&) {}
void Op::AltKV_KeyPress(int16_t&) {}
void Op::SteuBisher_GotFocus() {}
void Op::EZbisher_GotFocus() {}
void Op::SVBisher_GotFocus() {}
void Op::SVbisherAV_GotFocus() {}
void Op::SVbisherRV_GotFocus() {}
void Op::SVtage_GotFocus() {}
void Op::AltKV_GotFocus() {}
void Op::SVBisher_MouseMove() {}
void Op::SVtage_MouseMove() {}
void Op::B39_MouseMove() {}

// ---- Tab 2: church tax
void Op::Kirchensteuer_einstellen() {}
void Op::Kirchensteuerpflichtig_Click() {}
void Op::Option3_Click() {}
void Op::MiniKir_Change() {}
void Op::MiniKir_GotFocus() {}
void Op::MiniKir_KeyPress(int16_t&) {}
void Op::MiniBeKir_KeyPress(int16_t&) {}
void Op::Frame3D4_MouseMove() {}
void Op::Rahmen2_MouseMove() {}

// ---- Tabs 3 to 6: what the loading and the close rely on until their rules follow
void Op::ArbGebTeil_Click(int16_t) {}
void Op::Text1_Change() {}
void Op::FoerdergrenzenCmd_Click() {}
void Op::Command2_Click() {}
void Op::Command3_Click() {}
void Op::Command1_Click() {}
void Op::Befehl3_Click(int16_t) {}
// clang-format on

}  // namespace tarvex::dialogs
