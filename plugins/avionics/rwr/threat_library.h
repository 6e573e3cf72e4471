#pragma once

#include "core/text/strings.h"
#include "plugins/avionics/draw/texture.h"

#include <unordered_map>

/// The symbols by which a TEWS names the radars that it knows.
class avnThreatLibrary
{
public:
    /// Reads lines of the form "name=texture". Of several with one name, the first whose texture loads counts.
    void load(gfxIGraphicsEngineClass& graphics, const wchar_t* listFile, const wchar_t* textureFolder);

    /// `kNoTexture` for null and for a name that is not listed. Case does not matter.
    int avnLookupThreat(const wchar_t* radarName) const;

private:
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(const wchar_t* name) const;
    };

    struct SameName
    {
        using is_transparent = void;
        bool operator()(const wchar_t* a, const wchar_t* b) const { return strCompare(a, b, Case::Ignore); }
    };

    using Name = FixedText<kRecordNameLength>;

    // Every emitter is looked up in every frame, and a library may list hundreds of radars.
    std::unordered_map<Name, avnTexture, NameHash, SameName> m_Symbols;
};
