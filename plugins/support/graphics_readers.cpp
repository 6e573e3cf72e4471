/*
 * Turns INI sections into the records that describe materials, texture stages, fonts and vertices.
 * Small tables drive most of it: a name's place in a table becomes an enumeration value, and a row
 * of key names becomes a set of flags. The record readers first reset their target and then fill
 * it key by key, except for vertices, which are updated in place. Colours and texture coordinates
 * go through IniFields and come back empty when fields are missing, which leaves the choice of a
 * default to the caller.
 */
#include "plugins/support/graphics_readers.h"

#include "core/services/debug_output.h"
#include "plugins/support/ini_fields.h"
#include "plugins/support/ini_values.h"

namespace {

// Each in the order of its enumeration's values.
constexpr const wchar_t* kBlendOpNames[] = {
    L"ZERO",
    L"ONE",
    L"ADD",
    L"MODULATE",
    L"MODULATE_AND_ADD_SRC",
    L"MODULATE_AND_ADD_DST",
    L"MODULATE_MUL_2",
    L"MODULATE_INV_SRC",
    L"MODULATE_INV_DST",
    L"BLEND_SRC_ALPHA",
    L"BLEND_DST_ALPHA",
    L"BLEND_INV_SRC_ALPHA",
    L"BLEND_INV_DST_ALPHA",
    L"BLEND_SRC_ALPHA_ADD_DST",
    L"BLEND_INV_SRC_ALPHA_ADD_SRC",
};
constexpr const wchar_t* kStageOpNames[] = {
    L"NO_OP",
    L"TEXTURE",
    L"DIFFUSE",
    L"SPECULAR",
    L"TEXTURE_ADD_CURRENT",
    L"TEXTURE_ADD_DIFFUSE",
    L"TEXTURE_ADD_SPECULAR",
    L"TEXTURE_MODULATE_CURRENT",
    L"TEXTURE_MODULATE_DIFFUSE",
    L"TEXTURE_MODULATE_SPECULAR",
    L"TEXTURE_BLEND_TEXTURE_ALPHA",
    L"TEXTURE_BLEND_CURRENT_ALPHA",
    L"BUMPMAP",
    L"TRANSPARENCY",
};
constexpr const wchar_t* kCullModeNames[] = {L"NO_CULL", L"COUNTERCLOCKWISE", L"CLOCKWISE"};

// Ties a yes-or-no key to the flag it controls. `fallback` is the default handed to iniGetBool
// along with the key.
template <typename Flag>
struct FlagKey
{
    const wchar_t* name;
    Flag flag;
    bool fallback = false;
};

// These names follow a stage prefix such as "TextureStage[01].". Mipmapping is the one flag here
// that defaults to on.
constexpr FlagKey<StageFlag> kStageFlagKeys[] = {
    {L"FilterEnabled", StageFlag::FilterEnabled},
    {L"MipMap", StageFlag::MipMap, true},
    {L"TileU", StageFlag::TileU},
    {L"TileV", StageFlag::TileV},
    {L"MirrorU", StageFlag::MirrorU},
    {L"MirrorV", StageFlag::MirrorV},
    {L"ReflectionMapping", StageFlag::ReflectionMapping},
    {L"SpecularMapping", StageFlag::SpecularMapping},
    {L"NormalMapping", StageFlag::NormalMapping},
};
constexpr FlagKey<MaterialFlag> kMaterialStateKeys[] = {
    {L"DepthBufferCheck", MaterialFlag::DepthBufferCheck}, {L"DepthBufferWrite", MaterialFlag::DepthBufferWrite},
    {L"LightEnabled", MaterialFlag::LightEnabled},         {L"UseLightLevel", MaterialFlag::UseLightLevel},
    {L"SpecularEnabled", MaterialFlag::SpecularEnabled},   {L"FogEnabled", MaterialFlag::FogEnabled},
};
constexpr FlagKey<MaterialFlag> kMaterialPassKeys[] = {
    {L"PostProcessing", MaterialFlag::PostProcessing},
    {L"RenderToBrightness", MaterialFlag::RenderToBrightness},
};
constexpr FlagKey<FontFlag> kFontStyleKeys[] = {
    {L"TextBold", FontFlag::Bold},
    {L"TextItalic", FontFlag::Italic},
    {L"TextUnderline", FontFlag::Underline},
    {L"TextStrikeOut", FontFlag::StrikeOut},
};

// Indexed by the value of "PriorityLevel", so the order of the entries is their meaning.
constexpr std::array kPriorities{MaterialFlag::Priority0, MaterialFlag::Priority1, MaterialFlag::Priority2,
                                 MaterialFlag::Priority3};

// An effect's switch, the flag it sets, and the keys for its colour and size, which are read only
// once the switch is found on.
struct FontEffect
{
    const wchar_t* key;
    FontFlag flag;
    const wchar_t* colorKey;
    const wchar_t* sizeKey;
};

// A font has room for one; the first that is switched on wins.
constexpr FontEffect kFontEffects[] = {
    {L"TextShadow", FontFlag::Shadow, L"ShadowColor", L"ShadowOffset"},
    {L"TextOutline", FontFlag::Outline, L"OutlineColor", L"OutlineSize"},
};

// The position of the match is cast straight to the enumeration, so the enumeration has to count
// up from 0 without gaps, in step with the table. With the blend names, "add" matches the third
// entry and gives 2. Text that matches nothing gives 0, the same as the first name, so a caller
// can't tell a misspelling from that name.
template <typename Enumeration>
Enumeration byName(const wchar_t* text, std::span<const wchar_t* const> names)
{
    const auto found =
        std::ranges::find_if(names, [&](const wchar_t* name) { return strCompare(name, text, Case::Ignore); });
    return static_cast<Enumeration>(found == names.end() ? 0 : found - names.begin());
}

// `prefix` is put directly in front of each key name, so it must bring its own dot:
// "TextureStage[01]." and "TileU" make "TextureStage[01].TileU".
template <typename Flag, size_t Count>
FlagSet<Flag> readFlags(iniFileClass& ini, const wchar_t* section, const FlagKey<Flag> (&keys)[Count],
                        const wchar_t* prefix = L"")
{
    FlagSet<Flag> flags{};
    for (const auto& [name, flag, fallback] : keys)
        flags.set(flag, ini.iniGetBool(section, iniName(L"%s%s", prefix, name), fallback));
    return flags;
}

MaterialFlags readMaterialFlags(iniFileClass& ini, const wchar_t* section)
{
    MaterialFlags flags = readFlags(ini, section, kMaterialStateKeys);
    // A level outside the table is held to its ends: 7 gives Priority3 and -1 gives Priority0.
    // Without the clamp the index would run out of the array.
    flags.set(kPriorities[std::clamp<int>(ini.iniGetInt(section, L"PriorityLevel"), 0, kPriorities.size() - 1)]);
    flags.set(readFlags(ini, section, kMaterialPassKeys));
    return flags;
}

// `name` is the key prefix without its dot, while `number` serves the message only.
void readOneVertex(VertexData& vertex, int number, iniFileClass& ini, const wchar_t* section, const wchar_t* name)
{
    vertex.position = iniReadVector3(ini, section, iniName(L"%s.Position", name));
    vertex.normal = iniReadVector3(ini, section, iniName(L"%s.Normal", name));
    const int count = ini.iniGetInt(section, iniName(L"%s.NumCoordinates", name));
    // Position and normal are already written at this point; a bad count costs the vertex just its
    // texture coordinates. A count equal to kMaxTextureStages is still accepted.
    if (count < 0 || count > kMaxTextureStages) {
        dbgPrint(L"Vertex %d in %s has invalid texture coordinate count %d!", number, section, count);
        return;
    }
    for (int index = 0; index < count; ++index) {
        // Keys count from 1 and the array from 0, so "UV[1]" fills texCoords[0]. A coordinate that
        // can't be read leaves the old value in its slot and the loop goes on.
        if (const auto coordinate = iniReadTexCoord(ini, section, iniName(L"%s.UV[%d]", name, index + 1)))
            vertex.texCoords[index] = *coordinate;
    }
}

} // namespace

BlendOp iniReadBlendOp(iniFileClass& ini, const wchar_t* section, const wchar_t* key)
{
    return byName<BlendOp>(ini.iniGetString(section, key), kBlendOpNames);
}

StageOp iniReadStageOp(iniFileClass& ini, const wchar_t* section, const wchar_t* key)
{
    return byName<StageOp>(ini.iniGetString(section, key), kStageOpNames);
}

CullMode iniReadCullMode(iniFileClass& ini, const wchar_t* section, const wchar_t* key)
{
    return byName<CullMode>(ini.iniGetString(section, key), kCullModeNames);
}

TextAlign getHorizontalAlignment(const wchar_t* text)
{
    if (strCompare(text, L"CENTER", Case::Ignore))
        return TextAlign::HorizontalCenter;
    return strCompare(text, L"RIGHT", Case::Ignore) ? TextAlign::Right : TextAlign::Left;
}

TextAlign getVerticalAlignment(const wchar_t* text)
{
    if (strCompare(text, L"CENTER", Case::Ignore))
        return TextAlign::VerticalCenter;
    return strCompare(text, L"BOTTOM", Case::Ignore) ? TextAlign::Bottom : TextAlign::Top;
}

TextAlignment iniReadTextAlignment(iniFileClass& ini, const wchar_t* section)
{
    return {getHorizontalAlignment(ini.iniGetString(section, L"HorizontalAlignment")),
            getVerticalAlignment(ini.iniGetString(section, L"VerticalAlignment"))};
}

std::optional<ColorRGB> iniReadColorRGB(iniFileClass& ini, const wchar_t* section, const wchar_t* key)
{
    // Shares the parsing and the limits of the version with alpha, so a fourth field is accepted
    // here and dropped.
    if (const auto color = iniReadColorRGBA(ini, section, key))
        return ColorRGB{color->red, color->green, color->blue};
    return std::nullopt;
}

std::optional<ColorRGBA> iniReadColorRGBA(iniFileClass& ini, const wchar_t* section, const wchar_t* key)
{
    const IniFields fields{ini, section, key};
    // The count is the number of commas plus one, so a value without commas has one field, even
    // when it is empty.
    if (fields.count() < 3)
        return std::nullopt;
    // Holds a component to its range: "1.5,-2,0.5" gives 1, 0 and 0.5, with an alpha of 1.
    const auto component = [&](int index) { return std::clamp(fields.floatAt(index), 0.0f, 1.0f); };
    return ColorRGBA{component(0), component(1), component(2), fields.count() > 3 ? component(3) : 1};
}

std::optional<TexCoord> iniReadTexCoord(iniFileClass& ini, const wchar_t* section, const wchar_t* key)
{
    const IniFields fields{ini, section, key};
    if (fields.count() < 2)
        return std::nullopt;
    return TexCoord{fields.floatAt(0), fields.floatAt(1)};
}

void iniReadTextureStage(int index, TextureStageData& stage, iniFileClass& ini, const wchar_t* section)
{
    // Two digits, counted from 1: index 0 gives "TextureStage[01]." and index 9 gives
    // "TextureStage[10].".
    const IniText prefix = iniName(L"TextureStage[%02d].", index + 1);
    const auto key = [&](const wchar_t* name) { return iniName(L"%s%s", prefix.c_str(), name); };

    // Stages are compared byte for byte, so nothing may stay behind the name.
    stage = {};
    ini.iniGetString(section, key(L"TextureName"), L"", stage.textureName);
    // Only the name is known here; the handle is marked as absent explicitly instead of relying on
    // the cleared value.
    stage.texture = kNoTexture;
    stage.flags = readFlags(ini, section, kStageFlagKeys, prefix);
    stage.colorOp = iniReadStageOp(ini, section, key(L"StageColorOp"));
    stage.alphaOp = iniReadStageOp(ini, section, key(L"StageAlphaOp"));
}

bool iniReadMaterial(MaterialData& material, iniFileClass& ini, const wchar_t* section)
{
    material = {};
    // Done for the whole material before the section is looked up, so that a blank material, and
    // the stages beyond `stageCount`, also carry the markers for "no handle" and "no texture".
    std::ranges::fill(material.graphicsHandles, kNoGraphicsHandle);
    for (TextureStageData& stage : material.stages)
        stage.texture = kNoTexture;
    if (!ini.iniHasSection(section)) {
        dbgPrint(L"Unable to find material section %s!", section);
        return false;
    }

    ini.iniGetString(section, L"EffectShaderName", L"", material.effectShaderName);
    material.flags = readMaterialFlags(ini, section);
    material.ambientColor = iniReadColorRGB(ini, section, L"AmbientColor").value_or(ColorRGB{});
    material.diffuseColor = iniReadColorRGB(ini, section, L"DiffuseColor").value_or(ColorRGB{});
    material.specularColor = iniReadColorRGB(ini, section, L"SpecularColor").value_or(ColorRGB{});
    material.specularLevel = ini.iniGetFloat(section, L"SpecularLevel", 1);
    material.specularPower = ini.iniGetFloat(section, L"SpecularPower");
    material.transparency = ini.iniGetFloat(section, L"Transparency");
    material.reflectivity = ini.iniGetFloat(section, L"Reflectivity");
    // The fraction is cut off, not rounded: 2.9 becomes 2.
    material.zBufferOffset = truncateTo<int16_t>(ini.iniGetFloat(section, L"ZBufferOffset"));
    material.cullMode = iniReadCullMode(ini, section, L"CullMode");
    material.blendOp = iniReadBlendOp(ini, section, L"BlendOp");
    material.bumpAmount = ini.iniGetFloat(section, L"BumpAmount");

    // The clamp comes before the narrowing to 16 bits and also bounds the loop below, so a large
    // number in the file can't lead past the last stage.
    material.stageCount =
        static_cast<int16_t>(std::clamp(ini.iniGetInt(section, L"NumTextureStages"), 0, kMaxTextureStages));
    for (int index = 0; index < material.stageCount; ++index)
        iniReadTextureStage(index, material.stages[index], ini, section);
    return true;
}

bool iniReadFont(FontData& font, iniFileClass& ini, const wchar_t* section)
{
    font = {};
    ini.iniGetString(section, L"TextFontName", L"", font.name);
    font.size = ini.iniGetInt(section, L"TextSize");
    // A missing or unusable size ends the reading here, before styles and effects.
    if (font.size <= 0)
        return false;

    font.flags = readFlags(ini, section, kFontStyleKeys);
    // With both "TextShadow" and "TextOutline" on, only the shadow's flag, colour and size are
    // stored. The size defaults to 1 when its key is absent.
    for (const FontEffect& effect : kFontEffects) {
        if (ini.iniGetBool(section, effect.key)) {
            font.flags.set(effect.flag);
            font.effectColor = iniReadColorRGB(ini, section, effect.colorKey).value_or(ColorRGB{});
            font.effectSize = ini.iniGetInt(section, effect.sizeKey, 1);
            break;
        }
    }
    return true;
}

// `pattern` is a format string and needs one integer placeholder. With "Vertex[%d]", the second
// vertex reads "Vertex[2].Position", "Vertex[2].UV[1]" and so on. The span decides how many
// vertices are read, not the section.
bool iniReadVertex(std::span<VertexData> vertices, iniFileClass& ini, const wchar_t* section, const wchar_t* pattern)
{
    if (!ini.iniHasSection(section))
        return false;
    for (int number = 1; VertexData & vertex : vertices) {
        readOneVertex(vertex, number, ini, section, iniName(pattern, number));
        ++number;
    }
    // Reports that the section was there. A vertex whose coordinate count was refused does not
    // change the result.
    return true;
}
