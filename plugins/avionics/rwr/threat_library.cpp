/*
 * Builds a table of radar symbols from a list file and answers lookups by radar name with a
 * texture handle.
 */
#include "plugins/avionics/rwr/threat_library.h"

#include "core/text/paths.h"
#include "plugins/support/line_list.h"

#include <cwchar>

void avnThreatLibrary::load(gfxIGraphicsEngineClass& graphics, const wchar_t* listFile, const wchar_t* textureFolder)
{
    if (strIsEmpty(listFile))
        return;
    for (const wchar_t* line : LineListFileClass::Load(listFile)) {
        const wchar_t* equals = std::wcschr(line, L'=');
        if (!equals || strIsEmpty(equals + 1))
            continue;
        PathBuffer path;
        pathCombine(textureFolder, equals + 1, path);
        if (avnTexture symbol =
                avnTexture::load(graphics, path, TextureAlpha::Transparent, TextureSearch::CurrentFolder))
            m_Symbols.try_emplace(Name{std::wstring_view{line, equals}}, std::move(symbol));
    }
}

int avnThreatLibrary::avnLookupThreat(const wchar_t* radarName) const
{
    const auto found = radarName ? m_Symbols.find(radarName) : m_Symbols.end();
    return found == m_Symbols.end() ? kNoTexture : found->second.handle();
}

size_t avnThreatLibrary::NameHash::operator()(const wchar_t* name) const
{
    // Setting the bit in which 'a' and 'A' differ gives both cases one hash: 'K' (0x4B) and 'k'
    // (0x6B) both enter as 0x6B. Names that SameName finds equal must hash alike, or find would
    // miss them. Others that the bit merges, such as '[' and '{', merely collide.
    constexpr wchar_t kCaseBit = L'a' ^ L'A';
    size_t hash = 0;
    for (; *name; ++name)
        hash = hash * 31 + (*name | kCaseBit);
    return hash;
}
