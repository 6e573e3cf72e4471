#pragma once

#include "core/images/pixel_format.h"
#include "engine/graphics_engine.h"

#include <utility>

/// Owns a texture of the graphics engine, or none, and gives it back exactly once.
class avnTexture
{
public:
    avnTexture() = default;

    /// Takes over a handle, which may be `kNoTexture`.
    avnTexture(gfxIGraphicsEngineClass& graphics, int handle) : m_Graphics{&graphics}, m_Handle{handle} {}

    /// None for an empty name or a file that the engine cannot load.
    static avnTexture load(gfxIGraphicsEngineClass& graphics, const wchar_t* fileName,
                           TextureAlpha alpha = TextureAlpha::Transparent,
                           TextureSearch search = TextureSearch::Standard)
    {
        if (!*fileName)
            return {};
        return {graphics, graphics.gfxLoadTexture(fileName, alpha, TextureFilter::Smooth, search)};
    }

    avnTexture(avnTexture&& other) noexcept { swap(other); }

    avnTexture& operator=(avnTexture other) noexcept
    {
        swap(other);
        return *this;
    }

    ~avnTexture()
    {
        if (*this)
            m_Graphics->gfxReleaseTexture(m_Handle);
    }

    void reset() { *this = {}; }

    /// `kNoTexture` when there is none.
    int handle() const { return m_Handle; }
    explicit operator bool() const { return m_Handle != kNoTexture; }

private:
    void swap(avnTexture& other) noexcept
    {
        std::swap(m_Graphics, other.m_Graphics);
        std::swap(m_Handle, other.m_Handle);
    }

    gfxIGraphicsEngineClass* m_Graphics = nullptr;
    int m_Handle = kNoTexture;
};

struct avnTextureSize
{
    int width;
    int height;
};

/// Each side rounded up to a power of two.
inline avnTextureSize avnRoundedTextureSize(gfxIGraphicsEngineClass& graphics, int texture)
{
    avnTextureSize size{};
    graphics.gfxGetTextureSize(texture, &size.width, &size.height);
    return {imgNextPowerOfTwo(size.width), imgNextPowerOfTwo(size.height)};
}
