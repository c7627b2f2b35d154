#pragma once

#include <string>

#include "mainwindow/lohn.hpp"

namespace tarvex::storage {

// The text of a recent file's menu item: the path as saved (file names on Linux tell
// letter case apart), every "&" doubled so that the menu shows it rather than taking it
// for the access key.
std::string Menuetext_der_Datei(const std::string& pfad);

// Shows the recent files `lohn.LetzteDateien` as the file menu's items 11 (the separator)
// to 16.
void Letzte_Dateien_zeigen(mainwindow::Lohn& lohn);

// Puts `pfad` at the head of the recent files, taking it from its old place where it stood
// further down (each file stands once, by its exact path), shows the list in the file menu
// and writes it to section Dateien of the start settings; a list that stays as it was is
// not written again.
void Dateien_merken(mainwindow::Lohn& lohn, const std::string& pfad);

}  // namespace tarvex::storage
