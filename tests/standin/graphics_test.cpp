#include "core/ini/ini_file.h"
#include "standin/graphics/recording_graphics.h"
#include "tests/support/core_test.h"

using namespace standin;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class StandinGraphics : public CoreTest
{
protected:
    int load(const wchar_t* name)
    {
        return m_Graphics.gfxLoadTexture(name, TextureAlpha::Transparent, TextureFilter::Smooth,
                                         TextureSearch::Standard);
    }

    RecordingGraphics m_Graphics;
};

TEST_F(StandinGraphics, TheBooksShowWhatIsHeldAndWhatWasReleasedTwice)
{
    m_Graphics.missingTextures = {L"missing.tga"};
    EXPECT_EQ(load(L"Missing.TGA"), kNoTexture);
    load(L"kept.tga");
    const int twice = load(L"twice.tga");
    m_Graphics.gfxCreateRenderTexture(16, 16);
    m_Graphics.gfxReleaseTexture(twice);
    m_Graphics.gfxReleaseTexture(twice);

    EXPECT_THAT(m_Graphics.heldTextures(), ElementsAre(L"kept.tga", L"#2"));
    EXPECT_THAT(m_Graphics.misuses, ElementsAre(HasSubstr(L"twice.tga")));
}

TEST_F(StandinGraphics, AQuadIsKeptWithTheStateItWasDrawnIn)
{
    const int scope = m_Graphics.gfxCreateRenderTexture(128, 128);
    gfxIRenderTargetClass* target = m_Graphics.gfxCreateRenderTarget();
    target->gfxGetDescription()->viewport = {10, 20, 109, 69};
    m_Graphics.gfxSetRenderTarget(target);
    m_Graphics.gfxSetRenderTexture(scope);
    m_Graphics.gfxBegin2D();
    target->gfxGetDescription()->viewport = {};

    // Turned a quarter clockwise, so that its top-left corner is at the top right.
    const gfxQuadVertex corners[] = {
        {1, 1, 1, {}, 0, 0}, {1, 1, 0, {}, 1, 0}, {0.5f, 1, 1, {}, 0, 1}, {0.5f, 1, 0, {}, 1, 1}};
    m_Graphics.gfxSetTexture(load(L"caret.tga"));
    m_Graphics.gfxSetQuadVertices(1, corners);
    m_Graphics.gfxDrawPrimitives();

    const DrawnQuad quad = m_Graphics.quadsWith(L"caret.tga").at(0);
    EXPECT_EQ(quad.renderTexture, scope);
    EXPECT_EQ(quad.blend, Blend::Alpha);
    EXPECT_EQ(quad.centre(), (Vector2{0.75f, 0.5f}));
    EXPECT_EQ(quad.size(), (Vector2{1, 0.5f}));
    EXPECT_NEAR(quad.angle(), 1.5708, 1e-4);
    EXPECT_EQ(quad.pixelOf(quad.corners[0]), (Vector2{110, 20}));
}

TEST_F(StandinGraphics, AMaterialBringsItsBlendAndATextureThatStaysTheEngines)
{
    writeFile(L"Filter.ini", "[Filter]\nBlendOp=MODULATE\nNumTextureStages=1\nTextureStage[01].TextureName=tint.tga\n");
    iniFileClass file{L"Filter.ini"};
    MaterialData material;
    EXPECT_FALSE(m_Graphics.gfxReadMaterial(&material, &file, L"Missing"));
    ASSERT_TRUE(m_Graphics.gfxReadMaterial(&material, &file, L"Filter"));
    m_Graphics.gfxSetMaterial(&material);

    EXPECT_EQ(m_Graphics.state().blend, Blend::Multiply);
    EXPECT_EQ(m_Graphics.textureName(m_Graphics.state().texture), L"tint.tga");
    EXPECT_THAT(m_Graphics.heldTextures(), testing::IsEmpty());
}

} // namespace
