#include "core/files/catalog_layout.h"

#include "core/text/paths.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int kFirstKeyedVersion = 2;
constexpr int kFirstTransformingVersion = 4;
constexpr size_t kUntransformedTail = 2;
constexpr int32_t kExtensionIndexPeriod = 32;

// Every protected catalog in the field depends on these numbers and on how they are used: a change is a new version.
struct Schedule
{
    int firstBit;
    uint32_t firstDivisor;
};

constexpr Schedule kSchedules[] = {
    {3, 7},   // Version 2
    {11, 13}, // Version 3
    {22, 19}, // Version 4
};

const Schedule* scheduleFor(int version)
{
    const bool known = version >= kFirstKeyedVersion && version <= kNewestCatalogVersion;
    return known ? &kSchedules[version - kFirstKeyedVersion] : nullptr;
}

uint32_t bitsOf(int32_t seed, int first, int count)
{
    return std::rotr(static_cast<uint32_t>(seed), first) & ((1u << count) - 1);
}

void addToContents(std::span<std::byte> piece, size_t place, size_t fileSize, uint32_t atEven, uint32_t atOdd)
{
    for (std::byte& byte : piece) {
        if (place + kUntransformedTail >= fileSize)
            break;
        byte = static_cast<std::byte>(std::to_integer<uint32_t>(byte) + (place++ % 2 == 0 ? atEven : atOdd));
    }
}

} // namespace

bool CatalogHeader::hasMagic(const wchar_t (&text)[4]) const
{
    return strCompareN(magic, text, std::size(magic), Case::Ignore);
}

void CatalogHeader::setMagic(const wchar_t (&text)[4])
{
    std::ranges::copy(text, magic);
}

bool CatalogHeader::transforms(const wchar_t* name) const
{
    return isProtected() && version >= kFirstTransformingVersion && pathHasExtensionIn(name, {L"FX", L"LST"});
}

void fmgClearCatalogKey(fmgCatalogKey& key)
{
    key = {};
}

void fmgCatalogKeyOffset(fmgCatalogKey& key, int32_t seed3, int version)
{
    if (const Schedule* schedule = scheduleFor(version)) {
        key.countOffset = 1 + bitsOf(seed3, schedule->firstBit, 20);
        key.ownNameShift = 1 + bitsOf(seed3, schedule->firstBit + 20, 12);
    }
}

void fmgSetupCatalogKey(fmgCatalogKey& key, int32_t seed2, int32_t fileCount, int version)
{
    const Schedule* schedule = scheduleFor(version);
    if (!schedule)
        return;
    const auto value = [&](int number) {
        return 1 + bitsOf(seed2, schedule->firstBit + 5 * number, 14) +
               static_cast<uint32_t>(fileCount) % (schedule->firstDivisor + number);
    };
    key.sizeOffset = value(0);
    key.positionOffset = value(1);
    key.nameLengthOffset = value(2);
    key.nameShift = value(3);
    key.stampOffset = value(4);

    const bool transforms = version >= kFirstTransformingVersion;
    key.contentKey1 = transforms ? 1 + value(5) % 255 : 0;
    key.contentKey2 = transforms ? 1 + value(6) % 255 : 0;
}

fmgCatalogKey fmgMakeCatalogKey(const CatalogHeader& header, const CatalogSeal& seal)
{
    fmgCatalogKey key;
    if (header.isProtected()) {
        fmgCatalogKeyOffset(key, seal.seed3, header.version);
        fmgSetupCatalogKey(key, seal.seed2, header.fileCount, header.version);
    }
    return key;
}

fmgTextKey fmgFileNameKey(const CatalogHeader& header, const fmgCatalogKey& key, int32_t index)
{
    return header.isProtected() ? fmgTextKey{key.nameLengthOffset + index, key.nameShift} : fmgTextKey{};
}

fmgTextKey fmgExtensionKey(const CatalogHeader& header, const fmgCatalogKey& key, int32_t index)
{
    return fmgFileNameKey(header, key, header.fileCount % kExtensionIndexPeriod + index);
}

std::array<std::span<const std::byte>, 2> fmgProtectContents(std::span<std::byte> contents, bool isProtected,
                                                             const fmgCatalogKey& key, bool transformed)
{
    if (transformed)
        addToContents(contents, 0, contents.size(), key.contentKey2, key.contentKey1);
    const size_t front = isProtected ? contents.size() / 2 : 0;
    return {contents.subspan(front), contents.first(front)};
}

void fmgUntransformContents(std::span<std::byte> piece, size_t place, size_t fileSize, const fmgCatalogKey& key)
{
    addToContents(piece, place, fileSize, 0 - key.contentKey2, 0 - key.contentKey1);
}
