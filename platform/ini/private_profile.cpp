#include "platform/ini/private_profile.hpp"

#include <optional>
#include <string_view>
#include <system_error>

#include "platform/ini/atomic_file.hpp"
#include "platform/ini/profile_document.hpp"
#include "platform/ini/text_encoding.hpp"

namespace tarvex::platform {
namespace {

// The document of `file`; why it cannot be read when it cannot.
std::error_code LoadDocument(const std::filesystem::path& file, ProfileDocument& document) {
  std::string bytes;
  if (const std::error_code fehler = ReadFileBytes(file, bytes, kIniFileLimit)) return fehler;
  document = ProfileDocument::Parse(DecodeFileText(bytes));
  return {};
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

std::string GetPrivateProfileString(const std::string& section, const std::string& key, const std::string& defaultValue,
                                    int bufferLength, const std::filesystem::path& file) {
  if (bufferLength <= 0) return {};
  std::optional<std::string> value;
  ProfileDocument document;
  if (!LoadDocument(file, document)) value = document.Value(section, key);
  if (value) return FirstCharacters(StripQuotes(*value), static_cast<size_t>(bufferLength - 1));
  // The default loses its trailing blanks, as the profile functions strip them.
  std::string_view fallback = defaultValue;
  fallback = fallback.substr(0, fallback.find_last_not_of(" \t") + 1);
  return FirstCharacters(fallback, static_cast<size_t>(bufferLength - 1));
}

std::error_code WriteProfileString(const std::string& section, const std::string& key, const std::string& value,
                                   const std::filesystem::path& file) {
  // A name or value that would break the line structure cannot be written faithfully.
  const std::string_view sectionName = TrimBlanks(section), keyName = TrimBlanks(key);
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) || keyName.empty() ||
      keyName.find('=') != std::string_view::npos || keyName.front() == ';' || keyName.front() == '[' ||
      sectionName.find(']') != std::string_view::npos) {
    return std::make_error_code(std::errc::invalid_argument);
  }
  ProfileDocument document;
  if (const std::error_code fehler = LoadDocument(file, document)) {
    // A file that exists but cannot be read must not be replaced by one holding one key.
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) return fehler;
    if (ec) return ec;
    document = ProfileDocument();
  }
  // Values end at a NUL character, as the runtime passes them on.
  document.Set(sectionName, keyName, std::string_view(value).substr(0, value.find('\0')));
  return WriteFileAtomically(file, ProfileFileBytes(document));
}

bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::filesystem::path& file) {
  return !WriteProfileString(section, key, value, file);
}

bool FitsProfileValue(std::string_view value) {
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos && TrimBlanks(value) == value &&
         StripQuotes(value) == value;
}

std::string ProfileFileBytes(const ProfileDocument& document) {
  std::string text = document.Text();
  // Windows-1252 that a reader would take for UTF-8 ("Ã¤" is C3 A4) goes out as UTF-8.
  if (FitsWindows1252(text)) return Windows1252FileBytes(text);
  // UTF-8 carries the byte-order mark, so no reader takes it for Windows-1252.
  return std::string(kUtf8ByteOrderMark) + text;
}

}  // namespace tarvex::platform
