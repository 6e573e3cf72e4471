#pragma once

#include "standin/graphics/picture.h"

#include <optional>

namespace standin {

// Through the system's codec, on the disk alone.

std::optional<Picture> readPng(const wchar_t* path);
[[nodiscard]] bool writePng(const wchar_t* path, Picture picture);

} // namespace standin
