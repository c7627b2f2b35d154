#include "platform/ini/profile_document.hpp"

namespace tarvex::platform {
namespace {

// The lower-case form of a UTF-8 name: ASCII letters and the upper-case letters of
// Windows-1252 (À..Þ without ×, Š, Œ, Ž, Ÿ); everything else stays.
std::string FoldCase(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    auto& c = reinterpret_cast<unsigned char&>(out[i]);
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<unsigned char>(c + 32);
    } else if (i + 1 < out.size()) {
      auto& next = reinterpret_cast<unsigned char&>(out[i + 1]);
      if (c == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {
        next = static_cast<unsigned char>(next + 0x20);  // À..Þ -> à..þ
      } else if (c == 0xC5 && (next == 0xA0 || next == 0x92 || next == 0xBD)) {
        next = static_cast<unsigned char>(next + 1);  // Š Œ Ž -> š œ ž
      } else if (c == 0xC5 && next == 0xB8) {
        c = 0xC3, next = 0xBF;  // Ÿ -> ÿ
      }
    }
  }
  return out;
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

bool SameName(std::string_view a, std::string_view b) { return FoldCase(a) == FoldCase(b); }

ProfileDocument ProfileDocument::Parse(std::string_view text) {
  ProfileDocument document;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    document.lines_.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return document;
}

size_t ProfileDocument::NameHash::operator()(std::string_view name) const {
  // Case folding keeps the length and changes only the second byte of a two-byte letter
  // (and Ÿ, whose lead byte it changes): hashing the length and the ASCII letters folded,
  // other bytes left out, gives equal hashes for names that match.
  size_t hash = 1469598103934665603ull ^ name.size();
  for (const char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80) continue;
    hash = (hash ^ (b >= 'A' && b <= 'Z' ? b + 32 : b)) * 1099511628211ull;
  }
  return hash;
}

size_t ProfileDocument::NameHash::operator()(const Name& name) const {
  return (*this)(name.key) ^ (name.section * 0x9E3779B97F4A7C15ull);
}

bool ProfileDocument::SameNames::operator()(std::string_view a, std::string_view b) const {
  return a.size() == b.size() && SameName(a, b);
}

bool ProfileDocument::SameNames::operator()(const Name& a, const Name& b) const {
  return a.section == b.section && (*this)(a.key, b.key);
}

const ProfileDocument::Index& ProfileDocument::Lookup() const {
  if (index_) return *index_;
  Index& index = index_.emplace();
  size_t section = 0;   // header of the section the lines belong to
  bool counts = false;  // only the first section of a name is ever looked into
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (const auto name = HeaderName(lines_[i])) {
      section = i;
      counts = index.sections.emplace(*name, i).second;
      continue;
    }
    if (!counts) continue;
    if (const auto line = ParseKeyLine(lines_[i])) index.keys.emplace(Name{section, line->key}, i);
  }
  return index;
}

std::optional<size_t> ProfileDocument::FindSection(std::string_view section) const {
  const auto& sections = Lookup().sections;
  const auto found = sections.find(TrimBlanks(section));
  if (found == sections.end()) return std::nullopt;
  return found->second;
}

size_t ProfileDocument::SectionEnd(size_t header) const {
  size_t i = header + 1;
  while (i < lines_.size() && !HeaderName(lines_[i])) ++i;
  return i;
}

std::optional<std::string> ProfileDocument::Value(std::string_view section, std::string_view key) const {
  const auto header = FindSection(section);
  if (!header) return std::nullopt;
  const auto& keys = Lookup().keys;
  const auto found = keys.find(Name{*header, TrimBlanks(key)});
  if (found == keys.end()) return std::nullopt;
  return std::string(ParseKeyLine(lines_[found->second])->value);
}

void ProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  Change(section, key, value);
  index_.reset();  // lines moved or changed
}

void ProfileDocument::Change(std::string_view section, std::string_view key, std::string_view value) {
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  const std::string newLine = std::string(key) + "=" + std::string(value);
  const auto header = FindSection(section);
  if (!header) {
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(newLine);
    return;
  }
  const size_t end = SectionEnd(*header);
  for (size_t i = *header + 1; i < end; ++i) {
    const auto line = ParseKeyLine(lines_[i]);
    if (line && SameName(line->key, key)) {
      // The key keeps the spelling it has in the file.
      lines_[i] = std::string(line->key) + "=" + std::string(value);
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
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace tarvex::platform
