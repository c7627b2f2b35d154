#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvex::hourly {

// An hour table (*.stt): one line of 78 comma-separated items holding the hourly wage
// window's field texts as typed (title, hours, rates, surcharge hours, fixed parts,
// percentages, tax-free boxes; items 76 to 78 reserved).
inline constexpr int kTafelPosten = 78;

// One item as read: nothing (empty or missing), a text (quoted), a box state
// ("#TRUE#"/"#FALSE#") or an unquoted number.
struct TafelPosten {
  enum class Art { Leer, Text, Kasten, Zahl };
  Art art = Art::Leer;
  std::string text;  // Text: UTF-8; Zahl: the item as it stood in the file
  bool kasten = false;
  double zahl = 0;
};

using Stundentafel = std::array<TafelPosten, kTafelPosten>;

// An hour table is one line of 78 items: a file larger than 1 MiB is no hour table and
// stays unread.
constexpr std::uintmax_t kStundentafelHoechstgroesse = std::uintmax_t{1} << 20;

// Reads the bytes of a file (Windows-1252, or UTF-8 when they are valid UTF-8 with a
// non-ASCII character). Never fails: items the bytes do not hold stay empty, items after
// the 78th are ignored. Commas and line ends (CR LF, LF or a lone CR) separate items, so a
// blank line is one empty item; a quoted item is the text up to the next double quote
// (line breaks included; a quote never closed takes the rest), and what follows it up to
// the separator is passed over; an unquoted item loses the blanks around it and is a box
// state ("#TRUE#", "#FALSE#" exactly), a number ("." as the point, an optional sign and
// exponent, within the range of a double) or else a text as it stands.
Stundentafel Stundentafel_lesen(std::string_view bytes);

// The file's bytes: every text item quoted (a '"' inside written as '\''), box states as
// "#TRUE#"/"#FALSE#", empty items as nothing, Windows-1252 ('?' for what it cannot hold;
// marked UTF-8 only when the Windows-1252 would read back as other text), one line ended
// by CR LF. A number is written unquoted, so that it reads back as one: its
// text when that is a number as the reader takes it, else its value with "." as the point.
std::string Stundentafel_schreiben(const Stundentafel& tafel);

}  // namespace tarvex::hourly
