#pragma once

#include "core/platform/unique_handle.h"
#include "standin/graphics/rasterizer.h"

#include <map>
#include <string_view>

namespace standin {

/// Has GDI write a text into a mask, and blends that onto a canvas.
class TextPainter
{
public:
    /// Throws when GDI gives no bitmap.
    TextPainter();

    /// The same `fontId` must always come with the same font, whose size is the height of a line. Without an alignment
    /// the position is the text's top-left corner.
    void paint(const Canvas& canvas, int fontId, const FontData& font, std::wstring_view text, POINT position,
               TextAlignment alignment, const ColorRGBA& color);

private:
    SIZE writeMask(int fontId, const FontData& font, std::wstring_view text);
    void stampMask(const Canvas& canvas, SIZE size, int64_t left, int64_t top, const ColorRGBA& color) const;

    std::map<int, UniqueResource<HFONT, DeleteObject>> m_Fonts;
    uint32_t* m_Mask = nullptr;
    UniqueResource<HBITMAP, DeleteObject> m_Bitmap;
    /// Goes first, since what is selected into it cannot be deleted.
    UniqueResource<HDC, DeleteDC> m_Context;
};

} // namespace standin
