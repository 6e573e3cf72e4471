/*
 * Reads colours, texture coordinates, vertices and materials from an open file handle and compares
 * materials. The readers pass their result through `reported`, which logs a failure and hands the
 * result back unchanged. Only the material reader repairs what it has read.
 */
#include "plugins/support/binary_records.h"

#include "core/services/debug_output.h"
#include "plugins/support/record_io.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr wchar_t kColorError[] = L"Error while reading color data!";

bool reported(bool read, const wchar_t* error)
{
    if (!read)
        dbgPrint(error);
    return read;
}

} // namespace

bool fileReadColorRGB(ColorRGB& color, int handle)
{
    return reported(fileReadRecord(color, handle), kColorError);
}

bool fileReadColorRGBA(ColorRGBA& color, int handle)
{
    return reported(fileReadRecord(color, handle), kColorError);
}

bool fileReadTexCoord(TexCoord& coordinate, int handle)
{
    return reported(fileReadRecord(coordinate, handle), L"Error while reading texture coordinates!");
}

bool fileReadVertexList(std::span<VertexData> vertices, int handle)
{
    return reported(fileReadRecords(vertices, handle), L"Error while reading vertex list!");
}

bool fileReadMaterial(MaterialData& material, int handle)
{
    // Cleared before reading, so that after a short read the remainder is not left over from an
    // earlier material.
    material = {};
    std::ranges::fill(material.graphicsHandles, kNoGraphicsHandle);
    const bool read = reported(fileReadRecord(material, handle), L"Error while reading material data!");

    // Checked even when the read failed. A count that is too large becomes 0 and is not cut down
    // to kMaxTextureStages.
    if (material.stageCount < 0 || material.stageCount > kMaxTextureStages) {
        dbgPrint(L"Error while rading material data, it has invalid element count %d!", material.stageCount);
        material.stageCount = 0;
    }
    strTerminate(material.effectShaderName);
    // Goes over the whole array and not just stageCount entries, so unused stages are valid too.
    for (TextureStageData& stage : material.stages) {
        strTerminate(stage.textureName);
        stage.texture = kNoTexture;
    }
    return read;
}

bool matIsSameMaterial(const MaterialData& first, const MaterialData& second)
{
    // The stages follow the settings without a gap.
    const size_t stages = std::clamp<int>(first.stageCount, 0, kMaxTextureStages);
    // Compares bytes, so 0.0 and -0.0 count as different. The clamped count keeps the comparison
    // inside the array: a count of -1 compares no stages at all.
    return std::memcmp(&first, &second, offsetof(MaterialData, stages) + stages * sizeof(TextureStageData)) == 0 &&
           strCompareN(first.effectShaderName, second.effectShaderName, kRecordTextLength, Case::Ignore);
}
