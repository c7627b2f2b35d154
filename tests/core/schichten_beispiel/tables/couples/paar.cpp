// Not compiled: the layer check reads this folder as a source tree (tests/core/schichten_pflanzen.cmake).

#include "platform/forms/window_functions.hpp"
#include "platform/services/print_error_message.hpp"
