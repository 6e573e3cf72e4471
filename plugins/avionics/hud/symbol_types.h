#pragma once

#include "plugins/avionics/hud/elements.h"

#include <memory>

/// The index of the type that the section's SymbolType names.
std::optional<int> avnParseHUDSymbolType(const avnSection& section);

/// `type` comes from `avnParseHUDSymbolType`. Null for a type that has no symbol.
std::unique_ptr<avnHUDElementClass> avnCreateHUDSymbol(const avnHUDSection& section, int type);
