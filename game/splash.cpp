#include "game/splash.h"

#include "core/images/bitmap_image.h"
#include "game/main_window.h"

#include <algorithm>
#include <atomic>

CriticalSection g_SplashLock;

namespace {

constexpr int kSplashWidth = 1024;
constexpr int kSplashHeight = 768;

std::atomic<bool> g_MayPaint;
std::unique_ptr<imgBMPImageClass> g_Image;

void drawImage(HDC context, imgBMPImageClass& image, const RECT& place)
{
    struct
    {
        BITMAPINFOHEADER header;
        imgPalette palette;
    } info{image.imgGetBitmapInfo()->bmiHeader, {}};
    // The image keeps its top row first, which GDI is told by a negative height.
    info.header.biHeight = -image.imgGetHeight();
    if (const imgPalette* palette = image.imgGetPalette())
        info.palette = *palette;

    SetStretchBltMode(context, COLORONCOLOR);
    StretchDIBits(context, place.left, place.top, place.right - place.left, place.bottom - place.top, 0, 0,
                  image.imgGetWidth(), image.imgGetHeight(), image.imgGetData(),
                  reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, SRCCOPY);
}

} // namespace

void appLoadSplash(const wchar_t* fileName)
{
    if (strIsEmpty(fileName))
        return;
    g_Image = std::make_unique<imgBMPImageClass>(fileName);
    g_MayPaint = true;
}

void appClearSplash()
{
    g_MayPaint = false;
    g_Image.reset();
}

bool appPaintSplash(HWND window)
{
    if (!g_MayPaint || !g_Image || !g_Image->imgHasData() || window != g_hWnd)
        return false;
    Lock lock{g_SplashLock};
    if (!GetUpdateRect(window, nullptr, FALSE))
        return false;

    // The window covers its monitor, which need not be the primary one or have its size.
    RECT screen{};
    GetClientRect(window, &screen);
    PAINTSTRUCT paint;
    drawImage(BeginPaint(window, &paint), *g_Image, appPlaceSplash(screen.right, screen.bottom));
    EndPaint(window, &paint);
    return true;
}

RECT appPlaceSplash(int screenWidth, int screenHeight)
{
    const int width = std::min(screenWidth, kSplashWidth);
    const int height = std::min(screenHeight, kSplashHeight);
    const int left = (screenWidth - width) / 2;
    const int top = (screenHeight - height) / 2;
    return {left, top, left + width, top + height};
}
