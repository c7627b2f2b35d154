#pragma once

#include <string>
#include <string_view>

namespace tarvex::platform {

// Text files that travel between Windows systems and Tarvex are Windows-1252 on disk; the
// program works in UTF-8. These conversions are shared by every file format we keep.

// True when `bytes` is well-formed UTF-8 (plain ASCII included).
bool IsValidUtf8(std::string_view bytes);

// The text of a file as UTF-8: a valid UTF-8 file is taken as it is (without a leading
// byte-order mark), anything else is read as Windows-1252.
std::string DecodeFileText(std::string_view bytes);

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves unassigned map to the
// control characters of the same number, as Windows itself converts them.
std::string Windows1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes; a character the code page cannot hold (or a malformed
// sequence) becomes "?".
std::string Utf8ToWindows1252(std::string_view utf8);

// The first `count` characters (code points: one byte each in Windows-1252) of a UTF-8 text;
// the whole text when it is shorter.
std::string FirstCharacters(std::string_view text, size_t count);

// True when every character of the UTF-8 text has a place in Windows-1252.
bool FitsWindows1252(std::string_view utf8);

}  // namespace tarvex::platform
