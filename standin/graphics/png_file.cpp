/*
 * Loads and saves pictures through GDI+, which is started and shut down within each call. Both
 * directions work on the picture's own pixel memory.
 */
#include "standin/graphics/png_file.h"

#include <objidl.h>
// Needs the COM declarations first.
#include <gdiplus.h>

namespace standin {

namespace {

constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// GDI+ objects must be gone before the shutdown. Declare an instance ahead of the bitmaps in its
// scope, so that it is destroyed after them.
class ScopedGdiplus
{
public:
    ScopedGdiplus()
    {
        const Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&m_Token, &input, nullptr);
    }

    ~ScopedGdiplus() { Gdiplus::GdiplusShutdown(m_Token); }
    ScopedGdiplus(const ScopedGdiplus&) = delete;
    ScopedGdiplus& operator=(const ScopedGdiplus&) = delete;

private:
    ULONG_PTR m_Token = 0;
};

// Bytes from one row to the next: 3 pixels make 12. Being positive, it tells GDI+ that the top row
// comes first.
int strideOf(const Picture& picture)
{
    return picture.width * static_cast<int>(sizeof(uint32_t));
}

} // namespace

std::optional<Picture> readPng(const wchar_t* path)
{
    const ScopedGdiplus gdiplus;
    Gdiplus::Bitmap bitmap{path};
    if (bitmap.GetLastStatus() != Gdiplus::Ok)
        return std::nullopt;

    Picture picture{static_cast<int>(bitmap.GetWidth()), static_cast<int>(bitmap.GetHeight()), kOpaqueBlack};
    const Gdiplus::Rect whole{0, 0, picture.width, picture.height};
    Gdiplus::BitmapData into{};
    into.Stride = strideOf(picture);
    into.Scan0 = picture.pixels.data();
    // With the user buffer flag the codec writes to Scan0, converting the file's own format to
    // 32-bit pixels.
    if (bitmap.LockBits(&whole, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf, PixelFormat32bppARGB,
                        &into) != Gdiplus::Ok)
        return std::nullopt;
    bitmap.UnlockBits(&into);
    return picture;
}

bool writePng(const wchar_t* path, Picture picture)
{
    const ScopedGdiplus gdiplus;
    // The bitmap uses these pixels without copying them; the by-value parameter outlives it.
    Gdiplus::Bitmap bitmap{picture.width, picture.height, strideOf(picture), PixelFormat32bppARGB,
                           reinterpret_cast<BYTE*>(picture.pixels.data())};
    return bitmap.Save(path, &kPngEncoder, nullptr) == Gdiplus::Ok;
}

} // namespace standin
