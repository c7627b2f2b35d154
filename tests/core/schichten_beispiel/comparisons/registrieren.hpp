// Not compiled: the layer check reads this folder as a source tree (tests/core/schichten_pflanzen.cmake).

#include "mainwindow/fensterregister.hpp"
