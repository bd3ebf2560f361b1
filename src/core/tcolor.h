// SPDX-License-Identifier: GPL-3.0-or-later
// TColor: a colour as the game stores it, 0x00BBGGRR (low byte red), with the classic named
// values. Free of Qt so that every layer and the asset generator can share it; its conversions
// to Qt's colour types are in tcolor_qt.h of the platform layer.
#pragma once

#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

constexpr int redOf(TColor c)
{
    return int(c & 0xFFu);
}
constexpr int greenOf(TColor c)
{
    return int((c >> 8) & 0xFFu);
}
constexpr int blueOf(TColor c)
{
    return int((c >> 16) & 0xFFu);
}
constexpr TColor rgbColour(int r, int g, int b)
{
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
