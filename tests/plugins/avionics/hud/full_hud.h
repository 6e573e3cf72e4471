#pragma once

#include "tests/plugins/avionics/data_file.h"

/// Adds a HUD and a VDI that both show every type of symbol in every mode, with every key that those read.
void addFullHUD(DataFile& data);
