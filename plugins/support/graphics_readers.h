#pragma once

#include "engine/font.h"
#include "engine/material.h"
#include "engine/vertex.h"

#include <optional>
#include <span>

class iniFileClass;

// What the graphics engine takes, read from INI files.

// By name, without case. An unknown name gives the enumeration's first value.
BlendOp iniReadBlendOp(iniFileClass& ini, const wchar_t* section, const wchar_t* key);
StageOp iniReadStageOp(iniFileClass& ini, const wchar_t* section, const wchar_t* key);
CullMode iniReadCullMode(iniFileClass& ini, const wchar_t* section, const wchar_t* key);

/// "CENTER" or "RIGHT"; anything else is left.
TextAlign getHorizontalAlignment(const wchar_t* text);
/// "CENTER" or "BOTTOM"; anything else is top.
TextAlign getVerticalAlignment(const wchar_t* text);
/// From the keys "HorizontalAlignment" and "VerticalAlignment".
TextAlignment iniReadTextAlignment(iniFileClass& ini, const wchar_t* section);

/// "r,g,b", each held to 0..1. Nothing when the value has fewer fields.
std::optional<ColorRGB> iniReadColorRGB(iniFileClass& ini, const wchar_t* section, const wchar_t* key);
/// The same with a fourth field for alpha, which is 1 when it is left out.
std::optional<ColorRGBA> iniReadColorRGBA(iniFileClass& ini, const wchar_t* section, const wchar_t* key);
/// "u,v". Nothing without the comma.
std::optional<TexCoord> iniReadTexCoord(iniFileClass& ini, const wchar_t* section, const wchar_t* key);

/// The keys of the stage with `index` 0 begin with "TextureStage[01].".
void iniReadTextureStage(int index, TextureStageData& stage, iniFileClass& ini, const wchar_t* section);
/// False, and a blank material, when the section is missing.
bool iniReadMaterial(MaterialData& material, iniFileClass& ini, const wchar_t* section);
/// False when the size is 0 or less; the font then has its name and that size, and nothing else.
bool iniReadFont(FontData& font, iniFileClass& ini, const wchar_t* section);

/// The keys of a vertex begin with `pattern` formatted with its number from 1, and a dot. Texture coordinates that are
/// not given are left as they are. False, and nothing written, when the section is missing.
bool iniReadVertex(std::span<VertexData> vertices, iniFileClass& ini, const wchar_t* section, const wchar_t* pattern);
