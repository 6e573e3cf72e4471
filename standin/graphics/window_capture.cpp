/*
 * Blits a window's client area into a bitmap whose bits can be read directly, then copies those
 * into a picture; a GDI call that fails gives `nullopt`.
 */
#include "standin/graphics/window_capture.h"

#include "standin/graphics/gdi.h"

#include <algorithm>

namespace standin {

std::optional<Picture> captureWindow(HWND window)
{
    const auto source = contextOf(window);
    RECT client;
    if (!source || !GetClientRect(window, &client))
        return std::nullopt;

    const BITMAPINFO description = describePixels(client.right, client.bottom);
    void* bits = nullptr;
    const UniqueResource<HBITMAP, DeleteObject> bitmap{
        CreateDIBSection(nullptr, &description, DIB_RGB_COLORS, &bits, nullptr, 0)};
    // Declared after the bitmap so that it is destroyed first: a bitmap still selected into a
    // context cannot be deleted.
    const UniqueResource<HDC, DeleteDC> target{CreateCompatibleDC(nullptr)};
    if (!bitmap || !SelectObject(target.get(), bitmap.get()) ||
        !BitBlt(target.get(), 0, 0, client.right, client.bottom, source.get(), 0, 0, SRCCOPY))
        return std::nullopt;
    // GDI may still hold the blit in its batch, and the bits must not be read before that is done.
    GdiFlush();

    Picture picture{client.right, client.bottom, kOpaqueBlack};
    const auto* pixels = static_cast<const uint32_t*>(bits);
    // A blit does not keep up the alpha bits, so they are set for each pixel here.
    std::transform(pixels, pixels + picture.pixels.size(), picture.pixels.begin(),
                   [](uint32_t pixel) { return pixel | kOpaqueBlack; });
    return picture;
}

} // namespace standin
