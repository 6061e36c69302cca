// CellStyle.h - the format of one cell of the spreadsheet stand-in: what the
// automation members set (alignment, font, interior colour, borders).
//
// Colours are the server's colour values: 0x00BBGGRR (red in the low byte),
// as the program's RGB() gives them; kNoColour means "not set" (automatic
// font colour, no fill).
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace automation {

constexpr std::int32_t kNoColour = -1;

// HorizontalAlignment values the server takes.
enum HAlign : int { kAlignGeneral = 1, kAlignLeft = 2, kAlignCenter = 3, kAlignRight = 4 };

// Border weights of BorderAround (0: no line).
enum BorderWeight : int { kBorderNone = 0, kBorderHairline = 1, kBorderThin = 2, kBorderMedium = 3, kBorderThick = 4 };

struct CBorderLine {
    int weight = kBorderNone;
    std::int32_t colour = kNoColour;
    auto operator<=>(const CBorderLine&) const = default;
};

struct CCellStyle {
    int hAlign = kAlignGeneral;
    bool bold = false;
    double fontSize = 0;            // 0: the default size
    std::int32_t fontColour = kNoColour;
    std::string fontName;           // GBK; empty: the default font
    std::int32_t fill = kNoColour;  // interior colour
    CBorderLine top, bottom, left, right;
    auto operator<=>(const CCellStyle&) const = default;
};

} // namespace automation
