/*
 * Picks a packing method by extension and passes each entry to the packer or unpacker for it.
 * Blocks and keywords go through members that keep state between entries, while run-length works
 * on one entry alone. An entry left unpacked comes back as stored, with size 0.
 */
#include "tools/catalog/compression/compressor.h"

#include "core/text/strings.h"
#include "tools/catalog/compression/run_length.h"

namespace {

constexpr size_t kLargestStoredImage = 256;

struct ExtensionMethod
{
    const wchar_t* extension;
    PackMethod method;
};

constexpr ExtensionMethod kMethods[] = {
    {L"BMP", PackMethod::Blocks},   {L"TGA", PackMethod::Blocks},   {L"DDS", PackMethod::Blocks},
    {L"TXT", PackMethod::Keywords}, {L"LST", PackMethod::Keywords}, {L"FX", PackMethod::Keywords},
    {L"MSN", PackMethod::Keywords}, {L"INI", PackMethod::Keywords}, {L"JPG", PackMethod::Stored},
};

PackMethod preferredMethod(const wchar_t* extension)
{
    for (const ExtensionMethod& row : kMethods) {
        if (strCompare(row.extension, extension, Case::Ignore))
            return row.method;
    }
    return PackMethod::RunLength;
}

} // namespace

PackedEntry cmpCompressorClass::cmpCompressEntry(const wchar_t* extension, std::span<std::byte> out,
                                                 std::span<const std::byte> entry)
{
    switch (preferredMethod(extension)) {
    case PackMethod::Blocks:
        // An image of 256 bytes is stored; one of 257 is packed, and that result stands whatever
        // its size.
        if (entry.size() > kLargestStoredImage)
            return {PackMethod::Blocks, m_BlockPacker.cmpCompressBlock(extension, out, entry)};
        break;
    case PackMethod::Keywords:
        // A refused text has changed nothing in the packer, so run-length can start afresh on the
        // same entry.
        if (const auto size = m_KeywordPacker.cmpCompressText(out, entry))
            return {PackMethod::Keywords, *size};
        [[fallthrough]];
    case PackMethod::RunLength:
        // With `out` cut to the entry's size, a result that would outgrow the entry gives nothing;
        // one of equal size is dropped too, as it saves nothing.
        if (const auto size = cmpCompressRLE(out.first(entry.size()), entry); size && *size < entry.size())
            return {PackMethod::RunLength, *size};
        break;
    case PackMethod::Stored:
        break;
    }
    return {};
}

bool cmpCompressorClass::cmpDecompressEntry(PackMethod method, std::span<std::byte> out,
                                            std::span<const std::byte> packed)
{
    switch (method) {
    case PackMethod::RunLength:
        return cmpDecompressRLE(out, packed);
    case PackMethod::Blocks:
        return m_BlockUnpacker.cmpDecompressBlock(out, packed);
    case PackMethod::Keywords:
        return m_KeywordUnpacker.cmpDecompressText(out, packed);
    // Stored entries end here too, as do method bytes outside the enum.
    default:
        return false;
    }
}
