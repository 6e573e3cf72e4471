#pragma once

#include "core/images/image_file.h"

/// A file that is kept as its bytes, for someone else to decode. It has no size in pixels and none to copy.
class imgRawImageClass : public imgIImageFileClass
{
public:
    int imgSave(const wchar_t* fileName) override;

    int imgGetWidth() override { return 0; }
    int imgGetHeight() override { return 0; }

    int imgCopyRectTo(void*, int, const imgPixelFormatRecord&, const RECT*, const POINT*) override { return 0; }
    int imgCopyTo(void*, int, const imgPixelFormatRecord&) override { return 0; }
    int imgCopyDataTo(void*) override { return 0; }
    int imgCopyFrom(const void*, int, const imgPixelFormatRecord&) override { return 0; }

protected:
    explicit imgRawImageClass(const wchar_t* fileName);
};

class imgJPGImageClass final : public imgRawImageClass
{
public:
    explicit imgJPGImageClass(const wchar_t* fileName) : imgRawImageClass{fileName} {}
};

class imgDDSImageClass final : public imgRawImageClass
{
public:
    explicit imgDDSImageClass(const wchar_t* fileName) : imgRawImageClass{fileName} {}

    int imgGetBitsPerPixel() override { return 32; }
    PixelFormat imgGetPixelFormat() override { return PixelFormat::Argb32; }
};
