#pragma once

#include "plugins/avionics/draw/canvas.h"

/// The screen of the aircraft's camera or of a weapon's seeker.
class avnTVDisplayClass
{
public:
    avnTVDisplayClass(const avnEngine&, avnCanvas&) {}

    /// The radar's texture stays the radar's, and may be `kNoTexture`.
    void avnLoad(iniFileClass&, int /*radarTexture*/) {}
    void avnRelease() {}
    void avnSetAircraft(objIObjectClass*) {}
    bool avnHasCamera() const { return false; }
    void avnSelect(bool /*on*/) {}
    /// True while the display shows a picture.
    bool avnUpdate(float /*dt*/) { return false; }
    /// The display's whole pass. `active` is whether the avionics count it as the selected display.
    void render(bool /*active*/) {}
    void avnSetupView(gfxIRenderTargetClass&) {}

    int texture() const { return kNoTexture; }
    WorldPosition cameraPosition() const { return {}; }
    Matrix3 cameraAxes() const { return {}; }
    bool isTracking() const { return false; }
};
