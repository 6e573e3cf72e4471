#pragma once

#include "engine/color.h"
#include "engine/font.h"
#include "engine/material.h"
#include "engine/render_target.h"
#include "engine/vertex.h"

#include <cstddef>
#include <cstdint>

class iniFileClass;

enum class PrimitiveType : int32_t
{
    Lines = 2,
    Quads = 4
};

/// Whether a loaded texture keeps the file's alpha channel.
enum class TextureAlpha : int32_t
{
    Opaque = 0,
    Transparent = 1
};

enum class TextureFilter : int32_t
{
    Nearest = 0,
    Smooth = 1
};

/// Where the engine looks for a texture file: in its own texture folders, or in the current directory first.
enum class TextureSearch : int32_t
{
    Standard = 0,
    CurrentFolder = 1
};

/// For `gfxSetRenderTexture`: draw on the screen.
inline constexpr int kRenderToScreen = -1;

/// For `gfxSetLoadSetting`: load textures at full size, whatever detail the player chose.
inline constexpr int kLoadFullDetail = -1;

/// For `gfxDrawText`: horizontal text.
inline constexpr int kTextUnrotated = 0;

/// A locked texture holds blue, green, red and alpha, in this order in memory.
inline constexpr int kBytesPerTexel = 4;

struct gfxLockedTexture
{
    std::byte* bits; ///< the top row
    int32_t pitch;   ///< bytes from one row to the next
};

class gfxIGraphicsEngineClass
{
public:
    static constexpr const wchar_t* kCode = L"GFX";

    /// Called on the main thread whenever the game window gains (1) or loses (0) activation.
    virtual void gfxSetActive(int active) = 0;

    /// The caller gives the target back with `gfxReleaseRenderTarget`; null on failure.
    virtual gfxIRenderTargetClass* gfxCreateRenderTarget(int options = 0) = 0;

    /// Clears the caller's pointer.
    virtual void gfxReleaseRenderTarget(gfxIRenderTargetClass** target) = 0;
    virtual void gfxSetRenderTarget(gfxIRenderTargetClass* target) = 0;

    /// The current target; the caller does not release it.
    virtual gfxIRenderTargetClass* gfxGetRenderTarget() = 0;

    /// A handle, or `kNoTexture` on failure. Every handle loaded or created goes back once to `gfxReleaseTexture`.
    virtual int gfxLoadTexture(const wchar_t* fileName, TextureAlpha alpha, TextureFilter filter,
                               TextureSearch search) = 0;

    /// A square texture for `gfxLockTexture`, or `kNoTexture`.
    virtual int gfxCreateLockableTexture(int size, int bitsPerTexel = 32, int mipLevels = 1) = 0;
    virtual void gfxReleaseTexture(int texture) = 0;
    virtual void gfxGetTextureSize(int texture, int* width, int* height) = 0;

    /// Nonzero when locked; the texels may then be written until `gfxUnlockTexture`.
    virtual int gfxLockTexture(int texture, gfxLockedTexture* locked) = 0;
    virtual void gfxUnlockTexture(int texture) = 0;

    /// Fills the whole record from an INI section; 0 when the section is missing.
    virtual int gfxReadMaterial(MaterialData* material, iniFileClass* ini, const wchar_t* section) = 0;

    /// Makes the engine take up changed flags or a changed effect name.
    virtual void gfxUpdateMaterial(MaterialData* material) = 0;

    /// A texture for `gfxSetRenderTexture`, or `kNoTexture`.
    virtual int gfxCreateRenderTexture(int width, int height, int bitsPerTexel = 24) = 0;

    /// Sends the drawing that follows into the texture, or with `kRenderToScreen` back to the screen.
    virtual void gfxSetRenderTexture(int texture) = 0;

    virtual void gfxSetPrimitiveType(PrimitiveType type) = 0;

    /// Draws the vertices set last, with the material or texture set last.
    virtual void gfxDrawPrimitives() = 0;

    /// With null, only the vertex colours are drawn.
    virtual void gfxSetMaterial(const MaterialData* material) = 0;
    virtual void gfxSetTexture(int texture, int stage = 0, TextureFilter filter = TextureFilter::Smooth,
                               int wrap = 0) = 0;

    /// Says what a vertex's x and y mean. With 1 they run from -1 to 1 across the viewport, y upwards. With 0 they are
    /// pixels from the top-left corner of the screen or render texture, y downwards, and the viewport only clips.
    virtual void gfxSetStateFlag(int on) = 0;
    virtual void gfxSetAlphaBlend(int on) = 0;

    /// Two vertices make a line. They are not copied and must last until `gfxDrawPrimitives`.
    virtual void gfxSetLineVertices(int vertexCount, const gfxLineVertex* vertices) = 0;

    /// `kVerticesPerQuad` vertices for each quad. They are not copied and must last until `gfxDrawPrimitives`.
    virtual void gfxSetQuadVertices(int quadCount, const gfxQuadVertex* vertices) = 0;

    /// Clears the current viewport; allowed outside a scene too.
    virtual void gfxClear() = 0;
    virtual void gfxBeginScene() = 0;
    virtual void gfxEndScene() = 0;

    /// Starts 2-D drawing with the viewport that the current render target's description has at this moment.
    virtual void gfxBegin2D(int useViewport = 1) = 0;
    virtual void gfxEnd2D() = 0;

    /// A font id, or `kNoFont`. The engine owns its fonts.
    virtual int gfxCreateFont(const FontData& font) = 0;
    virtual void gfxSelectFont(int font) = 0;
    virtual void gfxSetTextColor(const ColorRGBA& color) = 0;
    virtual void gfxBeginText() = 0;
    virtual void gfxEndText() = 0;

    /// Only between `gfxBeginText` and `gfxEndText`. The position is in pixels from the top-left corner.
    virtual void gfxDrawText(const wchar_t* text, int x, int y, int rotation, TextAlignment alignment) = 0;

    /// The detail at which textures are loaded. Whoever changes it puts the old value back.
    virtual int gfxGetLoadSetting() = 0;
    virtual void gfxSetLoadSetting(int setting) = 0;

protected:
    ~gfxIGraphicsEngineClass() = default;
};
