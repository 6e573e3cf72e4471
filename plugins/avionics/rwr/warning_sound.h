#pragma once

#include "engine/sound_manager.h"
#include "plugins/avionics/rwr/settings.h"

/// The track tone and the lock tone, of which one plays at a time. A tone lasts only as long as it is requested anew
/// before each update.
class avnWarningSound
{
public:
    /// Stays silent.
    avnWarningSound() = default;
    avnWarningSound(sndISoundManagerClass& sounds, const avnSection& section);

    /// The gravest request counts. Searching has no tone.
    void request(avnThreatLevel level) { m_Requested = std::max(m_Requested, level); }
    void update();
    void stop();

private:
    sndISoundManagerClass* m_Sounds = nullptr;
    avnByThreatLevel<int> m_Tones{{kNoSound, kNoSound, kNoSound}};
    avnThreatLevel m_Requested = avnThreatLevel::Search;
    avnThreatLevel m_Playing = avnThreatLevel::Search;
    int m_Channel = kNoSoundChannel;
};
