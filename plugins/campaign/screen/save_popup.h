#pragma once

#include "plugins/campaign/screen/held_engine.h"

/// Proposes a name that no saved campaign has, and has the engine save under the one that the player accepts, even when
/// that is taken. False when the player cancels.
bool mnuRunCampaignSavePopup(const HeldEngine& engine);
