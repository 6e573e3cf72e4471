#include "core/images/image_file.h"
#include "standin/graphics/software_graphics.h"
#include "tests/support/core_test.h"
#include "tests/support/test_window.h"

#include <cfloat>
#include <cmath>
#include <cstring>

using namespace standin;
using testing::Each;
using testing::ElementsAre;

namespace {

constexpr uint32_t kBlack = kOpaqueBlack;
constexpr uint32_t kWhite = kOpaqueWhite;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;

class StandinSoftwareGraphics : public CoreTest
{
protected:
    struct Edges
    {
        float left = -1;
        float top = 1;
        float right = 1;
        float bottom = -1;
    };

    void drawQuad(const Edges& at, const ColorRGBA& color = {1, 1, 1, 1}, float u = 0)
    {
        const gfxQuadVertex corners[] = {{at.left, 1, at.top, color, u, 0},
                                         {at.right, 1, at.top, color, u + 1, 0},
                                         {at.left, 1, at.bottom, color, u, 1},
                                         {at.right, 1, at.bottom, color, u + 1, 1}};
        m_Graphics.gfxSetQuadVertices(1, corners);
        m_Graphics.gfxDrawPrimitives();
    }

    /// Two texels square, the top row first.
    int makeTexture(const std::array<uint32_t, 4>& texels)
    {
        const int texture = m_Graphics.gfxCreateLockableTexture(2);
        gfxLockedTexture locked{};
        EXPECT_TRUE(m_Graphics.gfxLockTexture(texture, &locked));
        std::memcpy(locked.bits, texels.data(), sizeof texels);
        m_Graphics.gfxUnlockTexture(texture);
        return texture;
    }

    /// The rows of the frame with "#" for every pixel that is not black.
    std::vector<std::string> sketch() const
    {
        const Picture& frame = m_Graphics.frame();
        std::vector<std::string> rows(frame.height);
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x)
                rows[y] += frame.at(x, y) == kBlack ? '.' : '#';
        }
        return rows;
    }

    const std::vector<uint32_t>& pixels() const { return m_Graphics.frame().pixels; }

    SoftwareGraphics m_Graphics;
};

TEST_F(StandinSoftwareGraphics, DisplayCoordinatesSpanTheViewportWithYUpAndPixelsAreOnlyClipped)
{
    m_Graphics.setScreenSize(6, 5);
    m_Graphics.screen.description.viewport = {2, 1, 5, 4};
    drawQuad({-3, 3, 0, 0});
    m_Graphics.gfxSetStateFlag(0);
    drawQuad({0, 4, 5, 5});
    EXPECT_THAT(sketch(), ElementsAre("......", "..##..", "..##..", "......", "..###."));
}

TEST_F(StandinSoftwareGraphics, APictureStaysUprightThroughARenderTexture)
{
    m_Graphics.setScreenSize(2, 2);
    const int display = m_Graphics.gfxCreateRenderTexture(2, 2);
    m_Graphics.gfxSetRenderTexture(display);
    m_Graphics.gfxSetTexture(makeTexture({kRed, kGreen, kBlue, kWhite}));
    drawQuad({});
    EXPECT_THAT(pixels(), Each(kBlack));

    m_Graphics.gfxSetRenderTexture(kRenderToScreen);
    m_Graphics.gfxSetTexture(display);
    drawQuad({});
    EXPECT_THAT(pixels(), ElementsAre(kRed, kGreen, kBlue, kWhite));
}

TEST_F(StandinSoftwareGraphics, TexturesAreFilteredAndEitherClampedOrWrapped)
{
    m_Graphics.setScreenSize(4, 1);
    MaterialData material{};
    material.stages[0].texture = makeTexture({kBlack, kBlue, kBlack, kBlue});
    m_Graphics.gfxSetMaterial(&material);
    drawQuad({});
    EXPECT_THAT(pixels(), ElementsAre(kBlack, 0xFF00003F, 0xFF0000BF, kBlue));

    material.stages[0].flags = kStageWrap;
    m_Graphics.gfxSetMaterial(&material);
    drawQuad({}, {1, 1, 1, 1}, -2.5f);
    EXPECT_THAT(pixels(), ElementsAre(0xFF0000BF, 0xFF0000BF, 0xFF00003F, 0xFF00003F));
}

TEST_F(StandinSoftwareGraphics, EveryPixelOfAQuadIsTintedAndBlendedOnce)
{
    const struct
    {
        BlendOp operation;
        uint32_t expected;
    } cases[] = {{BlendOp::One, 0xFFFF0000},
                 {BlendOp::BlendSrcAlpha, 0xFFDF3F1F},
                 {BlendOp::Add, 0xFFFF8040},
                 {BlendOp::Modulate, 0xFFC00000}};

    m_Graphics.setScreenSize(8, 8);
    m_Graphics.clearColor = 0xFFC08040;
    MaterialData material{};
    material.stages[0].texture = makeTexture({kWhite, kWhite, kWhite, kWhite});
    for (const auto& [operation, expected] : cases) {
        m_Graphics.gfxClear();
        material.blendOp = operation;
        m_Graphics.gfxSetMaterial(&material);
        drawQuad({}, {1, 0, 0, 0.5f});
        EXPECT_THAT(pixels(), Each(expected)) << static_cast<int>(operation);
    }
}

TEST_F(StandinSoftwareGraphics, LinesAreOnePixelWideAndWildQuadsDoNoHarm)
{
    m_Graphics.setScreenSize(6, 3);
    const ColorRGBA white{1, 1, 1, 1};
    const gfxLineVertex ends[] = {{-1, 1, -1, white}, {1, 1, 1, white}};
    m_Graphics.gfxSetPrimitiveType(PrimitiveType::Lines);
    m_Graphics.gfxSetLineVertices(2, ends);
    m_Graphics.gfxDrawPrimitives();
    EXPECT_THAT(sketch(), ElementsAre("....##", "..##..", "##...."));

    m_Graphics.gfxSetPrimitiveType(PrimitiveType::Quads);
    m_Graphics.gfxSetTexture(makeTexture({kRed, kRed, kRed, kRed}));
    drawQuad({NAN, 1, INFINITY, -1});
    drawQuad({}, {NAN, -FLT_MAX, FLT_MAX, 1}, NAN);
    drawQuad({-1e12f, 1e12f, 1e12f, -1e12f}, white, FLT_MAX);
    EXPECT_THAT(pixels(), Each(kRed));
}

TEST_F(StandinSoftwareGraphics, TextLiesOnTheSideThatItsAlignmentSays)
{
    const struct
    {
        TextAlignment alignment;
        bool right, below;
    } cases[] = {{{TextAlign::Left, TextAlign::Top}, true, true},
                 {{TextAlign::Right, TextAlign::Bottom}, false, false}};

    m_Graphics.gfxSelectFont(m_Graphics.gfxCreateFont({L"Arial", 24, FontFlag::Bold, {}, {}, 0}));
    m_Graphics.gfxSetTextColor({0, 1, 0, 1});
    m_Graphics.gfxBeginText();
    for (const auto& [alignment, right, below] : cases) {
        m_Graphics.setScreenSize(100, 100);
        m_Graphics.gfxDrawText(L"HH", 50, 50, kTextUnrotated, alignment);
        EXPECT_THAT(pixels(), testing::Contains(kGreen));
        for (int pixel = 0; pixel < 100 * 100; ++pixel) {
            const bool inQuadrant = (pixel % 100 >= 50) == right && (pixel / 100 >= 50) == below;
            ASSERT_TRUE(inQuadrant || pixels()[pixel] == kBlack) << pixel;
        }
    }
}

TEST_F(StandinSoftwareGraphics, ATextureFileKeepsItsAlphaOnlyWhenAsked)
{
    const uint32_t texels[] = {0x80FF0000, 0x000000FF};
    const UniqueImage image = imgCreateImage(1, 2, 32);
    std::memcpy(image->imgGetData(), texels, sizeof texels);
    std::filesystem::create_directory(L"Art");
    ASSERT_TRUE(image->imgSave(L"Art\\mark.tga"));

    const auto load = [&](TextureAlpha alpha) {
        return m_Graphics.gfxLoadTexture(L"mark.tga", alpha, TextureFilter::Smooth, TextureSearch::CurrentFolder);
    };
    EXPECT_EQ(load(TextureAlpha::Opaque), kNoTexture);
    m_Graphics.textureFolders = {L"Art"};
    EXPECT_THAT(m_Graphics.textures.at(load(TextureAlpha::Opaque)).picture.pixels, ElementsAre(kRed, kBlue));
    EXPECT_THAT(m_Graphics.textures.at(load(TextureAlpha::Transparent)).picture.pixels,
                testing::ElementsAreArray(texels));
}

TEST_F(StandinSoftwareGraphics, TheFrameIsPresentedUprightOverTheWholeWindow)
{
    m_Graphics.setScreenSize(2, 2);
    m_Graphics.gfxSetTexture(makeTexture({kRed, kGreen, kBlue, kWhite}));
    drawQuad({});
    const TestWindow window;
    m_Graphics.present(window);

    const HDC context = GetDC(window);
    EXPECT_EQ(GetPixel(context, 10, 10), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(context, 290, 10), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(context, 10, 190), RGB(0, 0, 255));
    ReleaseDC(window, context);
}

} // namespace
