#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace tarvex::platform {

class ProfileDocument;

// The start settings hold a few hundred keys: a tarvex.ini larger than 16 MiB counts as a
// file that cannot be read (its keys take their defaults, and it is never replaced).
constexpr std::uintmax_t kIniFileLimit = std::uintmax_t{16} << 20;

// Private-profile (INI) files with the semantics the program relies on: sections and keys
// are matched without regard to case; a missing file, section or key gives the default;
// a value read through a buffer of n characters comes back with at most n - 1 characters;
// files are Windows-1252 (UTF-8 when marked or plainly so, see DecodeFileText) and written with CR LF;
// a write replaces the file only when the new one is complete.
// Values are exchanged as UTF-8 strings.
std::string GetPrivateProfileString(const std::string& section, const std::string& key, const std::string& defaultValue,
                                    int bufferLength, const std::filesystem::path& file);

// Writes key = value into section (creating file, folder, section or key as needed). Empty
// when written; else why not: a name or value that would break the line structure is an
// invalid argument, a file that exists but cannot be read is never replaced.
std::error_code WriteProfileString(const std::string& section, const std::string& key, const std::string& value,
                                   const std::filesystem::path& file);

// The same as the runtime's call answers it: false when the file cannot be written.
bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::filesystem::path& file);

// Whether `value` comes back from the file as it was written: no line break or NUL
// character, no blanks the reading strips around it, no quotes it strips.
bool FitsProfileValue(std::string_view value);

// The bytes a profile document is stored as: Windows-1252 as the file travels between
// systems, or the whole file in UTF-8 when a value holds a character the code page cannot
// hold (a path with Cyrillic letters), marked by the UTF-8 byte-order mark.
std::string ProfileFileBytes(const ProfileDocument& document);

// The data folder both programs share: $XDG_CONFIG_HOME/Tarvex (default ~/.config/Tarvex).
// It is not created here; the first write creates it.
std::filesystem::path DataFolder();

// The start-settings file in the data folder: DataFolder() / "tarvex.ini".
std::filesystem::path IniFile();

}  // namespace tarvex::platform
