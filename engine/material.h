#pragma once

#include "engine/color.h"
#include "engine/flag_set.h"
#include "engine/layout.h"

#include <cstdint>

/// The texture handle that names none. Drawing with it does nothing.
inline constexpr int kNoTexture = -1;

/// In `MaterialData::graphicsHandles`: the graphics engine has made nothing for the material yet.
inline constexpr int kNoGraphicsHandle = -1;

inline constexpr int kMaxTextureStages = 8;

enum class BlendOp : int16_t
{
    Zero = 0,
    One = 1,
    Add = 2,
    Modulate = 3,
    ModulateAndAddSrc = 4,
    ModulateAndAddDst = 5,
    ModulateMul2 = 6,
    ModulateInvSrc = 7,
    ModulateInvDst = 8,
    BlendSrcAlpha = 9,
    BlendDstAlpha = 10,
    BlendInvSrcAlpha = 11,
    BlendInvDstAlpha = 12,
    BlendSrcAlphaAddDst = 13,
    BlendInvSrcAlphaAddSrc = 14,
};

enum class StageOp : int16_t
{
    NoOp = 0,
    Texture = 1,
    Diffuse = 2,
    Specular = 3,
    TextureAddCurrent = 4,
    TextureAddDiffuse = 5,
    TextureAddSpecular = 6,
    TextureModulateCurrent = 7,
    TextureModulateDiffuse = 8,
    TextureModulateSpecular = 9,
    TextureBlendTextureAlpha = 10,
    TextureBlendCurrentAlpha = 11,
    BumpMap = 12,
    Transparency = 13,
};

enum class CullMode : int16_t
{
    NoCull = 0,
    CounterClockwise = 1,
    Clockwise = 2
};

enum class StageFlag : uint32_t
{
    FilterEnabled = 0x1,
    MipMap = 0x2,
    TileU = 0x4,
    TileV = 0x8,
    MirrorU = 0x10,
    MirrorV = 0x20,
    ReflectionMapping = 0x10000,
    SpecularMapping = 0x20000,
    NormalMapping = 0x40000,
};
using StageFlags = FlagSet<StageFlag>;

/// The texture wraps around in both directions.
inline constexpr StageFlags kStageWrap{StageFlag::TileU, StageFlag::TileV};

/// A material has one of the four priorities; `Priority3` includes the bit of `Priority2`.
enum class MaterialFlag : uint32_t
{
    LightEnabled = 0x1,
    SpecularEnabled = 0x2,
    FogEnabled = 0x8,
    DepthBufferCheck = 0x10,
    DepthBufferWrite = 0x20,
    UseLightLevel = 0x80,
    Priority0 = 0x10000,
    Priority1 = 0x20000,
    Priority2 = 0x40000,
    Priority3 = 0x140000,
    PostProcessing = 0x400000,
    RenderToBrightness = 0x800000,
    Dynamic = 0x80000000, ///< its owner changes the textures between draws
};
using MaterialFlags = FlagSet<MaterialFlag>;

/// What a cockpit screen's material is drawn with, so that the picture on it is lit like the panel around it.
inline constexpr MaterialFlags kCockpitScreenMaterial{MaterialFlag::LightEnabled, MaterialFlag::DepthBufferCheck,
                                                      MaterialFlag::DepthBufferWrite, MaterialFlag::Priority2};
static_assert(kCockpitScreenMaterial.bits == 0x40031);

struct TextureStageData
{
    wchar_t textureName[kRecordTextLength];
    int32_t texture; ///< handle or `kNoTexture`
    StageFlags flags;
    StageOp colorOp;
    StageOp alphaOp;
};
ENGINE_OFFSET(TextureStageData, texture, 520);
ENGINE_OFFSET(TextureStageData, flags, 524);
ENGINE_OFFSET(TextureStageData, colorOp, 528);
ENGINE_OFFSET(TextureStageData, alphaOp, 530);
static_assert(sizeof(TextureStageData) == 532);

/// Binary files hold a material in this very layout.
struct MaterialData
{
    MaterialFlags flags;
    ColorRGB ambientColor;
    ColorRGB diffuseColor;
    ColorRGB specularColor;
    float specularLevel;
    float specularPower;
    float reflectivity;
    float transparency;
    float bumpAmount;
    int16_t zBufferOffset;
    CullMode cullMode;
    int16_t stageCount; ///< the stages in use, 0 to `kMaxTextureStages`
    BlendOp blendOp;
    TextureStageData stages[kMaxTextureStages];
    int32_t graphicsHandles[2]; ///< the graphics engine's own, or `kNoGraphicsHandle`
    wchar_t effectShaderName[kRecordTextLength];
};
ENGINE_OFFSET(MaterialData, ambientColor, 4);
ENGINE_OFFSET(MaterialData, diffuseColor, 16);
ENGINE_OFFSET(MaterialData, specularColor, 28);
ENGINE_OFFSET(MaterialData, specularLevel, 40);
ENGINE_OFFSET(MaterialData, specularPower, 44);
ENGINE_OFFSET(MaterialData, reflectivity, 48);
ENGINE_OFFSET(MaterialData, transparency, 52);
ENGINE_OFFSET(MaterialData, bumpAmount, 56);
ENGINE_OFFSET(MaterialData, zBufferOffset, 60);
ENGINE_OFFSET(MaterialData, cullMode, 62);
ENGINE_OFFSET(MaterialData, stageCount, 64);
ENGINE_OFFSET(MaterialData, blendOp, 66);
ENGINE_OFFSET(MaterialData, stages, 68);
ENGINE_OFFSET(MaterialData, graphicsHandles, 4324);
ENGINE_OFFSET(MaterialData, effectShaderName, 4332);
static_assert(sizeof(MaterialData) == 4852);
