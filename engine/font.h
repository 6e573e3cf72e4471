#pragma once

#include "engine/color.h"
#include "engine/flag_set.h"
#include "engine/layout.h"

#include <cstddef>
#include <cstdint>

inline constexpr int kNoFont = -1;

enum class FontFlag : uint32_t
{
    Bold = 0x2,
    Italic = 0x10,
    Underline = 0x20,
    StrikeOut = 0x40,
    Shadow = 0x100,
    Outline = 0x200,
    Display = 0x10000000, ///< for flat displays: the cockpit screens and the menu
    HeadUp = 0x20000000,  ///< for the head-up display, drawn over the 3-D view
};
using FontFlags = FlagSet<FontFlag>;

/// Which point of a text lies at the position it is drawn at: one horizontal and one vertical flag.
enum class TextAlign : uint32_t
{
    HorizontalCenter = 0x1,
    Left = 0x2,
    Right = 0x4,
    VerticalCenter = 0x10,
    Top = 0x20,
    Bottom = 0x40,
};
/// The empty set leaves the choice to the engine.
using TextAlignment = FlagSet<TextAlign>;

struct FontData
{
    wchar_t name[kRecordTextLength];
    int32_t size; ///< pixels
    FontFlags flags;
    std::byte reserved528[4];
    ColorRGB effectColor; ///< of the shadow or the outline
    int32_t effectSize;   ///< the shadow's offset or the outline's width, pixels
};
ENGINE_OFFSET(FontData, size, 520);
ENGINE_OFFSET(FontData, flags, 524);
ENGINE_OFFSET(FontData, effectColor, 532);
ENGINE_OFFSET(FontData, effectSize, 544);
static_assert(sizeof(FontData) == 548);
