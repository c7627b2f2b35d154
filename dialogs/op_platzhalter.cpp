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
// clang-format on

}  // namespace tarvex::dialogs
