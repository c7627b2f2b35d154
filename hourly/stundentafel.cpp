#include "hourly/stundentafel.hpp"

namespace tarvex::hourly {

// Placeholder until the codec lands.
Stundentafel Stundentafel_lesen(std::string_view) { return {}; }

std::string Stundentafel_schreiben(const Stundentafel&) { return {}; }

}  // namespace tarvex::hourly
