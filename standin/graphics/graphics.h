#pragma once

#include "standin/graphics/drawing_state.h"
#include "standin/graphics/picture.h"
#include "standin/graphics/render_target.h"
#include "standin/names.h"

#include <deque>
#include <list>
#include <optional>
#include <span>

namespace standin {

enum class TextureKind
{
    Loaded,
    Lockable,
    Render,
    OfMaterial, ///< loaded by `gfxReadMaterial`, and the engine's own
};

struct Texture
{
    TextureKind kind;
    std::wstring name; ///< as it was asked for; empty unless loaded
    Picture picture;
    // How it was loaded.
    TextureAlpha alpha = TextureAlpha::Opaque;
    TextureSearch search = TextureSearch::Standard;
    int loadSetting = 0;

    bool released = false;
    bool locked = false;
};

/// Keeps the books of what was made and given back, and the drawing state. It draws nothing, and drawing with it
/// allocates nothing.
class Graphics : public gfxIGraphicsEngineClass
{
public:
    using Interface = gfxIGraphicsEngineClass;

    struct Size
    {
        int width;
        int height;
    };

    static constexpr Size kScreenSize{1280, 960};
    static constexpr int kLargestTexture = 4096;

    /// The render target that is current at first: of `kScreenSize`, 60 degrees wide, looking north.
    RenderTarget screen;
    /// Those created and not released yet.
    std::list<RenderTarget> renderTargets;
    /// A handle is an index here, and is never given out again.
    std::deque<Texture> textures;
    std::vector<FontData> fonts;
    int loadSetting = 2;
    int materialUpdates = 0;
    /// One line for each call that broke the interface's rules, such as a second release of a texture.
    std::vector<std::wstring> misuses;

    /// With this, textures are BMP or TGA files, looked for in `textureFolders` and the current folder. Without it,
    /// every name loads as a white picture, unless it is in `missingTextures`.
    bool readsTextureFiles = false;
    std::vector<std::wstring> textureFolders;
    std::vector<std::wstring> missingTextures;
    /// Of the white pictures; 64 x 64 for the other names.
    NameMap<Size> textureSizes;
    bool refusesFonts = false;

    Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// The textures that callers have not released: each one's name, or "#" and its handle.
    std::vector<std::wstring> heldTextures() const;
    /// Empty for `kNoTexture` and for a texture that was not loaded.
    std::wstring_view textureName(int texture) const;
    /// What a draw call would be carried out with now.
    DrawingState state() const;

    void gfxSetActive(int active) override;
    gfxIRenderTargetClass* gfxCreateRenderTarget(int options = 0) override;
    void gfxReleaseRenderTarget(gfxIRenderTargetClass** target) override;
    void gfxSetRenderTarget(gfxIRenderTargetClass* target) override;
    gfxIRenderTargetClass* gfxGetRenderTarget() override { return m_Target; }
    int gfxLoadTexture(const wchar_t* fileName, TextureAlpha alpha, TextureFilter filter,
                       TextureSearch search) override;
    int gfxCreateLockableTexture(int size, int bitsPerTexel = 32, int mipLevels = 1) override;
    void gfxReleaseTexture(int texture) override;
    void gfxGetTextureSize(int texture, int* width, int* height) override;
    int gfxLockTexture(int texture, gfxLockedTexture* locked) override;
    void gfxUnlockTexture(int texture) override;
    int gfxReadMaterial(MaterialData* material, iniFileClass* ini, const wchar_t* section) override;
    void gfxUpdateMaterial(MaterialData*) override { ++materialUpdates; }
    int gfxCreateRenderTexture(int width, int height, int bitsPerTexel = 24) override;
    void gfxSetRenderTexture(int texture) override;
    void gfxSetPrimitiveType(PrimitiveType type) override { m_PrimitiveType = type; }
    void gfxDrawPrimitives() override;
    void gfxSetMaterial(const MaterialData* material) override;
    void gfxSetTexture(int texture, int stage = 0, TextureFilter filter = TextureFilter::Smooth, int wrap = 0) override;
    void gfxSetStateFlag(int on) override { m_State.displayCoordinates = on; }
    void gfxSetAlphaBlend(int on) override { m_AlphaBlend = on; }
    void gfxSetLineVertices(int vertexCount, const gfxLineVertex* vertices) override;
    void gfxSetQuadVertices(int quadCount, const gfxQuadVertex* vertices) override;
    void gfxClear() override;
    void gfxBeginScene() override { m_State.inScene = true; }
    void gfxEndScene() override { m_State.inScene = false; }
    void gfxBegin2D(int useViewport = 1) override;
    void gfxEnd2D() override { m_State.in2D = false; }
    int gfxCreateFont(const FontData& font) override;
    void gfxSelectFont(int font) override { m_State.font = font; }
    void gfxSetTextColor(const ColorRGBA& color) override { m_State.textColor = color; }
    void gfxBeginText() override { m_State.inText = true; }
    void gfxEndText() override { m_State.inText = false; }
    void gfxDrawText(const wchar_t* text, int x, int y, int rotation, TextAlignment alignment) override;
    int gfxGetLoadSetting() override { return loadSetting; }
    void gfxSetLoadSetting(int setting) override { loadSetting = setting; }

protected:
    // These may throw. The state's texture and render texture are none or alive.
    virtual void drawQuad(const DrawingState&, const QuadCorners&) {}
    virtual void drawLine(const DrawingState&, const gfxLineVertex&, const gfxLineVertex&) {}
    virtual void drawText(const DrawingState&, const wchar_t*, int, int, TextAlignment) {}
    virtual void clear(const DrawingState&) {}

private:
    int load(TextureKind kind, const wchar_t* name, TextureAlpha alpha, TextureSearch search);
    std::optional<Picture> findPicture(const wchar_t* name, TextureAlpha alpha, TextureSearch search) const;
    int create(TextureKind kind, int width, int height, uint32_t color);
    /// Null, and a misuse of `operation`, when the handle names no texture that is alive.
    Texture* use(int texture, const wchar_t* operation);
    void reportMisuse(const wchar_t* operation, const wchar_t* problem);

    DrawingState m_State;
    RenderTarget* m_Target = &screen;
    bool m_AlphaBlend = false;
    PrimitiveType m_PrimitiveType = PrimitiveType::Quads;
    std::span<const gfxLineVertex> m_LineVertices;
    std::span<const gfxQuadVertex> m_QuadVertices;
};

} // namespace standin
