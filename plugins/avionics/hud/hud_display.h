#pragma once

#include "engine/avionics.h"
#include "plugins/avionics/common/engine.h"

class iniFileClass;

/// What the HUD, the VDI and their symbols share.
struct avnHUDContext
{
    avnHUDContext(const avnEngine& engine, fltIAvionicsClass& avionics) : engine{engine}, avionics{avionics} {}

    const avnEngine& engine;
    fltIAvionicsClass& avionics;
};

/// The head-up display, or a screen like it that is drawn into a texture.
class avnHUDDisplayClass
{
public:
    explicit avnHUDDisplayClass(avnHUDContext&) {}

    /// A null section means the head-up display.
    void avnLoad(iniFileClass&, const wchar_t* /*section*/) {}
    void avnRelease() {}
    void avnSetAircraft(objIObjectClass*) {}
    void avnUpdateGroundScroll(float /*dt*/) {}
    void avnRender() {}

    int texture() const { return kNoTexture; }
    bool hasCCIPSymbol() const { return false; }
    bool hasAimingSolution() const { return true; }
    bool avnGetAimingPoint(Vector3&) const { return false; }
};
