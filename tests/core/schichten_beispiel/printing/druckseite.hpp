// Not compiled: the layer check reads this folder as a source tree (tests/core/schichten_pflanzen.cmake).

#include "core/tarif/rechenstand.hpp"
#include "platform/canvas/page_canvas.hpp"
