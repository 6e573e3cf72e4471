#pragma once

#include "engine/avionics.h"
#include "plugins/avionics/draw/canvas.h"

/// The warning receiver's lights, as of its last render.
struct avnRWRLights
{
    bool airThreat = false;
    bool spare = false;
    bool groundTrack = false;
    bool launch = false;
    bool lock = false;
    bool search = false;
    bool unknownThreat = false;
};

/// The radar warning receiver.
class avnRWRClass
{
public:
    avnRWRClass(const avnEngine&, avnCanvas&) {}

    void avnLoad(iniFileClass&) {}
    void avnRelease() {}
    void avnSetAircraft(objIObjectClass*) {}
    void avnUpdate(float /*dt*/) {}
    void avnRender() {}
    void avnUpdateWarningSound() {}
    void avnStopWarningSound() {}

    int texture() const { return kNoTexture; }
    avnRWRLights lights() const { return {}; }
    bool avnGetBandLight(BandLight) const { return false; }
};
