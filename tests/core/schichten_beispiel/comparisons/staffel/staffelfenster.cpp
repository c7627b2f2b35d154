// Not compiled: the layer check reads this folder as a source tree (tests/core/schichten_pflanzen.cmake).

#include "platform/forms/window_functions.hpp"
