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

inline constexpr Colour kSystemWindowBackground = 0x80000005;
inline constexpr Colour kSystemWindowText = 0x80000008;

// The runtime's default font in bold, at its default size unless a design gives another.
inline Font BoldFont(double size = 8.25) { return Font{"MS Sans Serif", size, true}; }

}  // namespace tarvex::platform
