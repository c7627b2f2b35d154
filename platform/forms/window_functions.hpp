#pragma once

#include <cstdint>
#include <string>

#include "platform/forms/form.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/services/desktop_services.hpp"

namespace tarvex::platform {

// Small window procedures every window of the program shares: centring, enlarging, the file
// dialogs. They keep no state and show no messages. (The always-on-top layer is no window's
// business: the desktop's renderer keeps the main window out of it while another window is
// open.)

// Selects the whole text of a box so that typing replaces it.
void Text_markieren(TextBox& feld);

// Makes a text box select its whole text whenever it gets the focus.
void BeiFokusMarkieren(TextBox& feld);

// The key filter of text boxes whose text a profile file keeps: a typed double quotation
// mark would end the file's text item, so it becomes an apostrophe.
void Anfuehrungszeichen_als_Apostroph(int16_t& KeyAscii);

// Centres a window on the screen, keeping its size; a window larger than the screen gets
// negative coordinates.
void Fenster_zentrieren(Form& fenster, const ScreenInfo& bildschirm);
void Fenster_zentrieren(Form& fenster, const ScreenService& bildschirm);

// The enlargement a window takes while the main window's `mnuFenstergross` is ticked: a sizable
// border, its controls scaled, its inner area 1.5 times as wide and high.
void Anderthalbfach(Form& fenster);

// Kind of a file dialog.
enum class Dateidialogart : int16_t { Oeffnen = 0, Speichern = 1, Anhaengen = 2 };

// The open and save dialogs. `ordner` is the folder the dialog starts in (made when it is
// missing), with `name` or an empty name field; after a choice it
// holds the chosen file's folder, ending in "/", and the result is the file name without
// it. Cancel (or a failing dialog) returns "" and leaves `ordner` as it was. `name` is the
// file preselected in the folder, `filter` pairs of description and pattern separated by
// "|" ("Einkommen-Dateien (*.ein)|*.ein|"), `endung` the extension, without point, that the
// save dialog adds to a name typed without one. The open dialog takes only existing files,
// the save dialog asks before replacing one, the one for appending takes an existing file
// without asking.
std::string Dateidialog(FileDialogService& dialoge, const std::string& titel, std::string& ordner,
                        const std::string& name, const std::string& filter, const std::string& endung,
                        Dateidialogart art);

// Makes a storage folder with every missing level, before a file dialog opens in it; a
// folder that cannot be made is left to the dialog, which then starts where it can.
void Ordner_anlegen(const std::string& ordner);

// The path of `name` in `ordner`, which gets its closing "/" when it has none (a folder the
// dialogs left as it was may lack it); with an empty name the folder itself, ending in "/".
std::string Pfad_im_Ordner(const std::string& ordner, const std::string& name);

std::string Datei_oeffnen(FileDialogService& dialoge, const std::string& titel, std::string& ordner,
                          const std::string& name, const std::string& filter, const std::string& endung);

std::string Datei_speichern(FileDialogService& dialoge, const std::string& titel, std::string& ordner,
                            const std::string& name, const std::string& filter, const std::string& endung);

std::string Datei_anhaengen(FileDialogService& dialoge, const std::string& titel, std::string& ordner,
                            const std::string& name, const std::string& filter, const std::string& endung);

}  // namespace tarvex::platform
