/*
 * Draws text by having GDI write it in white on black into an off-screen bitmap, whose brightness
 * then serves as coverage when a colour is blended onto the canvas. `paint` writes this mask once
 * and stamps it as often as the font's effect needs, with the text itself last. All calls share
 * the one mask, so its contents hold only until the next text is written.
 */
#include "standin/graphics/text_painter.h"

#include "core/text/strings.h"
#include "standin/graphics/gdi.h"
#include "standin/graphics/pixels.h"

#include <algorithm>
#include <stdexcept>

namespace standin {

namespace {

// A text is cut off at this size.
constexpr LONG kMaskWidth = 2048;
constexpr LONG kMaskHeight = 256;

constexpr int kWidestEffect = 4;

HFONT createFont(const FontData& font)
{
    LOGFONTW description{};
    // A positive height is that of the whole character cell. It is at least 1 because GDI takes 0
    // as a request for its default size.
    description.lfHeight = std::clamp<LONG>(font.size, 1, kMaskHeight);
    description.lfWeight = font.flags.has(FontFlag::Bold) ? FW_BOLD : FW_NORMAL;
    description.lfItalic = font.flags.has(FontFlag::Italic);
    description.lfUnderline = font.flags.has(FontFlag::Underline);
    description.lfStrikeOut = font.flags.has(FontFlag::StrikeOut);
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfQuality = ANTIALIASED_QUALITY;
    strCopy(description.lfFaceName, font.name);
    return CreateFontIndirectW(&description);
}

int64_t alignedStart(int64_t position, int length, TextAlignment alignment, TextAlign centre, TextAlign end)
{
    // A length of 100 at position 300 starts at 250 when centred and at 200 when aligned to the
    // end. The 64-bit result cannot overflow for positions near the limits of an int.
    return position - (alignment.has(centre) ? length / 2 : alignment.has(end) ? length : 0);
}

} // namespace

TextPainter::TextPainter() : m_Context{CreateCompatibleDC(nullptr)}
{
    const BITMAPINFO description = describePixels(kMaskWidth, kMaskHeight);
    void* bits = nullptr;
    m_Bitmap.reset(CreateDIBSection(nullptr, &description, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!m_Context || !m_Bitmap)
        throw std::runtime_error{"no bitmap for texts"};
    // The memory belongs to the bitmap and is valid as long as `m_Bitmap` is.
    m_Mask = static_cast<uint32_t*>(bits);
    SelectObject(m_Context.get(), m_Bitmap.get());
    // White on black makes each colour channel a measure of coverage, from 0 to 255.
    SetTextColor(m_Context.get(), RGB(255, 255, 255));
    SetBkColor(m_Context.get(), RGB(0, 0, 0));
}

void TextPainter::paint(const Canvas& canvas, int fontId, const FontData& font, std::wstring_view text, POINT position,
                        TextAlignment alignment, const ColorRGBA& color)
{
    const SIZE size = writeMask(fontId, font, text);
    const int64_t left = alignedStart(position.x, size.cx, alignment, TextAlign::HorizontalCenter, TextAlign::Right);
    const int64_t top = alignedStart(position.y, size.cy, alignment, TextAlign::VerticalCenter, TextAlign::Bottom);

    // The effect takes its alpha from the text's colour, so both fade together.
    const ColorRGBA effectColor{font.effectColor.red, font.effectColor.green, font.effectColor.blue, color.alpha};
    const int reach = std::clamp(font.effectSize, 0, kWidestEffect);
    if (font.flags.has(FontFlag::Outline)) {
        // A reach of 2 stamps at -2, 0 and 2 along both axes, nine times in all.
        for (const int dy : {-reach, 0, reach}) {
            for (const int dx : {-reach, 0, reach})
                stampMask(canvas, size, left + dx, top + dy, effectColor);
        }
    } else if (font.flags.has(FontFlag::Shadow)) {
        stampMask(canvas, size, left + reach, top + reach, effectColor);
    }
    // Comes last so that the text lies over its effect.
    stampMask(canvas, size, left, top, color);
}

SIZE TextPainter::writeMask(int fontId, const FontData& font, std::wstring_view text)
{
    // The font data matters only at the first use of an id; after that the kept handle is
    // selected.
    auto& handle = m_Fonts[fontId];
    if (!handle)
        handle.reset(createFont(font));
    SelectObject(m_Context.get(), handle.get());

    const int length = static_cast<int>(text.size());
    SIZE size{};
    GetTextExtentPoint32W(m_Context.get(), text.data(), length, &size);
    const RECT area{0, 0, std::min(size.cx, kMaskWidth), std::min(size.cy, kMaskHeight)};
    // The opaque background wipes what an earlier text left within the area. Outside it the mask
    // keeps old contents, which is why the limited size is returned and `stampMask` reads no
    // further.
    ExtTextOutW(m_Context.get(), 0, 0, ETO_OPAQUE | ETO_CLIPPED, &area, text.data(), length, nullptr);
    // GDI may still hold the output in a batch, and the mask is about to be read directly from
    // memory.
    GdiFlush();
    return {area.right, area.bottom};
}

void TextPainter::stampMask(const Canvas& canvas, SIZE size, int64_t left, int64_t top, const ColorRGBA& color) const
{
    const uint32_t packed = packColor(color);
    const int64_t endX = std::min<int64_t>(left + size.cx, canvas.right);
    const int64_t endY = std::min<int64_t>(top + size.cy, canvas.bottom);
    // Only the overlap of text and canvas is visited, which keeps the index into the mask in
    // range. A text starting at -10 on a canvas starting at 0 is read from its column 10 on.
    for (int64_t y = std::max<int64_t>(top, canvas.top); y < endY; ++y) {
        for (int64_t x = std::max<int64_t>(left, canvas.left); x < endX; ++x) {
            // Green is the middle of a pixel, should the system smooth by colour after all.
            const uint32_t coverage = m_Mask[(y - top) * kMaskWidth + (x - left)] >> 8 & 0xFF;
            uint32_t& pixel = canvas.picture.at(static_cast<int>(x), static_cast<int>(y));
            // The white lower bits leave the colour as it is, so coverage scales the alpha alone:
            // an alpha of 128 with a coverage of 128 gives 64.
            if (coverage > 0)
                pixel = blendPixel(pixel, multiplyPixels(packed, coverage << 24 | 0xFFFFFF), Blend::Alpha);
        }
    }
}

} // namespace standin
