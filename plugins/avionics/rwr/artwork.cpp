/*
 * Gathers the textures of a warning receiver in two passes over the same names, first in the
 * current folder and then in the aircraft's. A pass fills only the gaps that are left, so the
 * first folder wins. The screen comes after both passes, because its size is that of the
 * background.
 */
#include "plugins/avionics/rwr/artwork.h"

#include "core/files/file_functions.h"

namespace {

void loadMissingTextures(avnRWRArtwork& artwork, gfxIGraphicsEngineClass& graphics, const avnSection& section,
                         avnRWRType type)
{
    const auto load = [&](avnTexture& texture, const IniText& name, TextureAlpha alpha = TextureAlpha::Transparent) {
        if (!texture)
            texture = avnTexture::load(graphics, name, alpha, TextureSearch::CurrentFolder);
    };
    // The group is the first part of the key: "Air" reads AirSearchTexture, AirTrackTexture and
    // AirLockTexture.
    const auto loadSymbols = [&](avnByThreatLevel<avnTexture>& symbols, const wchar_t* group) {
        load(symbols[avnThreatLevel::Search], section.text(iniName(L"%sSearchTexture", group)));
        load(symbols[avnThreatLevel::Track], section.text(iniName(L"%sTrackTexture", group)));
        load(symbols[avnThreatLevel::Lock], section.text(iniName(L"%sLockTexture", group)));
    };

    // The background is named in the TextureData section of the same file, not in the receiver's
    // own section.
    load(artwork.background, avnSection{section.ini(), L"TextureData"}.text(L"RWRTexture"), TextureAlpha::Opaque);
    loadSymbols(artwork.airSymbols, L"Air");
    loadSymbols(artwork.groundSymbols, L"Ground");
    if (type == avnRWRType::TEWS) {
        load(artwork.missileActivity, section.text(L"MissileActivityTexture"));
        load(artwork.priority, section.text(L"PriorityTexture"));
    }
}

} // namespace

avnRWRArtwork avnLoadRWRArtwork(const avnEngine& engine, const avnSection& section, avnRWRType type)
{
    gfxIGraphicsEngineClass& graphics = *engine.graphics;
    const PathBuffer aircraftFolder = avnAircraftFolder(engine);

    avnRWRArtwork artwork;
    loadMissingTextures(artwork, graphics, section, type);
    if (const ScopedDirectory inAircraftFolder{aircraftFolder})
        loadMissingTextures(artwork, graphics, section, type);

    // Without a background the size stays zero and no render texture is created.
    if (artwork.background) {
        artwork.size = avnRoundedTextureSize(graphics, artwork.background.handle());
        artwork.screen = {graphics, graphics.gfxCreateRenderTexture(artwork.size.width, artwork.size.height)};
    }
    if (type == avnRWRType::TEWS)
        artwork.threatLibrary.load(graphics, section.text(L"ThreatLibraryFile"), aircraftFolder);
    return artwork;
}
