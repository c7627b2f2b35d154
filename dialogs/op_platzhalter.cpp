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
// clang-format on

}  // namespace tarvex::dialogs
