#include "plugins/support/graphics_readers.h"
#include "tests/support/core_test.h"
#include "tests/support/ini_text.h"

namespace {

using testing::ElementsAre;
using GraphicsReaders = CoreTest;

TEST_F(GraphicsReaders, ColoursAreHeldToTheirRange)
{
    iniFileClass ini = iniFrom("[S]\nthree=1.5,-2,0.25\nfour=0,0,1,0.5\ntwo=1,1");
    EXPECT_EQ(iniReadColorRGB(ini, L"S", L"three"), (ColorRGB{1, 0, 0.25}));
    EXPECT_EQ(iniReadColorRGBA(ini, L"S", L"three"), (ColorRGBA{1, 0, 0.25, 1}));
    EXPECT_EQ(iniReadColorRGBA(ini, L"S", L"four"), (ColorRGBA{0, 0, 1, 0.5}));
    EXPECT_EQ(iniReadColorRGB(ini, L"S", L"two"), std::nullopt);
}

TEST_F(GraphicsReaders, AnAlignmentHasOneBitOfEachGroup)
{
    iniFileClass ini = iniFrom("[A]\nHorizontalAlignment=right\nVerticalAlignment=center\n"
                               "[B]\nHorizontalAlignment=CENTER\nVerticalAlignment=Bottom\n"
                               "[C]\nHorizontalAlignment=BOTTOM");
    EXPECT_EQ(iniReadTextAlignment(ini, L"A").bits, 0x14u);
    EXPECT_EQ(iniReadTextAlignment(ini, L"B").bits, 0x41u);
    EXPECT_EQ(iniReadTextAlignment(ini, L"C").bits, 0x22u);
}

TEST_F(GraphicsReaders, ReadsAWholeMaterial)
{
    iniFileClass ini = iniFrom(R"([M]
        EffectShaderName=glass.fx
        DepthBufferCheck=TRUE
        UseLightLevel=1
        FogEnabled=TRUE
        PriorityLevel=5
        RenderToBrightness=TRUE
        AmbientColor=0.25,0.5,1
        DiffuseColor=1,1
        SpecularColor=1,0,0
        SpecularPower=2
        Reflectivity=3
        Transparency=4
        BumpAmount=5
        ZBufferOffset=-2.9
        CullMode=clockwise
        BlendOp=Blend_Inv_Src_Alpha_Add_Src
        NumTextureStages=2
        TextureStage[01].TextureName=skin.bmp
        TextureStage[01].StageColorOp=TRANSPARENCY
        TextureStage[01].StageAlphaOp=TEXTURE_
        TextureStage[02].MipMap=FALSE
        TextureStage[02].TileV=TRUE
        TextureStage[02].NormalMapping=TRUE
        TextureStage[02].StageAlphaOp=TEXTURE_MODULATE_CURRENT
        TextureStage[03].TextureName=unused.bmp)");
    MaterialData m;
    ASSERT_TRUE(iniReadMaterial(m, ini, L"M"));
    EXPECT_STREQ(m.effectShaderName, L"glass.fx");
    EXPECT_EQ(m.flags.bits, 0x940098u);
    EXPECT_THAT((std::array{m.ambientColor, m.diffuseColor, m.specularColor}),
                ElementsAre(ColorRGB{0.25, 0.5, 1}, ColorRGB{}, ColorRGB{1, 0, 0}));
    EXPECT_THAT((std::array{m.specularLevel, m.specularPower, m.reflectivity, m.transparency, m.bumpAmount}),
                ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(m.zBufferOffset, -2);
    EXPECT_EQ(m.cullMode, CullMode::Clockwise);
    EXPECT_EQ(m.blendOp, BlendOp::BlendInvSrcAlphaAddSrc);
    EXPECT_EQ(m.stageCount, 2);

    const auto fields = [&](int index) {
        const auto& [name, texture, flags, colorOp, alphaOp] = m.stages[index];
        return std::tuple{std::wstring{name}, texture, flags.bits, colorOp, alphaOp};
    };
    using testing::FieldsAre;
    EXPECT_THAT(fields(0), FieldsAre(L"skin.bmp", -1, 0x2u, StageOp::Transparency, StageOp::NoOp));
    EXPECT_THAT(fields(1), FieldsAre(L"", -1, 0x40008u, StageOp::NoOp, StageOp::TextureModulateCurrent));
    EXPECT_THAT(fields(2), FieldsAre(L"", -1, 0u, StageOp::NoOp, StageOp::NoOp));

    EXPECT_FALSE(iniReadMaterial(m, ini, L"Missing"));
    EXPECT_EQ(m.stageCount, 0);
    EXPECT_THAT(m.graphicsHandles, ElementsAre(-1, -1));
}

TEST_F(GraphicsReaders, WildMaterialNumbersAreHeldToTheirRange)
{
    iniFileClass ini = iniFrom("[M]\nPriorityLevel=-3\nNumTextureStages=12\nZBufferOffset=1e9");
    MaterialData material;
    ASSERT_TRUE(iniReadMaterial(material, ini, L"M"));
    EXPECT_EQ(material.flags.bits, 0x10000u);
    EXPECT_EQ(material.stageCount, 8);
    EXPECT_EQ(material.zBufferOffset, 32767);
}

TEST_F(GraphicsReaders, AFontHasAShadowOrElseAnOutline)
{
    const std::string effects = "ShadowColor=1,0,0\nOutlineColor=0,1,0\nOutlineSize=3\nTextOutline=TRUE\n";
    iniFileClass ini = iniFrom("[Both]\nTextSize=12\nTextBold=1\nTextStrikeOut=1\nTextShadow=TRUE\n" + effects +
                               "[Outline]\nTextSize=9\nTextItalic=1\nTextUnderline=1\n" + effects +
                               "[NoSize]\nTextFontName=Sans\nTextBold=1\n" + effects);
    FontData font;
    const auto read = [&](const wchar_t* section) {
        const bool result = iniReadFont(font, ini, section);
        return std::tuple{result, font.size, font.flags.bits, font.effectColor, font.effectSize};
    };
    using testing::FieldsAre;
    EXPECT_THAT(read(L"Both"), FieldsAre(true, 12, 0x142u, ColorRGB{1, 0, 0}, 1));
    EXPECT_THAT(read(L"Outline"), FieldsAre(true, 9, 0x230u, ColorRGB{0, 1, 0}, 3));
    EXPECT_THAT(read(L"NoSize"), FieldsAre(false, 0, 0u, ColorRGB{}, 0));
    EXPECT_STREQ(font.name, L"Sans");
}

TEST_F(GraphicsReaders, VerticesKeepTheCoordinatesThatAreNotGiven)
{
    iniFileClass ini = iniFrom(R"([Mesh]
        V1.Position=1,2,3
        V1.Normal=0,1
        V1.NumCoordinates=2
        V1.UV[1]=0.5
        V1.UV[2]=0.25,0.75
        V1.UV[3]=1,1
        V2.NumCoordinates=9
        V2.UV[1]=1,1)");
    constexpr TexCoord kOld{7, 7};
    std::vector vertices(2, VertexData{{7, 7, 7}, {}, {kOld, kOld, kOld}});
    EXPECT_FALSE(iniReadVertex(vertices, ini, L"Missing", L"V%d"));
    EXPECT_EQ(vertices[0].position.x, 7);

    EXPECT_TRUE(iniReadVertex(vertices, ini, L"Mesh", L"V%d"));
    EXPECT_EQ(vertices[0].position, (Vector3{1, 2, 3}));
    EXPECT_EQ(vertices[0].normal, (Vector3{0, 1, 0}));
    EXPECT_THAT(std::vector(vertices[0].texCoords, vertices[0].texCoords + 3),
                ElementsAre(kOld, TexCoord{0.25, 0.75}, kOld));
    EXPECT_EQ(vertices[1].position, Vector3{});
    EXPECT_EQ(vertices[1].texCoords[0], kOld);
}

} // namespace
