#pragma once

#include "core/platform/unique_handle.h"

namespace standin {

/// Describes the pixels of a `Picture` of that size to GDI.
inline BITMAPINFO describePixels(int width, int height)
{
    BITMAPINFO description{};
    description.bmiHeader.biSize = sizeof description.bmiHeader;
    description.bmiHeader.biWidth = width;
    description.bmiHeader.biHeight = -height; // top row first
    description.bmiHeader.biPlanes = 1;
    description.bmiHeader.biBitCount = 32;
    description.bmiHeader.biCompression = BI_RGB;
    return description;
}

/// Holds the device context of the window's client area; null when there is none.
inline auto contextOf(HWND window)
{
    const auto release = [window](HDC context) { ReleaseDC(window, context); };
    return std::unique_ptr<HDC__, decltype(release)>{GetDC(window), release};
}

} // namespace standin
