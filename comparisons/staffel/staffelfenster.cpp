#include "comparisons/staffel/staffelfenster.hpp"

#include "platform/forms/window_functions.hpp"

namespace tarvex::comparisons {

void Staffelfenster_einrichten(platform::Form& fenster, const Staffelumfeld& umfeld,
                               const platform::ScreenService& bildschirm) {
  // A window that would not fit enlarged keeps its size.
  if (fenster.height + fenster.scaleHeight / 2 >= bildschirm.Screen().heightTwips) return;
  if (umfeld.vergroessert) platform::Anderthalbfach(fenster);
  platform::Fenster_zentrieren(fenster, bildschirm);
}

}  // namespace tarvex::comparisons
