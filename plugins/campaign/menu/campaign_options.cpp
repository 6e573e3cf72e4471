/*
 * Converts campaign levels between their enum values and the words kept in the options. Each
 * getter and setter only pairs a key with a table of words and leaves the work to readLevel or
 * writeLevel. The setters change the options object and do not call iniWrite, so writing the file
 * is up to the caller.
 */
#include "plugins/campaign/menu/campaign_options.h"

#include "core/ini/ini_file.h"

#include <algorithm>

namespace {

using Words = std::array<const wchar_t*, kCampaignLevelCount>;

constexpr wchar_t kDifficultyKey[] = L"Difficulty";
constexpr wchar_t kLengthKey[] = L"Length";

// A word's place in its table is the enum's value, so the order here must follow the enums.
constexpr Words kDifficultyWords{L"EASY", L"NORMAL", L"HARD"};
constexpr Words kLengthWords{L"SHORT", L"NORMAL", L"LONG"};
constexpr Words kSupplyWords{L"LIMITED", L"NORMAL", L"UNLIMITED"};

template <typename Level>
Level readLevel(iniFileClass& options, const wchar_t* key, const Words& words)
{
    const IniText stored = options.iniGetString(kCampaignSection, key);
    // Compares the texts, not the pointers. "HARD" is found at place 2 and gives level 2; "hard"
    // is not found and gives 0.
    const auto word = std::ranges::find(words, stored.view(), strView);
    return static_cast<Level>(word == words.end() ? 0 : word - words.begin());
}

template <typename Level>
void writeLevel(iniFileClass& options, const wchar_t* key, const Words& words, Level level)
{
    // Without the clamp a stray level would index outside the table: 7 picks the word at 2, and -1
    // the one at 0.
    options.iniSetString(kCampaignSection, key, words[std::clamp(static_cast<int>(level), 0, kCampaignLevelCount - 1)]);
}

} // namespace

CampaignDifficulty mnuGetCampaignDifficulty(iniFileClass& options)
{
    return readLevel<CampaignDifficulty>(options, kDifficultyKey, kDifficultyWords);
}

CampaignLength mnuGetCampaignLength(iniFileClass& options)
{
    return readLevel<CampaignLength>(options, kLengthKey, kLengthWords);
}

// The caller names the key, so different supply settings can share one table of words.
CampaignSupply mnuGetCampaignSupply(iniFileClass& options, const wchar_t* key)
{
    return readLevel<CampaignSupply>(options, key, kSupplyWords);
}

void mnuSetCampaignDifficulty(iniFileClass& options, CampaignDifficulty difficulty)
{
    writeLevel(options, kDifficultyKey, kDifficultyWords, difficulty);
}

void mnuSetCampaignLength(iniFileClass& options, CampaignLength length)
{
    writeLevel(options, kLengthKey, kLengthWords, length);
}

void mnuSetCampaignSupply(iniFileClass& options, const wchar_t* key, CampaignSupply supply)
{
    writeLevel(options, key, kSupplyWords, supply);
}
