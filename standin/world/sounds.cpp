/*
 * Keeps a list of named sounds and tracks which are playing, without producing any audio. A
 * sound's index in the list serves as its handle and also as its channel, so playing it again
 * shares one channel.
 */
#include "standin/world/sounds.h"

#include "standin/journal.h"
#include "standin/names.h"

#include <utility>

namespace standin {

std::vector<std::wstring> SoundManager::playing() const
{
    std::vector<std::wstring> names;
    for (const Sound& sound : sounds) {
        if (sound.playing)
            names.push_back(sound.name);
    }
    return names;
}

void SoundManager::sndSetDirectory(const wchar_t* folder)
{
    journal(L"sndSetDirectory %s", folder);
}

void SoundManager::sndSetSoundVolume(int volume)
{
    journal(L"sndSetSoundVolume %d", volume);
}

void SoundManager::sndSetSecondVolume(int volume)
{
    journal(L"sndSetSecondVolume %d", volume);
}

void SoundManager::sndLoadSound(int* sound, const wchar_t* name, iniFileClass*, int)
{
    // An empty, missing or already loaded name adds nothing, so loading a name twice gives the
    // same index.
    if (!strIsEmpty(name) && indexOfName(missingSounds, name) < 0 && indexOfName(sounds, name, &Sound::name) < 0)
        shielded([&] { sounds.push_back({name}); });
    *sound = indexOfName(sounds, name, &Sound::name);
}

void SoundManager::sndPlaySound(int* channel, int sound, int, int, int)
{
    if (Sound* found = itemAt(sounds, sound)) {
        // Counts only the change from stopped to playing: the first call adds 1, a repeat while
        // playing adds 0.
        found->timesStarted += !std::exchange(found->playing, true);
        *channel = sound;
    }
}

void SoundManager::sndStopSound(int* channel)
{
    // The channel is reset even if it matches no sound.
    if (Sound* found = itemAt(sounds, std::exchange(*channel, kNoSoundChannel)))
        found->playing = false;
}

} // namespace standin
