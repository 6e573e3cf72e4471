#include "core/images/raw_image.h"

#include "core/files/created_file.h"
#include "core/files/managed_file.h"

#include <algorithm>

imgRawImageClass::imgRawImageClass(const wchar_t* fileName) : imgIImageFileClass{true}
{
    const auto bytes = readWholeFile(fileName);
    if (!bytes || bytes->empty())
        return;
    m_Data = memMakeArray<std::byte>(bytes->size());
    if (!m_Data)
        return;
    std::ranges::copy(*bytes, m_Data.get());
    m_DataSize = static_cast<int>(bytes->size());
    m_SourceName = fileName;
}

int imgRawImageClass::imgSave(const wchar_t* fileName)
{
    return m_Data && CreatedFile{fileName}.write(data());
}
