#pragma once

#include "platform/forms/window_functions.hpp"

namespace tarvex::mainwindow {

// The window procedures every window shares live below the main window, so that windows
// which do not link it use them too; its own files and the windows above it name them here.
using platform::Anderthalbfach;
using platform::Anfuehrungszeichen_als_Apostroph;
using platform::BeiFokusMarkieren;
using platform::Datei_anhaengen;
using platform::Datei_oeffnen;
using platform::Datei_speichern;
using platform::Dateidialog;
using platform::Dateidialogart;
using platform::Fenster_zentrieren;
using platform::Ordner_anlegen;
using platform::Pfad_im_Ordner;
using platform::Text_markieren;

}  // namespace tarvex::mainwindow
