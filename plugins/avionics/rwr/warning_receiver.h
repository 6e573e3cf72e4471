#pragma once

#include "engine/avionics.h"
#include "plugins/avionics/draw/canvas.h"
#include "plugins/avionics/rwr/artwork.h"
#include "plugins/avionics/rwr/lights.h"
#include "plugins/avionics/rwr/placement.h"
#include "plugins/avionics/rwr/warning_sound.h"

/// The radar warning receiver: it shows, lights and sounds the radars that have the own aircraft in their beam.
class avnRWRClass
{
public:
    avnRWRClass(const avnEngine& engine, avnCanvas& canvas) : m_Engine{engine}, m_Canvas{canvas} {}

    void avnLoad(iniFileClass& ini);
    void avnRelease();
    void avnSetAircraft(objIObjectClass* aircraft);
    void avnUpdate(float dt);
    /// The pass over the emitters. It sets the lights and requests the sound, whether there is a screen or not.
    void avnRender();
    void avnUpdateWarningSound() { m_Sound.update(); }
    void avnStopWarningSound() { m_Sound.stop(); }

    int texture() const { return m_Artwork.screen.handle(); }
    /// As of the last pass.
    const avnRWRLights& lights() const { return m_Lights; }
    bool avnGetBandLight(BandLight light) const;

private:
    void updateOwnPosition();
    bool avnIsSignalVisible(const avnSignal& signal) const;
    void examine(objIObjectClass& object, bool onGround);
    void show(const avnEmitter& emitter);
    int identify(const avnEmitter& emitter);
    void beginScreen();
    void endScreen();

    const avnEngine& m_Engine;
    avnCanvas& m_Canvas;
    avnRWRSettings m_Settings;
    avnRWRArtwork m_Artwork;
    avnWarningSound m_Sound;
    avnListener m_Listener;
    avnRWRLights m_Lights;
    avnPriorityThreat m_Priority;
};
