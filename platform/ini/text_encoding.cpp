/*
 * Converts text between Windows-1252 bytes and UTF-8 and decides which of the two the bytes of a
 * file are. Reading goes through DecodeFileText, which honours the byte-order mark, else asks
 * LooksLikeUtf8 and falls back to Windows1252ToUtf8. Writing goes through Windows1252FileBytes,
 * which decodes its own output again to prove that a reader gets the same text. The functions keep
 * no state between calls, and those that walk UTF-8 by character share DecodeOne, FirstCharacters
 * alone counting lead bytes itself.
 */
#include "platform/ini/text_encoding.hpp"

#include <array>
#include <cstdint>

namespace tarvex::platform {
namespace {

// Code points of the bytes 0x80..0x9F; the other bytes equal their code point.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Six payload bits go into each trailing byte and the rest into the lead: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at `pos`; false for a malformed one (overlong forms,
// surrogates and values above U+10FFFF included). `length` is the bytes consumed.
bool DecodeOne(std::string_view text, size_t pos, char32_t& cp, size_t& length) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(pos);
  if (lead < 0x80) {
    cp = lead;
    length = 1;
    return true;
  }
  // The smallest code point that needs this length; anything below it is an overlong form.
  char32_t min;
  // C0 and C1 could only start overlong forms, and 80 to BF are trailing bytes, so none of them
  // may lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    length = 1;
    return false;
  }
  if (pos + length > text.size()) {
    // Every failure reports one byte, so a caller's loop still advances and looks at the following
    // byte afresh. `cp` has no meaning then.
    length = 1;
    return false;
  }
  for (size_t i = 1; i < length; ++i) {
    const uint8_t next = byte(pos + i);
    if ((next & 0xC0) != 0x80) {
      length = 1;
      return false;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  // Needed although the lead was checked: ED A0 80 gives the surrogate U+D800, and F4 90 80 80
  // gives U+110000.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    length = 1;
    return false;
  }
  return true;
}

int Windows1252Byte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  // U+0160 sits at index 10, hence byte 8A. U+0080 is not in the table and yields -1, since byte
  // 80 is the euro sign.
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  char32_t cp;
  size_t length;
  for (size_t pos = 0; pos < bytes.size(); pos += length) {
    if (!DecodeOne(bytes, pos, cp, length)) return false;
  }
  return true;
}

std::string DecodeFileText(std::string_view bytes) {
  if (bytes.starts_with(kUtf8ByteOrderMark)) {
    bytes.remove_prefix(kUtf8ByteOrderMark.size());
    // Marked UTF-8; a malformed byte inside it keeps its Windows-1252 reading, so nothing is lost.
    std::string out;
    out.reserve(bytes.size());
    char32_t cp;
    size_t length;
    for (size_t pos = 0; pos < bytes.size(); pos += length) {
      if (DecodeOne(bytes, pos, cp, length)) {
        out.append(bytes.substr(pos, length));
      } else {
        // A lone E4 comes out as C3 A4, "ä".
        out += Windows1252ToUtf8(bytes.substr(pos, 1));
      }
    }
    return out;
  }
  return LooksLikeUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

bool LooksLikeUtf8(std::string_view bytes) {
  char32_t cp;
  size_t length;
  for (size_t pos = 0; pos < bytes.size(); pos += length) {
    if (!DecodeOne(bytes, pos, cp, length)) return false;
    // German Windows-1252 text forms valid two-byte sequences by chance ("ß…" is DF 85,
    // U+07C5); real text of two bytes a character lies in Latin-1 and Latin Extended-A, or
    // in Greek and Cyrillic.
    if (length == 2 && !((cp >= 0xA0 && cp <= 0x17F) || (cp >= 0x370 && cp <= 0x4FF))) return false;
  }
  return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char c : bytes) {
    const auto b = static_cast<uint8_t>(c);
    if (b >= 0x80 && b < 0xA0) {
      AppendUtf8(out, kHighControls[b - 0x80]);
    } else {
      AppendUtf8(out, b);
    }
  }
  return out;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  char32_t cp;
  size_t length;
  for (size_t pos = 0; pos < utf8.size(); pos += length) {
    const int b = DecodeOne(utf8, pos, cp, length) ? Windows1252Byte(cp) : -1;
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

std::string FirstCharacters(std::string_view text, size_t count) {
  size_t pos = 0;
  for (size_t taken = 0; pos < text.size(); ++pos) {
    const bool leadByte = (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80;
    // Stops at the lead byte after the last wanted character, so no character is split: "aäb" with
    // a count of 2 ends before "b", at byte 3.
    if (leadByte && taken++ == count) break;
  }
  return std::string(text.substr(0, pos));
}

std::string Windows1252FileBytes(std::string_view utf8) {
  std::string bytes = Utf8ToWindows1252(utf8);
  // Built from the converted bytes, not from `utf8`, so both outcomes hold the same "?"
  // replacements.
  std::string text = Windows1252ToUtf8(bytes);
  // "Â§" is C2 A7, which would read back as "§", so it goes out marked.
  if (DecodeFileText(bytes) == text) return bytes;
  return std::string(kUtf8ByteOrderMark) + text;
}

bool FitsWindows1252(std::string_view utf8) {
  char32_t cp;
  size_t length;
  for (size_t pos = 0; pos < utf8.size(); pos += length) {
    // Malformed input counts as not fitting, because the conversion would turn it into "?".
    if (!DecodeOne(utf8, pos, cp, length) || Windows1252Byte(cp) < 0) return false;
  }
  return true;
}

}  // namespace tarvex::platform
