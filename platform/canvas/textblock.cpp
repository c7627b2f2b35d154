#include "platform/canvas/textblock.hpp"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/numeric/conversions.hpp"

namespace tarvex::platform {

namespace {

constexpr std::string_view kUmbruchzeichen = " .;:-_!?/+";

bool IstUmbruchzeichen(char c) { return kUmbruchzeichen.find(c) != std::string_view::npos; }

// Where the last character of a UTF-8 text starts.
size_t LetztesZeichen(const std::string& text) {
  size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  return i;
}

// Length in bytes of the UTF-8 character that starts the text.
size_t ErstesZeichen(const std::string& text) {
  size_t n = 1;
  while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
  return n;
}

// Moves the last character of `line` to the front of `overflow`.
void LetztesNachVorn(std::string& line, std::string& overflow) {
  const size_t i = LetztesZeichen(line);
  overflow.insert(0, line, i);
  line.erase(i);
}

std::string OhneVorlauf(const std::string& text) {
  const size_t i = text.find_first_not_of(' ');
  return i == std::string::npos ? std::string() : text.substr(i);
}

bool Leer(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

struct Block {
  int32_t links = 0, breite = 0, hoehe = 0, rest = 0, posY = 0;
  bool neueSeiten = false;
  int16_t ausrichtung = 0;
};

// Prints one line of the block at the place its alignment gives.
void Ausgeben(PageCanvas& printer, const Block& b, const std::string& zeile) {
  const double w = printer.TextWidth(zeile);
  double x = b.links;
  if (b.ausrichtung == 1) x = b.links + b.breite - w;
  if (b.ausrichtung == 2) x = b.links + (b.breite - w) / 2;
  printer.currentX = x;
  printer.Print(zeile);
}

}  // namespace

void Wortumbruch(std::string& overflow, std::string& line) {
  if (overflow.empty() || IstUmbruchzeichen(overflow.front())) return;
  while (!line.empty() && !IstUmbruchzeichen(line.back())) {
    LetztesNachVorn(line, overflow);
    line = OhneVorlauf(line);
  }
}

bool Zeile_passt(PageCanvas& printer, const std::string& line, int32_t& posY, int32_t& remaining, int32_t height,
                 bool newPages) {
  const int32_t h = ToInt32(printer.TextHeight(line));
  bool passt = h <= remaining;
  if (!passt && height <= 0 && newPages) {
    printer.NewPage();
    posY = ToInt32(printer.currentY);
    remaining = ToInt32(printer.ScaleHeight()) - posY - std::abs(height);
    passt = true;
  }
  if (passt) remaining -= h;
  return passt;
}

void Textblock_drucken(PageCanvas& printer, const std::string& text, int32_t x, int32_t y, int32_t width,
                       int32_t height, bool newPages, int16_t alignment) {
  Block b;
  b.links = x == 0 ? ToInt32(printer.currentX) : x;
  if (y != 0) printer.currentY = y;
  b.posY = ToInt32(printer.currentY);
  const int32_t seitenBreite = ToInt32(printer.ScaleWidth());
  const int32_t seitenHoehe = ToInt32(printer.ScaleHeight());
  b.breite = width > 0 ? width : seitenBreite - b.links - std::abs(width);
  b.hoehe = height;
  b.rest = height > 0 ? height : seitenHoehe - b.posY - std::abs(height);
  b.neueSeiten = newPages;
  b.ausrichtung = alignment;
  if (text.empty()) return;

  for (std::string zeile : LinesOf(text)) {
    if (printer.TextWidth(zeile) <= b.breite) {
      if (!Zeile_passt(printer, zeile, b.posY, b.rest, b.hoehe, b.neueSeiten)) return;
      Ausgeben(printer, b, zeile);
      continue;
    }
    while (!Leer(zeile)) {
      std::string ueberlauf;
      while (!zeile.empty() && printer.TextWidth(zeile) > b.breite) LetztesNachVorn(zeile, ueberlauf);
      const std::string geschnitten = zeile, geschnittenRest = ueberlauf;
      Wortumbruch(ueberlauf, zeile);
      if (Leer(zeile)) {
        // No break character to wrap at: the word is cut at the block width, and a single
        // character wider than the block still goes on a line of its own, so the block
        // always moves on.
        zeile = geschnitten;
        ueberlauf = geschnittenRest;
        if (Leer(zeile)) {
          const size_t n = ErstesZeichen(ueberlauf);
          zeile += ueberlauf.substr(0, n);
          ueberlauf.erase(0, n);
        }
      }
      if (!Zeile_passt(printer, zeile, b.posY, b.rest, b.hoehe, b.neueSeiten)) return;
      Ausgeben(printer, b, OhneVorlauf(zeile));
      zeile = ueberlauf;
    }
  }
}

}  // namespace tarvex::platform
