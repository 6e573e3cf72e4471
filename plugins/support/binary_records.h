#pragma once

#include "engine/material.h"
#include "engine/vertex.h"

#include <span>

// What the graphics engine takes, read from a handle of the file manager. False when the file ends too early; the
// record then holds as much as there was.

bool fileReadColorRGB(ColorRGB& color, int handle);
bool fileReadColorRGBA(ColorRGBA& color, int handle);
bool fileReadTexCoord(TexCoord& coordinate, int handle);
bool fileReadVertexList(std::span<VertexData> vertices, int handle);
/// Whatever the file holds, the names come out terminated, the stage count in range and the stages without textures.
bool fileReadMaterial(MaterialData& material, int handle);

/// Leaves out the stages that are not in use, the material's own handles and the case of the effect's name.
bool matIsSameMaterial(const MaterialData& first, const MaterialData& second);
