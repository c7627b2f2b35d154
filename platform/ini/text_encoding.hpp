#pragma once

#include <string>
#include <string_view>

namespace tarvex::platform {

// Text files that travel between Windows systems and Tarvex are Windows-1252 on disk; the
// program works in UTF-8. These conversions are shared by every file format we keep.

// True when `bytes` is well-formed UTF-8 (plain ASCII included).
bool IsValidUtf8(std::string_view bytes);

// The byte-order mark that starts every UTF-8 file the programs write.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The text of a file as UTF-8: a file that starts with the byte-order mark is UTF-8 (the
// mark dropped); a file without it is UTF-8 only when LooksLikeUtf8, else Windows-1252.
std::string DecodeFileText(std::string_view bytes);

// Whether unmarked bytes are UTF-8 text: well-formed, and every character of two bytes in
// U+00A0-U+017F (Latin-1, Latin Extended-A) or U+0370-U+04FF (Greek, Cyrillic). Windows-1252
// text whose special characters happen to form valid UTF-8 ("ß…", "Ü“") is not.
bool LooksLikeUtf8(std::string_view bytes);

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves unassigned map to the
// control characters of the same number, as Windows itself converts them.
std::string Windows1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes; a character the code page cannot hold (or a malformed
// sequence) becomes "?".
std::string Utf8ToWindows1252(std::string_view utf8);

// The bytes of a file kept in Windows-1252, so that it travels between systems: characters
// the code page cannot hold become "?". When those bytes would read back as other text
// (Windows-1252 that forms valid UTF-8 by chance, "ï¶»" being EF B6 BB), the same characters
// go out as UTF-8 with the byte-order mark: what is written reads back as it was written.
std::string Windows1252FileBytes(std::string_view utf8);

// The first `count` characters (code points: one byte each in Windows-1252) of a UTF-8 text;
// the whole text when it is shorter.
std::string FirstCharacters(std::string_view text, size_t count);

// True when every character of the UTF-8 text has a place in Windows-1252.
bool FitsWindows1252(std::string_view utf8);

}  // namespace tarvex::platform
