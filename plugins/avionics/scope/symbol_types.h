#pragma once

#include "plugins/avionics/scope/symbol.h"

#include <memory>

/// The symbol that the section's SymbolType names; null for an unknown type and for one that has no symbol.
std::unique_ptr<RadarElementClass> avnCreateRadarSymbol(const avnSymbolSource& source);
