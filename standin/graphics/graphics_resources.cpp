/*
 * Makes, finds and gives back textures, render targets and fonts, and records calls that break the
 * rules. A texture's handle is its index in `textures`. Releasing one marks its entry and drops
 * the pixels but keeps the place, so no handle comes to mean another texture. `load` and `create`
 * add the entries, and `use` turns a handle into a texture that is still alive or records a
 * misuse.
 */
#include "core/images/image_file.h"
#include "plugins/support/graphics_readers.h"
#include "standin/graphics/graphics.h"
#include "standin/journal.h"

#include <utility>

namespace standin {

namespace {

std::optional<Picture> readPicture(const std::wstring& folder, const wchar_t* name, TextureAlpha alpha)
{
    PathBuffer path;
    pathCombine(folder.c_str(), name, path);
    const UniqueImage image = imgOpenImageFile(path);
    // The size is checked before the picture is made, so an oversized image does not claim memory
    // for its pixels.
    if (!image || image->imgIsRawFile() ||
        std::max(image->imgGetWidth(), image->imgGetHeight()) > Graphics::kLargestTexture)
        return std::nullopt;

    Picture picture{image->imgGetWidth(), image->imgGetHeight(), 0};
    if (!image->imgCopyTo(picture.pixels.data(), picture.width * kBytesPerTexel, imgPixelFormat(PixelFormat::Argb32)))
        return std::nullopt;
    if (alpha == TextureAlpha::Opaque) {
        // Sets the alpha bits and leaves the colour, so that whatever alpha the file holds has no
        // effect: 0x00102030 becomes 0xFF102030.
        for (uint32_t& pixel : picture.pixels)
            pixel |= kOpaqueBlack;
    }
    return picture;
}

} // namespace

Graphics::Graphics()
{
    screen.description.fieldOfView = 60;
    screen.setSize(kScreenSize.width, kScreenSize.height);
}

std::vector<std::wstring> Graphics::heldTextures() const
{
    std::vector<std::wstring> names;
    for (size_t handle = 0; handle < textures.size(); ++handle) {
        const Texture& texture = textures[handle];
        // Textures of materials are left out, as the caller never got a handle of its own to
        // release.
        if (!texture.released && texture.kind != TextureKind::OfMaterial)
            names.push_back(texture.name.empty() ? strFormat(L"#%d", handle) : texture.name);
    }
    return names;
}

std::wstring_view Graphics::textureName(int texture) const
{
    // Finds released textures too, since they keep their names; `use` needs that for its message.
    const Texture* found = itemAt(textures, texture);
    return found ? found->name : std::wstring_view{};
}

void Graphics::gfxSetActive(int active)
{
    journal(L"gfxSetActive %d", active);
}

gfxIRenderTargetClass* Graphics::gfxCreateRenderTarget(int)
{
    // Items of a list do not move, so the pointer stays valid while other targets come and go.
    return shielded(nullptr, [&] { return &renderTargets.emplace_back(); });
}

void Graphics::gfxReleaseRenderTarget(gfxIRenderTargetClass** target)
{
    const gfxIRenderTargetClass* released = std::exchange(*target, nullptr);
    // Done before the target is destroyed, so that `m_Target` never points at a dead one. The
    // screen is not in the list, so an attempt to release it is recorded as a misuse.
    if (released == m_Target)
        m_Target = &screen;
    if (renderTargets.remove_if([&](const RenderTarget& held) { return &held == released; }) == 0)
        reportMisuse(L"gfxReleaseRenderTarget", L"no such target");
}

void Graphics::gfxSetRenderTarget(gfxIRenderTargetClass* target)
{
    const auto isTarget = [&](const RenderTarget& held) { return &held == target; };
    // Addresses are compared before the cast, so only a target that this object owns is ever cast
    // to `RenderTarget`.
    if (isTarget(screen) || std::ranges::any_of(renderTargets, isTarget))
        m_Target = static_cast<RenderTarget*>(target);
    else
        reportMisuse(L"gfxSetRenderTarget", L"no such target");
}

int Graphics::gfxLoadTexture(const wchar_t* fileName, TextureAlpha alpha, TextureFilter, TextureSearch search)
{
    return load(TextureKind::Loaded, fileName, alpha, search);
}

int Graphics::gfxCreateLockableTexture(int size, int, int)
{
    return create(TextureKind::Lockable, size, size, 0);
}

int Graphics::gfxCreateRenderTexture(int width, int height, int)
{
    return create(TextureKind::Render, width, height, kOpaqueBlack);
}

void Graphics::gfxReleaseTexture(int texture)
{
    if (Texture* found = use(texture, L"gfxReleaseTexture")) {
        found->released = true;
        // Assigning an empty vector gives up the memory, which `clear` would keep. The width and
        // height stay as they were.
        found->picture.pixels = std::vector<uint32_t>{};
        // Keeps the promise that the render texture is none or alive. The texture to draw with is
        // not reset here, as `gfxDrawPrimitives` checks it.
        if (m_State.renderTexture == texture)
            m_State.renderTexture = kRenderToScreen;
    }
}

void Graphics::gfxGetTextureSize(int texture, int* width, int* height)
{
    const Texture* found = use(texture, L"gfxGetTextureSize");
    *width = found ? found->picture.width : 0;
    *height = found ? found->picture.height : 0;
}

int Graphics::gfxLockTexture(int texture, gfxLockedTexture* locked)
{
    // `kNoTexture` gives 0 without a misuse, so the result of a failed creation can be passed
    // straight in. A second lock, or a texture of another kind, also gives 0 and is not recorded.
    Texture* found = texture == kNoTexture ? nullptr : use(texture, L"gfxLockTexture");
    if (!found || found->kind != TextureKind::Lockable || found->locked)
        return 0;
    // The caller writes directly into the picture. The address holds until the texture is
    // released, since adding to a deque does not move its items.
    found->locked = true;
    *locked = {reinterpret_cast<std::byte*>(found->picture.pixels.data()), found->picture.width * kBytesPerTexel};
    return 1;
}

void Graphics::gfxUnlockTexture(int texture)
{
    Texture* found = use(texture, L"gfxUnlockTexture");
    // Tests and clears the flag in one step, so a second unlock in a row is recorded.
    if (found && !std::exchange(found->locked, false))
        reportMisuse(L"gfxUnlockTexture", L"not locked");
}

int Graphics::gfxReadMaterial(MaterialData* material, iniFileClass* ini, const wchar_t* section)
{
    if (!shielded(false, [&] { return iniReadMaterial(*material, *ini, section); }))
        return 0;
    // Only stage 0 gets its texture loaded. When that fails the stage holds `kNoTexture` and the
    // result is still 1, so the material draws with vertex colours alone.
    TextureStageData& stage = material->stages[0];
    stage.texture =
        load(TextureKind::OfMaterial, stage.textureName, TextureAlpha::Transparent, TextureSearch::Standard);
    return 1;
}

int Graphics::gfxCreateFont(const FontData& font)
{
    if (refusesFonts)
        return kNoFont;
    return shielded(kNoFont, [&] {
        fonts.push_back(font);
        return static_cast<int>(fonts.size()) - 1;
    });
}

int Graphics::load(TextureKind kind, const wchar_t* name, TextureAlpha alpha, TextureSearch search)
{
    return shielded(kNoTexture, [&] {
        // The picture is found first, so a failed load uses up no handle.
        std::optional<Picture> picture = findPicture(name, alpha, search);
        if (!picture)
            return kNoTexture;
        textures.push_back({kind, name, std::move(*picture), alpha, search, loadSetting});
        return static_cast<int>(textures.size()) - 1;
    });
}

std::optional<Picture> Graphics::findPicture(const wchar_t* name, TextureAlpha alpha, TextureSearch search) const
{
    // Comes before both ways of loading, so a name listed as missing fails even when its file
    // exists or `textureSizes` has it.
    if (strIsEmpty(name) || indexOfName(missingTextures, name) >= 0)
        return std::nullopt;
    if (!readsTextureFiles) {
        const auto listed = textureSizes.find(name);
        const Size size = listed == textureSizes.end() ? Size{64, 64} : listed->second;
        return Picture{size.width, size.height, kOpaqueWhite};
    }

    std::vector<std::wstring> folders = textureFolders;
    // The first folder with a readable picture wins, so the place of the current folder decides
    // between files of the same name: ahead of `textureFolders` for `CurrentFolder`, behind them
    // otherwise.
    folders.emplace(search == TextureSearch::CurrentFolder ? folders.begin() : folders.end(), kCurrentFolder);
    for (const std::wstring& folder : folders) {
        // A file that is unreadable or too large does not end the search; the next folder is
        // tried.
        if (auto picture = readPicture(folder, name, alpha))
            return picture;
    }
    return std::nullopt;
}

int Graphics::create(TextureKind kind, int width, int height, uint32_t color)
{
    // Each side must be from 1 to 4096: 4096 x 1 is made, while 0 x 64 and 4097 x 64 give
    // `kNoTexture`.
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestTexture)
        return kNoTexture;
    return shielded(kNoTexture, [&] {
        textures.push_back({kind, {}, Picture{width, height, color}});
        return static_cast<int>(textures.size()) - 1;
    });
}

Texture* Graphics::use(int texture, const wchar_t* operation)
{
    Texture* found = itemAt(textures, texture);
    // A released entry is still found, which lets the message tell a released texture from a
    // handle that never existed.
    if (found && !found->released)
        return found;
    shielded([&] {
        misuses.push_back(strFormat(L"%s: %s #%d %s", operation, found ? L"released texture" : L"no such texture",
                                    texture, textureName(texture)));
    });
    return nullptr;
}

void Graphics::reportMisuse(const wchar_t* operation, const wchar_t* problem)
{
    shielded([&] { misuses.push_back(strFormat(L"%s: %s", operation, problem)); });
}

} // namespace standin
