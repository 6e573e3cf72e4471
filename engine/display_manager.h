#pragma once

#include "engine/font.h"
#include "engine/layout.h"

#include <cstdint>

/// For `dspTextDescriptor::opacity`.
inline constexpr int32_t kTextFullyOpaque = 256;

/// Zeroed before it is filled. Colours are 0xRRGGBB and positions screen pixels.
struct dspTextDescriptor
{
    const wchar_t* text; ///< copied when the text is created
    int32_t x;
    int32_t y;
    TextAlignment anchor;
    uint32_t color;
    wchar_t fontName[kRecordTextLength];
    int32_t fontSize;
    FontFlags fontFlags;
    int32_t opacity;
    uint32_t shadowColor;
    int32_t shadowOffset;
};
ENGINE_OFFSET_32(dspTextDescriptor, x, 4);
ENGINE_OFFSET_32(dspTextDescriptor, y, 8);
ENGINE_OFFSET_32(dspTextDescriptor, anchor, 12);
ENGINE_OFFSET_32(dspTextDescriptor, color, 16);
ENGINE_OFFSET_32(dspTextDescriptor, fontName, 20);
ENGINE_OFFSET_32(dspTextDescriptor, fontSize, 540);
ENGINE_OFFSET_32(dspTextDescriptor, fontFlags, 544);
ENGINE_OFFSET_32(dspTextDescriptor, opacity, 548);
ENGINE_OFFSET_32(dspTextDescriptor, shadowColor, 552);
ENGINE_OFFSET_32(dspTextDescriptor, shadowOffset, 556);
static_assert(!kPointersAre32Bit || sizeof(dspTextDescriptor) == 560);

/// A text that stays on the menu screen until it is deleted.
class dspITextClass
{
public:
    virtual void dspShow(int visible) = 0;

    /// 0xRRGGBB.
    virtual void dspSetColor(uint32_t color) = 0;

protected:
    ~dspITextClass() = default;
};

/// The 2-D display of the menu phase.
class dspIDisplayManagerClass
{
public:
    static constexpr const wchar_t* kCode = L"DSP";

    /// Called on the main thread whenever the game window gains (1) or loses (0) activation.
    virtual void dspSetActive(int active) = 0;

    /// A visible text that goes back to `dspDeleteText`; null on failure.
    virtual dspITextClass* dspCreateText(const dspTextDescriptor& descriptor) = 0;

    /// Clears the caller's pointer; one that is null already is left alone.
    virtual void dspDeleteText(dspITextClass** text) = 0;

protected:
    ~dspIDisplayManagerClass() = default;
};
