// Not compiled: the layer check reads this folder as a source tree (tests/core/schichten_pflanzen.cmake).
// A printout above the main window: a window below it that includes this header reaches the
// main window through it.

#pragma once

#include "mainwindow/lohn.hpp"
