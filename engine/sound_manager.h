#pragma once

class iniFileClass;

inline constexpr int kNoSound = -1;
inline constexpr int kNoSoundChannel = -1;

class sndISoundManagerClass
{
public:
    static constexpr const wchar_t* kCode = L"SND";

    virtual void sndSetDirectory(const wchar_t* folder) = 0;

    /// 0 to 100.
    virtual void sndSetSoundVolume(int volume) = 0;

    /// 0 to 100: the music in the menu phase, the speech in flight.
    virtual void sndSetSecondVolume(int volume) = 0;

    /// Writes the sound's id, or `kNoSound`. `ini` may describe the sound; it is not kept. The engine owns its sounds.
    virtual void sndLoadSound(int* sound, const wchar_t* name, iniFileClass* ini, int options = 0) = 0;

    /// Starts the sound and writes its channel; when `channel` already plays it, it just goes on.
    virtual void sndPlaySound(int* channel, int sound, int options = 0, int priority = 0, int delay = 0) = 0;

    /// Leaves `kNoSoundChannel` in `channel`.
    virtual void sndStopSound(int* channel) = 0;

protected:
    ~sndISoundManagerClass() = default;
};
