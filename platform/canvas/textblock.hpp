#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas/page_canvas.hpp"

namespace tarvex::platform {

// Prints `text` (lines separated by CR LF) on the printer's pages as a block with word wrap,
// in the printer's millimetres. The block's left edge is `x` (0: the current horizontal
// position) and its top `y` (0: the current vertical position; otherwise the position moves
// there first). `width` 0 reaches to the right edge of the printable page, a negative width to
// that edge less its absolute value, a positive one is the width itself; `height` likewise
// towards the bottom edge. With `newPages` a line that no longer fits in a block of height 0
// or less starts a new page; otherwise, and in a block of positive height, the rest of the
// text is dropped silently. `alignment` 1 aligns right, 2 centres, anything else left.
// A line wraps after the last of the break characters " .;:-_!?/+" that still fits; a word
// wider than the block alone is cut at the block width. Afterwards the print position stands
// below the last printed line. An empty text prints nothing.
void Textblock_drucken(PageCanvas& printer, const std::string& text, int32_t x, int32_t y, int32_t width,
                       int32_t height, bool newPages, int16_t alignment);

// Whether `line` still fits into the block's `remaining` height (see Textblock_drucken for
// `height` and `newPages`); a line that fits lowers `remaining` by its height. A new page
// sets `posY` to the position on it and `remaining` to the room below.
bool Zeile_passt(PageCanvas& printer, const std::string& line, int32_t& posY, int32_t& remaining, int32_t height,
                 bool newPages);

// Moves the cut between `line` and its `overflow` back to after the last break character of
// the line; a cut that already falls after one (or an empty overflow) stays. A line without
// any break character ends empty, everything in the overflow.
void Wortumbruch(std::string& overflow, std::string& line);

}  // namespace tarvex::platform
