#pragma once

#include "engine/avionics.h"
#include "plugins/avionics/cockpit_screens.h"
#include "plugins/avionics/hud/hud_display.h"
#include "plugins/avionics/radar/radar.h"
#include "plugins/avionics/rwr/warning_receiver.h"
#include "plugins/avionics/scope/scope.h"
#include "plugins/avionics/tv/tv_display.h"

/// The avionics object: it hands each of the flight engine's calls to the instruments concerned, in their order.
class TressalyClass final : public fltIAvionicsClass
{
public:
    /// The engine need not have been got yet.
    TressalyClass(const avnEngine& engine, bool hasDataLink) : m_Engine{engine}, m_HasDataLink{hasDataLink} {}

    void fltLoadAvionics(const wchar_t* dataFilePath, int unused) override;
    void fltReleaseAvionics() override;
    void fltSetAircraft(objIObjectClass* aircraft) override;
    void fltUpdate(float dt) override;
    void fltHandleCommand(AvionicsCommand command) override { m_Radar.handleCommand(command); }
    int fltIsRadarOn() override { return radar().isOn(); }
    RadarMode fltGetRadarMode() override { return radar().tvActive ? RadarMode::Television : radar().mode; }
    int fltGetLockedTargetId() override { return m_Radar.isLocked() ? radar().lock.id : kNoObject; }
    void fltGetLockedTarget(objIObjectClass** target) override;
    float fltGetLockedTargetRange() override { return m_Radar.isLocked() ? radar().lockedRange : -1; }
    float fltGetLockedTargetClosure() override { return m_Radar.isLocked() ? radar().lockedClosure : 0; }
    int fltIsACMSelected() override;
    int fltGetLeadDirection(Vector3* direction) override;
    void fltRenderDisplays() override;
    void fltDrawHUD() override { m_HUD.avnRender(); }
    void fltUpdateWarningSound() override { m_RWR.avnUpdateWarningSound(); }
    void fltStopWarningSound() override { m_RWR.avnStopWarningSound(); }
    int fltGetRadarTexture() override { return m_Scope.texture(); }
    int fltGetRWRTexture() override { return m_RWR.texture(); }
    int fltGetTVTexture() override { return m_TVDisplay.texture(); }
    int fltGetExtraTextureA() override { return kNoTexture; }
    int fltGetExtraTextureB() override { return kNoTexture; }
    int fltGetExtraTextureC(int) override { return kNoTexture; }
    int fltHasCCIPSymbol() override { return m_HUD.hasCCIPSymbol(); }
    int fltHasAimingSolution() override { return m_HUD.hasAimingSolution(); }
    int fltGetAimingPoint(Vector3* direction) override { return m_HUD.avnGetAimingPoint(*direction); }
    int fltIsTVActive() override { return radar().tvActive; }
    void fltSetupTVView(gfxIRenderTargetClass* view) override { m_TVDisplay.avnSetupView(*view); }
    WorldPosition* fltGetCameraState(WorldPosition* position) override;
    void fltGetCameraData(Matrix3* axes) override { *axes = m_TVDisplay.cameraAxes(); }
    int fltIsTVTracking() override { return m_TVDisplay.isTracking(); }
    int fltReservedA() override { return 0; }
    int fltReservedB(int) override { return -1; }
    int fltReservedC() override { return 0; }
    float fltGetRangeSetting() override { return radar().isOn() ? radar().currentRange : 0; }
    int fltGetRangeIndex() override { return radar().isOn() ? m_Radar.rangeNumber() : 0; }
    int fltReservedD() override { return 0; }
    int fltGetRWRAirThreat() override { return m_RWR.lights().airThreat; }
    int fltGetRWRSpareLight() override { return m_RWR.lights().spare; }
    int fltGetRWRGroundTrack() override { return m_RWR.lights().groundTrack; }
    int fltGetRWRBandLight(BandLight light) override { return m_RWR.avnGetBandLight(light); }
    int fltGetRWRLaunch() override { return m_RWR.lights().launch; }
    int fltGetRWRLock() override { return m_RWR.lights().lock; }
    int fltGetRWRSearch() override { return m_RWR.lights().search; }
    int fltGetRWRUnknownThreat() override { return m_RWR.lights().unknownThreat; }
    int fltHasDataLink() override { return m_HasDataLink; }
    int fltGetDesignatedTargetId() override;
    void fltDropDesignation() override { m_Radar.dropDesignation(); }
    double fltReservedE() override { return 0; }
    double fltReservedF() override { return 0; }
    double fltReservedG() override { return 0; }

private:
    const avnRadarState& radar() const { return m_Radar.state(); }
    void load(const wchar_t* dataFilePath);

    const avnEngine& m_Engine;
    const bool m_HasDataLink;
    avnCanvas m_Canvas{m_Engine};
    avnRWRClass m_RWR{m_Engine, m_Canvas};
    avnTVDisplayClass m_TVDisplay{m_Engine, m_Canvas};
    avnHUDContext m_HUDContext{m_Engine, *this};
    avnHUDDisplayClass m_HUD{m_HUDContext};
    avnHUDDisplayClass m_VDI{m_HUDContext};
    avnRadarClass m_Radar{m_Engine, m_TVDisplay};
    avnRadarScope m_Scope{m_Engine, m_Canvas, m_Radar.state()};
    avnCockpitScreens m_Screens;
};
