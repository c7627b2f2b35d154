#pragma once

#include "platform/forms/control.hpp"

// The colours and the font the windows' designs name, defined once. Colours are Windows
// values 0x00BBGGRR; the system colours (top bit set) are the desktop's own.
namespace tarvex::platform {

inline constexpr Colour kBlack = 0x00000000;
inline constexpr Colour kWhite = 0x00FFFFFF;
inline constexpr Colour kRed = 0x000000FF;
inline constexpr Colour kDarkRed = 0x00000080;
inline constexpr Colour kBlue = 0x00FF0000;
inline constexpr Colour kDarkBlue = 0x00800000;
inline constexpr Colour kYellow = 0x0000FFFF;
inline constexpr Colour kGrey = 0x00808080;
inline constexpr Colour kLightCyan = 0x00FFFFC0;    // RGB 192, 255, 255
inline constexpr Colour kLightYellow = 0x00C0FFFF;  // RGB 255, 255, 192
inline constexpr Colour kLightOrange = 0x00C0E0FF;  // RGB 255, 224, 192
inline constexpr Colour kLightGreen = 0x00C0FFC0;   // RGB 192, 255, 192
inline constexpr Colour kMediumRed = 0x000000C0;    // RGB 192, 0, 0
inline constexpr Colour kMediumBlue = 0x00C00000;   // RGB 0, 0, 192

inline constexpr Colour kGreen = 0x0000FF00;         // RGB 0, 255, 0
inline constexpr Colour kMediumGreen = 0x0000C000;   // RGB 0, 192, 0
inline constexpr Colour kDarkGreen = 0x00008000;     // RGB 0, 128, 0
inline constexpr Colour kMediumYellow = 0x0080FFFF;  // RGB 255, 255, 128
inline constexpr Colour kPaleYellow = 0x00E0FFFF;    // RGB 255, 255, 224
inline constexpr Colour kLightGrey = 0x00E0E0E0;     // RGB 224, 224, 224
inline constexpr Colour kDarkGrey = 0x00404040;      // RGB 64, 64, 64

// What a colour means wherever a window uses it for that.
// The warning red: an amount beyond its limit (the main window's default Warnfarbe), a
// notice the user has to read.
inline constexpr Colour kWarning = kRed;
// The background of a table's totals.
inline constexpr Colour kSumBack = kLightGreen;
// The best of the compared sums, in red and framed in red.
inline constexpr Colour kBestSum = kRed;
// The staffel windows: the "bisher" column and the three stages, and their red and blue
// texts (costs and savings, the net row's highlight).
inline constexpr Colour kStageColours[4] = {kLightYellow, kLightOrange, kLightCyan, kLightGreen};
inline constexpr Colour kStageRed = kMediumRed;
inline constexpr Colour kStageBlue = kMediumBlue;

inline constexpr Colour kSystemWindowBackground = 0x80000005;
inline constexpr Colour kSystemWindowText = 0x80000008;

// The runtime's default font in bold, at its default size unless a design gives another.
inline Font BoldFont(double size = 8.25) { return Font{"MS Sans Serif", size, true}; }

}  // namespace tarvex::platform
