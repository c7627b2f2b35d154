// The comparison printed straight onto the current printer: one page.
#include "comparisons/variants/vergl.hpp"

namespace tarvex::comparisons::variants {

void vergl::VerglDrucken() {}

}  // namespace tarvex::comparisons::variants
