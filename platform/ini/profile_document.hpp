#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarvex::platform {

// The lines of a private-profile file, in UTF-8, with the lookup and the in-place update
// the Windows profile functions perform. Lines that are neither a section header nor a
// key (comments starting with ";", blank lines, stray text) are kept as they are.
class ProfileDocument {
 public:
  // LF and CR LF line ends are both accepted.
  static ProfileDocument Parse(std::string_view text);

  // The value of the first key `key` in the first section `section`, without the blanks
  // around it; names match without regard to case and to blanks around them.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

  // Replaces the value of that key in place, or adds the key after the last line of its
  // section, or adds the section with the key at the end. Nothing is ever removed.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  // Every line ended by CR LF, so the file stays exchangeable with Windows systems.
  std::string Text() const;

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  // Index of the header of the first section `section`, or nothing.
  std::optional<size_t> FindSection(std::string_view section) const;
  // One past the last line of the section whose header is at `header`.
  size_t SectionEnd(size_t header) const;
  // Built in one pass on the first lookup and dropped by every change, so reading all keys
  // of a large file is one pass over it, not one per key.
  struct Name {
    size_t section;  // the header line of the section the key belongs to
    std::string_view key;
  };
  struct NameHash {
    size_t operator()(std::string_view name) const;
    size_t operator()(const Name& name) const;
  };
  struct SameNames {
    bool operator()(std::string_view a, std::string_view b) const;
    bool operator()(const Name& a, const Name& b) const;
  };
  struct Index {
    // Names as the lines hold them, matched without regard to case; no copies of them.
    std::unordered_map<std::string_view, size_t, NameHash, SameNames> sections;  // -> first header
    std::unordered_map<Name, size_t, NameHash, SameNames> keys;                  // -> first line there
  };
  const Index& Lookup() const;
  void Change(std::string_view section, std::string_view key, std::string_view value);

  std::vector<std::string> lines_;
  mutable std::optional<Index> index_;
};

// Blanks as the profile functions strip them around names and values.
std::string_view TrimBlanks(std::string_view text);

// A value in single or double quotation marks, as the profile functions return it: without them.
std::string_view StripQuotes(std::string_view value);

// Names compared the way the profile functions do: without regard to case, for ASCII and
// for the letters of Windows-1252 (so "[Krankenkassenbeiträge]" matches "KRANKENKASSENBEITRÄGE").
bool SameName(std::string_view a, std::string_view b);

}  // namespace tarvex::platform
