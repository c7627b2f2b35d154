// Not compiled: the layer check reads this folder as a source tree (tests/core/schichten_pflanzen.cmake).

#include "comparisons/registrieren.hpp"

#include "mainwindow/lohn.hpp"
