// Empty stand-ins of the dialog's procedures and handlers, so that the window links and its
// table can join every event while the areas are being built; an area's own file replaces
// its stand-ins.

#include <optional>
#include <string>

#include "dialogs/op.hpp"

namespace tarvex::dialogs {

// clang-format off
// ---- Frame (loading, tabs, close)
void Op::Befehl1_Click() {}
std::optional<Schliessablehnung> Op::Schliessen() { return std::nullopt; }
void Op::Ablehnung_zeigen(const Schliessablehnung&) {}
// clang-format on

}  // namespace tarvex::dialogs
