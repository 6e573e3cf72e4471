/*
 * Picks an image class by file extension, or makes a blank Targa image. Opening walks a table and
 * calls the first matching entry's function, which returns null if the constructed image has no
 * data; no other reader is then tried.
 */
#include "core/images/image_file.h"

#include "core/images/bitmap_image.h"
#include "core/images/raw_image.h"
#include "core/images/targa_image.h"

namespace {

struct FileType
{
    const wchar_t* extension;
    UniqueImage (*open)(const wchar_t* fileName);
};

// The type of `open` settles the template's remaining arguments, so each entry is the version that
// takes a file name.
constexpr FileType kFileTypes[] = {
    {L"BMP", imgMakeImage<imgBMPImageClass>}, {L"TGA", imgMakeImage<imgTargaImageClass>},
    {L"JPG", imgMakeImage<imgJPGImageClass>}, {L"JPEG", imgMakeImage<imgJPGImageClass>},
    {L"DDS", imgMakeImage<imgDDSImageClass>}, {L"ICO", imgMakeImage<imgIconImageClass>},
};

} // namespace

int imgIImageFileClass::imgGetSourceFileName(wchar_t* out, int size)
{
    return strCopy(strBuffer(out, size), m_SourceName.view()) && !m_SourceName.empty();
}

UniqueImage imgOpenImageFile(const wchar_t* fileName)
{
    for (const FileType& type : kFileTypes) {
        if (pathHasExtension(fileName, type.extension))
            return type.open(fileName);
    }
    return nullptr;
}

UniqueImage imgCreateImage(int width, int height, int depth)
{
    return imgMakeImage<imgTargaImageClass>(width, height, depth);
}

UniqueImage imgCreateImage(int size, int depth)
{
    return imgCreateImage(size, size, depth);
}
