// Not compiled: the layer check reads this folder as a source tree (tests/core/schichten_pflanzen.cmake).
// The main window's header: found in the tree, so an angle-bracket include of it counts too.

#pragma once

#include "platform/forms/form.hpp"
