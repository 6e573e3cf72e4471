#pragma once

#include "engine/campaign_engine.h"

// The levels in the options file's section [Campaign], which are stored as words. A word must match with case, and one
// that is missing or unknown reads as the lowest level. A level that is out of range is written as the nearest one.

inline constexpr wchar_t kCampaignSection[] = L"Campaign";
inline constexpr int kCampaignLevelCount = 3;

CampaignDifficulty mnuGetCampaignDifficulty(iniFileClass& options);
CampaignLength mnuGetCampaignLength(iniFileClass& options);
CampaignSupply mnuGetCampaignSupply(iniFileClass& options, const wchar_t* key);

void mnuSetCampaignDifficulty(iniFileClass& options, CampaignDifficulty difficulty);
void mnuSetCampaignLength(iniFileClass& options, CampaignLength length);
void mnuSetCampaignSupply(iniFileClass& options, const wchar_t* key, CampaignSupply supply);
