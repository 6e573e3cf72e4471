#include "plugins/avionics/draw/canvas.h"
#include "plugins/avionics/draw/texture.h"
#include "tests/plugins/avionics/avionics_test.h"
#include "tests/support/ini_text.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr ColorRGBA kWhite{1, 1, 1, 1};
constexpr ColorRGBA kFaintRed{1, 0, 0, 0.5f};

std::vector<Vector2> cornersOf(const standin::DrawnQuad& quad)
{
    std::vector<Vector2> corners;
    for (const gfxQuadVertex& vertex : quad.corners)
        corners.push_back({vertex.x, vertex.y});
    return corners;
}

class AvionicsCanvas : public EngineTest
{
protected:
    // The members are made before this body runs, so the canvas is constructed on an engine whose
    // `graphics` is not assigned yet.
    AvionicsCanvas()
    {
        m_Engine.graphics = intAcquire<gfxIGraphicsEngineClass>();
        m_Canvas.avnReadRadarFont(nullptr);
        m_Canvas.avnBeginDisplayRender();
    }

    avnEngine m_Engine;
    avnCanvas m_Canvas{m_Engine};
    avnTexture m_Image = avnTexture::load(m_Graphics, L"image.tga");
};

TEST_F(AvionicsCanvas, QuadsRunFromTopLeftAndTurnClockwise)
{
    m_Canvas.avnDrawTexturedQuad(m_Image.handle(), {0.5f, -0.25f}, {0.2f, 0.1f});
    m_Canvas.avnDrawRotatedQuad(m_Image.handle(), {0.5f, -0.25f}, {0.2f, 0.1f}, radians(90));

    ASSERT_EQ(m_Graphics.quads.size(), 2u);
    // In a vertex the height comes third, after a 1. This is the top right corner: 0.5 + 0.2 and
    // -0.25 + 0.1.
    EXPECT_THAT(m_Graphics.quads[0].corners[1],
                FieldsAre(testing::FloatEq(0.7f), 1, testing::FloatEq(-0.15f), kWhite, 1, 0));
    EXPECT_THAT(cornersOf(m_Graphics.quads[0]), ElementsAre(PointNear(0.3f, -0.15f), PointNear(0.7f, -0.15f),
                                                            PointNear(0.3f, -0.35f), PointNear(0.7f, -0.35f)));
    // A quarter turn clockwise takes the offset (x, y) to (y, -x). The top left corner, at (-0.2,
    // 0.1) from the centre, goes to (0.1, 0.2), which is (0.6, -0.05) on the display.
    EXPECT_THAT(cornersOf(m_Graphics.quads[1]), ElementsAre(PointNear(0.6f, -0.05f), PointNear(0.6f, -0.45f),
                                                            PointNear(0.4f, -0.05f), PointNear(0.4f, -0.45f)));
}

TEST_F(AvionicsCanvas, AQuadNeedsItsCentreOnTheDisplayAndATexture)
{
    const auto drawEachKind = [&](int texture, Vector2 centre) {
        m_Graphics.forget();
        m_Canvas.avnDrawTexturedQuad(texture, centre, {1, 1});
        m_Canvas.avnDrawRotatedQuad(texture, centre, {1, 1}, 1);
        m_Canvas.avnDrawMaterialQuad(nullptr, centre, {1, 1});
        m_Canvas.avnDrawMaterialQuadAlpha(nullptr, centre, {1, 1}, 0.25f);
        return m_Graphics.quads.size();
    };
    // The edge still counts as on the display.
    EXPECT_EQ(drawEachKind(m_Image.handle(), {1, -1}), 4u);
    EXPECT_EQ(drawEachKind(m_Image.handle(), {1.0001f, 0}), 0u);
    // Comparisons with NaN are false, so a check that asks whether the centre is outside would let
    // this one through.
    EXPECT_EQ(drawEachKind(m_Image.handle(), {0, NAN}), 0u);
    // Without a texture the first two kinds draw nothing, while the material kinds do without even
    // a material. The second quad left is therefore the one with its own alpha.
    ASSERT_EQ(drawEachKind(kNoTexture, {0, 0}), 2u);
    EXPECT_EQ(m_Graphics.quads[1].color(), (ColorRGBA{1, 1, 1, 0.25f}));
    EXPECT_EQ(m_Graphics.quads[1].blend, standin::Blend::Alpha);
}

TEST_F(AvionicsCanvas, AWideLineIsAQuadWhoseColourTintsNothingAfterIt)
{
    m_Canvas.avnDrawLine({0, 0}, {0, 0.5f}, kFaintRed, 0.02f);
    m_Canvas.avnDrawTexturedQuad(m_Image.handle(), {0, 0}, {1, 1});
    // A width of 0 gives a true line instead of a quad. Its start lies off the display and is kept
    // as it is.
    m_Canvas.avnDrawLine({-2, 0}, {0, 0.5f}, kWhite, 0);

    ASSERT_EQ(m_Graphics.quads.size(), 2u);
    // The width of 0.02 is split into 0.01 on each side, and the quad's top edge is the line's far
    // end.
    EXPECT_THAT(cornersOf(m_Graphics.quads[0]), ElementsAre(PointNear(-0.01f, 0.5f), PointNear(0.01f, 0.5f),
                                                            PointNear(-0.01f, 0), PointNear(0.01f, 0)));
    EXPECT_EQ(m_Graphics.quads[0].color(), kFaintRed);
    EXPECT_EQ(m_Graphics.quads[0].blend, standin::Blend::Alpha);
    EXPECT_EQ(m_Graphics.quads[1].color(), kWhite);

    ASSERT_EQ(m_Graphics.lines.size(), 1u);
    EXPECT_THAT(m_Graphics.lines[0].from, FieldsAre(-2, 1, 0, kWhite));
    EXPECT_THAT(m_Graphics.lines[0].to, FieldsAre(0, 1, 0.5f, kWhite));
    EXPECT_EQ(m_Graphics.lines[0].blend, standin::Blend::Opaque);
}

TEST_F(AvionicsCanvas, TextsUseTheRadarFontAndTheViewportsFarEdges)
{
    iniFileClass ini = iniFrom("[RadarFont]\nTextSize=10\nTextBold=TRUE\nColor=0,1,0");
    // Ends the rendering that the constructor began, so that the font is read outside of one.
    m_Canvas.avnEndDisplayRender();
    m_Canvas.avnReadRadarFont(&ini);
    ASSERT_EQ(m_Graphics.fonts.size(), 1u);
    EXPECT_EQ(m_Graphics.fonts[0].size, 16);
    // The file asks only for bold; the other flag is the canvas's own addition.
    EXPECT_EQ(m_Graphics.fonts[0].flags, (FontFlags{FontFlag::Bold, FontFlag::Display}));

    m_Canvas.avnBeginDisplayRender();
    m_Canvas.viewport() = {10, 10, 127, 63};
    m_Canvas.avnSelectFont();
    m_Canvas.avnDrawText({-1, 1}, L"first", TextAlign::Right);
    m_Canvas.avnSelectFont(7, &kFaintRed);
    m_Canvas.avnDrawText({1, -0.5f}, L"second", {});

    ASSERT_EQ(m_Graphics.texts.size(), 2u);
    const auto summary = [](const standin::DrawnText& text) {
        return std::tuple{text.x, text.y, text.font, text.textColor, text.alignment};
    };
    EXPECT_THAT(summary(m_Graphics.texts[0]), FieldsAre(0, 0, 0, ColorRGBA{0, 1, 0, 1}, TextAlign::Right));
    // Positions are scaled from 0 to the viewport's far edge, and its near edge of 10 does not
    // shift them. The height is (1 + 0.5) / 2 * 63 = 47.25, cut to 47.
    EXPECT_THAT(summary(m_Graphics.texts[1]), FieldsAre(127, 47, 7, kFaintRed, TextAlignment{}));
}

TEST_F(AvionicsCanvas, DrawsThroughItsOwnCameraAndGivesTheScreenBack)
{
    const standin::RenderTarget& target = m_Graphics.renderTargets.front();
    EXPECT_EQ(m_Graphics.gfxGetRenderTarget(), &target);
    // At a distance of 1 this angle shows just -1 to 1, as the tangent of 45 degrees is 1.
    EXPECT_EQ(target.description.fieldOfView, 90);
    EXPECT_NE(target.description.extra, nullptr);

    // This is the second begin in a row, after the constructor's. The single end below must still
    // bring the screen back, so begins are not counted.
    m_Canvas.avnBeginDisplayRender();
    m_Canvas.selectTexture(m_Image.handle(), 64, 32);
    // Far edges are inclusive: 64 by 32 pixels end at 63 and 31.
    EXPECT_EQ(target.description.viewport, (gfxViewport{0, 0, 63, 31}));
    m_Canvas.avnEndDisplayRender();
    EXPECT_EQ(m_Graphics.gfxGetRenderTarget(), &m_Graphics.screen);
    EXPECT_EQ(m_Graphics.state().renderTexture, kRenderToScreen);
}

} // namespace
