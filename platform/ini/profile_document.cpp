#include "platform/ini/profile_document.hpp"

#include <algorithm>
#include <utility>

namespace tarvex::platform {
namespace {

// The bytes of a UTF-8 name in lower case, one at a time: ASCII letters and the upper-case
// letters of Windows-1252 (À..Þ without ×, Š, Œ, Ž, Ÿ); everything else stays. Folding
// keeps the length, so names of different lengths never match.
class FoldedBytes {
 public:
  explicit FoldedBytes(std::string_view text) : text_(text) {}
  // The next byte, or -1 at the end.
  int Next() {
    if (pending_ >= 0) return std::exchange(pending_, -1);
    if (at_ >= text_.size()) return -1;
    const auto c = static_cast<unsigned char>(text_[at_++]);
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (at_ < text_.size()) {
      const auto next = static_cast<unsigned char>(text_[at_]);
      if (c == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) return Pair(c, next + 0x20);  // À..Þ -> à..þ
      if (c == 0xC5 && (next == 0xA0 || next == 0x92 || next == 0xBD)) return Pair(c, next + 1);  // Š Œ Ž -> š œ ž
      if (c == 0xC5 && next == 0xB8) return Pair(0xC3, 0xBF);                                     // Ÿ -> ÿ
    }
    return c;
  }

 private:
  int Pair(int first, int second) {
    ++at_;
    pending_ = second;
    return first;
  }
  std::string_view text_;
  size_t at_ = 0;
  int pending_ = -1;
};

// A hash equal for names that match: their length and their ASCII letters folded (folding
// changes no length and only bytes of two-byte letters, which are left out), with the
// section a key belongs to.
size_t NameHash(std::string_view name, uint32_t section) {
  size_t hash = 1469598103934665603ull ^ name.size();
  for (const char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80) continue;
    hash = (hash ^ (b >= 'A' && b <= 'Z' ? b + 32u : b)) * 1099511628211ull;
  }
  // Mixed so that the low bits, which pick the slot, depend on every byte.
  hash ^= section * 0x9E3779B97F4A7C15ull;
  hash = (hash ^ (hash >> 30)) * 0xBF58476D1CE4E5B9ull;
  hash = (hash ^ (hash >> 27)) * 0x94D049BB133111EBull;
  return hash ^ (hash >> 31);
}

// The name of a section header "[name]", or nothing for any other line.
std::optional<std::string_view> HeaderName(std::string_view line) {
  line = TrimBlanks(line);
  if (!line.starts_with('[')) return std::nullopt;
  const size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return TrimBlanks(line.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key, value;
};

// A line "key=value" (blanks around both allowed); comments and other lines give nothing.
std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  const std::string_view trimmed = TrimBlanks(line);
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
  const size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return KeyLine{TrimBlanks(trimmed.substr(0, equals)), TrimBlanks(trimmed.substr(equals + 1))};
}

}  // namespace

std::string_view StripQuotes(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  FoldedBytes x(a), y(b);
  for (;;) {
    const int c = x.Next();
    if (c != y.Next()) return false;
    if (c < 0) return true;
  }
}

ProfileDocument ProfileDocument::Parse(std::string_view text) {
  ProfileDocument document;
  auto owned = std::make_shared<const std::string>(text);
  std::string_view rest = *owned;
  document.lines_.reserve(static_cast<size_t>(std::count(rest.begin(), rest.end(), '\n')) + 1);
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    document.lines_.push_back(line);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  document.text_ = std::move(owned);
  return document;
}

std::string_view ProfileDocument::NameAt(const Slot& slot) const {
  const std::string_view line = lines_[slot.line];
  return slot.section == kFree ? *HeaderName(line) : ParseKeyLine(line)->key;
}

size_t ProfileDocument::Find(const std::vector<Slot>& table, std::string_view name, uint32_t section) const {
  const size_t hash = NameHash(name, section);
  const size_t mask = table.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = table[i];
    if (slot.line == kFree) return i;
    if (slot.hash == hash && slot.section == section && SameName(NameAt(slot), name)) return i;
  }
}

const std::vector<ProfileDocument::Slot>& ProfileDocument::Lookup() const {
  if (index_) return *index_;
  // At most one entry a line, and the table at least twice as large: probes stay short.
  size_t size = 16;
  while (size < 2 * lines_.size()) size *= 2;
  std::vector<Slot>& table = index_.emplace(size);
  const auto add = [&](std::string_view name, uint32_t line, uint32_t section) {
    Slot& slot = table[Find(table, name, section)];
    if (slot.line != kFree) return false;  // only the first of a name counts
    slot = Slot{NameHash(name, section), line, section};
    return true;
  };
  uint32_t section = kFree;  // header of the section the lines belong to
  bool counts = false;       // only the first section of a name is ever looked into
  for (size_t i = 0; i < lines_.size(); ++i) {
    const auto line = static_cast<uint32_t>(i);
    if (const auto name = HeaderName(lines_[i])) {
      section = line;
      counts = add(*name, line, kFree);
      continue;
    }
    if (!counts) continue;
    if (const auto key = ParseKeyLine(lines_[i])) add(key->key, line, section);
  }
  return table;
}

std::optional<size_t> ProfileDocument::FindSection(std::string_view section) const {
  const std::vector<Slot>& table = Lookup();
  const Slot& found = table[Find(table, TrimBlanks(section), kFree)];
  if (found.line == kFree) return std::nullopt;
  return found.line;
}

size_t ProfileDocument::SectionEnd(size_t header) const {
  size_t i = header + 1;
  while (i < lines_.size() && !HeaderName(lines_[i])) ++i;
  return i;
}

std::optional<std::string> ProfileDocument::Value(std::string_view section, std::string_view key) const {
  const auto header = FindSection(section);
  if (!header) return std::nullopt;
  const std::vector<Slot>& table = Lookup();
  const Slot& found = table[Find(table, TrimBlanks(key), static_cast<uint32_t>(*header))];
  if (found.line == kFree) return std::nullopt;
  return std::string(ParseKeyLine(lines_[found.line])->value);
}

void ProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  Change(section, key, value);
  index_.reset();  // lines moved or changed
}

void ProfileDocument::Change(std::string_view section, std::string_view key, std::string_view value) {
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  if (!written_) written_ = std::make_shared<std::deque<std::string>>();
  const auto write = [this](std::string line) -> std::string_view { return written_->emplace_back(std::move(line)); };
  const std::string_view newLine = write(std::string(key) + "=" + std::string(value));
  const auto header = FindSection(section);
  if (!header) {
    lines_.push_back(write("[" + std::string(section) + "]"));
    lines_.push_back(newLine);
    return;
  }
  const size_t end = SectionEnd(*header);
  for (size_t i = *header + 1; i < end; ++i) {
    const auto line = ParseKeyLine(lines_[i]);
    if (line && SameName(line->key, key)) {
      // The key keeps the spelling it has in the file.
      lines_[i] = write(std::string(line->key) + "=" + std::string(value));
      return;
    }
  }
  // After the section's last line that is not blank, so a blank separator line stays
  // in front of the next section.
  size_t insert = end;
  while (insert > *header + 1 && TrimBlanks(lines_[insert - 1]).empty()) --insert;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert), newLine);
}

std::string ProfileDocument::Text() const {
  size_t size = 0;
  for (const std::string_view line : lines_) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string_view line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace tarvex::platform
