#pragma once

#include <string>
#include <string_view>

namespace tarvex::storage {

// A text item of the comma-separated record files (*.ein, *.ato, *.stt): the text between
// double quotes. The formats have no escape, and every reader ends the item at the next
// double quote, so that a double quote inside would cut the text and shift every later
// item; it is written as an apostrophe. Line breaks inside stay.
std::string Textposten(std::string_view text);

}  // namespace tarvex::storage
