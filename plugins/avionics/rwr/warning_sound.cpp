/*
 * Keeps one sound channel in step with the gravest request: each update consumes the request,
 * halts the channel when the level has changed, and plays the new level's tone if one was loaded.
 */
#include "plugins/avionics/rwr/warning_sound.h"

#include <utility>

avnWarningSound::avnWarningSound(sndISoundManagerClass& sounds, const avnSection& section) : m_Sounds{&sounds}
{
    const auto load = [&](avnThreatLevel level, const wchar_t* key) {
        if (const IniText name = section.text(key); !name.empty())
            sounds.sndLoadSound(&m_Tones[level], name, &section.ini());
    };
    load(avnThreatLevel::Track, L"TrackSound");
    load(avnThreatLevel::Lock, L"LockSound");
}

void avnWarningSound::update()
{
    const avnThreatLevel level = std::exchange(m_Requested, avnThreatLevel::Search);
    if (std::exchange(m_Playing, level) != level && m_Channel != kNoSoundChannel)
        m_Sounds->sndStopSound(&m_Channel);
    // A default-built object has neither tones nor a channel, so its null m_Sounds is not touched.
    if (m_Tones[level] != kNoSound)
        m_Sounds->sndPlaySound(&m_Channel, m_Tones[level]);
}

void avnWarningSound::stop()
{
    m_Requested = avnThreatLevel::Search;
    update();
}
