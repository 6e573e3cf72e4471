/*
 * Checks how the binary readers turn raw file bytes into records, and when two materials count as
 * equal. The reading tests write a file with known contents and read it through one handle, so
 * each call continues where the last one stopped.
 */
#include "core/files/managed_file.h"
#include "plugins/support/binary_records.h"
#include "tests/support/core_test.h"

#include <numeric>

namespace {

using BinaryRecords = CoreTest;

TEST_F(BinaryRecords, AreReadOneAfterAnotherUntilTheFileEnds)
{
    // The 55 floats hold their own index. Two vertices of 22 floats follow the first 9, so the
    // last pair is 51 and 52. The 2 left over are too few for a colour, which makes the next read
    // fail.
    std::array<float, 3 + 4 + 2 + 2 * 22 + 2> numbers;
    std::iota(numbers.begin(), numbers.end(), 0.0f);
    writeFile("mesh", {reinterpret_cast<const char*>(numbers.data()), sizeof numbers});

    const ManagedFile file{L"mesh"};
    ColorRGB color;
    ColorRGBA translucent;
    TexCoord coordinate;
    VertexData vertices[2];
    ASSERT_TRUE(fileReadColorRGB(color, file.handle()) && fileReadColorRGBA(translucent, file.handle()) &&
                fileReadTexCoord(coordinate, file.handle()) && fileReadVertexList(vertices, file.handle()));
    EXPECT_EQ(color, (ColorRGB{0, 1, 2}));
    EXPECT_EQ(translucent, (ColorRGBA{3, 4, 5, 6}));
    EXPECT_EQ(coordinate, (TexCoord{7, 8}));
    EXPECT_EQ(vertices[1].texCoords[7], (TexCoord{51, 52}));
    EXPECT_FALSE(fileReadColorRGB(color, file.handle()));
    EXPECT_FALSE(fileReadVertexList(vertices, file.handle()));
}

TEST_F(BinaryRecords, AMaterialIsSafeToUseWhateverItsFileHeld)
{
    std::string eightStages(4852, 'A');
    // The braces make a string of the two bytes 8 and 0, a little-endian 16-bit stage count of 8.
    // Parentheses would give eight zero bytes and shift the rest of the record.
    eightStages.replace(64, 2, std::string{8, 0});
    // In the second record the count reads as 0x4141, which is out of range and becomes 0. The
    // third is one byte short.
    writeFile("materials", eightStages + std::string(4852, 'A') + std::string(4851, '\xFF'));

    const ManagedFile file{L"materials"};
    for (const auto& [whole, stageCount] : {std::pair{true, 8}, {true, 0}, {false, 0}}) {
        MaterialData material;
        EXPECT_EQ(fileReadMaterial(material, file.handle()), whole);
        EXPECT_EQ(material.stageCount, stageCount);
        EXPECT_EQ(material.graphicsHandles[1], whole ? 0x41414141 : -1);
        // The file has no terminator, so 259 shows that the reader sets one in the last place,
        // even after a failed read.
        EXPECT_EQ(wcsnlen(material.effectShaderName, 260), 259u);
        for (const TextureStageData& stage : material.stages) {
            EXPECT_EQ(wcsnlen(stage.textureName, 260), 259u);
            EXPECT_EQ(stage.texture, kNoTexture);
        }
    }
}

TEST(Materials, AreTheSameByWhatIsDrawn)
{
    MaterialData original{};
    original.stageCount = 2;
    original.effectShaderName[0] = L'a';

    // With a stage count of 2, stages 0 and 1 matter and stage 2 does not. The shader name
    // compares without regard to case, and graphics handles are ignored.
    const std::pair<void (*)(MaterialData&), bool> changes[] = {
        {[](MaterialData& m) { m.effectShaderName[0] = L'A'; }, true},
        {[](MaterialData& m) { m.stages[2].textureName[0] = L'x'; }, true},
        {[](MaterialData& m) { m.graphicsHandles[0] = 5; }, true},
        {[](MaterialData& m) { m.effectShaderName[1] = L'b'; }, false},
        {[](MaterialData& m) { m.blendOp = BlendOp::Add; }, false},
        {[](MaterialData& m) { m.stages[0].texture = 5; }, false},
        {[](MaterialData& m) { m.stages[1].alphaOp = StageOp::Texture; }, false},
    };
    for (int row = 0; const auto& [change, same] : changes) {
        // A fresh copy for each row keeps the changes from adding up.
        MaterialData changed = original;
        change(changed);
        EXPECT_EQ(matIsSameMaterial(original, changed), same) << "row " << row;
        ++row;
    }
}

} // namespace
