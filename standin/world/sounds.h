#pragma once

#include "engine/sound_manager.h"

#include <string>
#include <vector>

namespace standin {

/// Plays nothing, and knows what would be heard.
class SoundManager : public sndISoundManagerClass
{
public:
    using Interface = sndISoundManagerClass;

    struct Sound
    {
        std::wstring name;
        bool playing = false;
        int timesStarted = 0;
    };

    /// A sound's index is its id, and the number of the one channel it plays on.
    std::vector<Sound> sounds;
    /// Every other name loads.
    std::vector<std::wstring> missingSounds;

    /// The names of the sounds that play now.
    std::vector<std::wstring> playing() const;

    void sndSetDirectory(const wchar_t* folder) override;
    void sndSetSoundVolume(int volume) override;
    void sndSetSecondVolume(int volume) override;
    void sndLoadSound(int* sound, const wchar_t* name, iniFileClass* ini, int options) override;
    void sndPlaySound(int* channel, int sound, int options, int priority, int delay) override;
    void sndStopSound(int* channel) override;
};

} // namespace standin
