#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

  // The lines as they stand, without their line ends.
  const std::vector<std::string_view>& lines() const { return lines_; }

 private:
  // Index of the header of the first section `section`, or nothing.
  std::optional<size_t> FindSection(std::string_view section) const;
  // One past the last line of the section whose header is at `header`.
  size_t SectionEnd(size_t header) const;
  // The first line of each section name and of each key name in it, built in one pass on
  // the first lookup and dropped by every change: reading all keys of a large file is one
  // pass over it, not one per key. An open-addressing table of line numbers, without a copy
  // of any name or an allocation per line; names are read back from the lines to compare.
  struct Slot {
    size_t hash = 0;
    uint32_t line = kFree;     // a section header or a key line
    uint32_t section = kFree;  // the header a key belongs to; kFree for a section itself
  };
  static constexpr uint32_t kFree = UINT32_MAX;
  const std::vector<Slot>& Lookup() const;
  // The slot of the name (`section` kFree: a section name), a free one when it is not there.
  size_t Find(const std::vector<Slot>& table, std::string_view name, uint32_t section) const;
  std::string_view NameAt(const Slot& slot) const;
  void Change(std::string_view section, std::string_view key, std::string_view value);

  // The text the lines were parsed from and the lines a change wrote; both only grow and
  // never move, so copies of a document share them and the lines stay views into them.
  std::shared_ptr<const std::string> text_;
  std::shared_ptr<std::deque<std::string>> written_;
  std::vector<std::string_view> lines_;
  mutable std::optional<std::vector<Slot>> index_;
};

// Blanks as the profile functions strip them around names and values.
std::string_view TrimBlanks(std::string_view text);

// A value in single or double quotation marks, as the profile functions return it: without them.
std::string_view StripQuotes(std::string_view value);

// Names compared the way the profile functions do: without regard to case, for ASCII and
// for the letters of Windows-1252 (so "[Krankenkassenbeiträge]" matches "KRANKENKASSENBEITRÄGE").
bool SameName(std::string_view a, std::string_view b);

}  // namespace tarvex::platform
