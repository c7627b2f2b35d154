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
mainwindow::Einstellungstexte Op::Texte() const { return {}; }

// ---- Tab 0: social insurance
void Op::SVAnzeige_auffrischen() {}
void Op::Grenzen_Saetze_zeigen() {}
void Op::Bundeslaender_fuellen() {}
void Op::Kombi1_Click() {}
void Op::NeueLaender_Click() {}
void Op::Knappsch_Click() {}
void Op::Feiertagskompensation_Click() {}
void Op::Umschulung_Click(int16_t) {}
void Op::SatzKrank_DblClick() {}
void Op::SatzPflege_DblClick() {}
void Op::SatzRente_DblClick() {}
void Op::SatzReKna_DblClick() {}
void Op::SatzArbeitslos_DblClick() {}
void Op::SatzKrank_Change() {}
void Op::BemKrank_Change() {}
void Op::Befehl2_Click() {}
void Op::KVP_Click() {}
void Op::SatzKrank_MouseMove() {}
void Op::SatzPflege_MouseMove() {}
void Op::SatzRente_MouseMove() {}
void Op::SatzReKna_MouseMove() {}
void Op::SatzArbeitslos_MouseMove() {}
void Op::Umschulung_MouseMove(int16_t) {}
void Op::NeueLaender_MouseMove() {}
void Op::KVP_MouseMove() {}
void Op::Befehl2_MouseMove() {}
void Op::Feiertagskompensation_MouseMove() {}

// ---- Tab 0: voluntary or private health insurance
void Op::Erstattung_rechnen(int16_t) {}
void Op::Freiwilligenwerte_zeigen() {}
void Op::Freiwilligenfelder_sperren() {}
void Op::Freiwilligenfelder_freigeben() {}
void Op::FreiKrank_Click(int16_t) {}
void Op::PrivKVchk_Click() {}
void Op::immerDa_Click() {}
void Op::GesamtPKPV_Change() {}
void Op::FreiBeitrag_Change() {}
void Op::FreiPflege_Change() {}
void Op::Erstatt_Change() {}
void Op::ErstPflege_Change() {}
void Op::FreiBeitrag_GotFocus() {}
void Op::FreiPflege_GotFocus() {}
void Op::Erstatt_GotFocus() {}
void Op::ErstPflege_GotFocus() {}
void Op::GesamtPKPV_GotFocus() {}
void Op::FreiBeitrag_KeyPress(int16_t&) {}
void Op::FreiPflege_KeyPress(int16_t&) {}
void Op::Erstatt_KeyPress(int16_t&) {}
void Op::ErstPflege_KeyPress(int16_t&) {}
void Op::GesamtPKPV_KeyPress(int16_t&) {}
void Op::FreiBeitrag_MouseMove() {}
void Op::Erstatt_MouseMove() {}
void Op::Bezeichnung15_MouseMove() {}
void Op::GesamtPKPV_MouseMove() {}
void Op::GesamtPVtxt_MouseMove() {}
void Op::immerDa_MouseMove() {}
void Op::FreiKrank_MouseMove(int16_t) {}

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
