#include "plugins/avionics/avionics.h"

#include "core/platform/shielded.h"
#include "engine/object_motion.h"

void TressalyClass::fltLoadAvionics(const wchar_t* dataFilePath, int)
{
    fltReleaseAvionics();
    if (m_Engine.isComplete())
        shielded([&] { load(dataFilePath); });
}

void TressalyClass::load(const wchar_t* dataFilePath)
{
    iniFileClass ini{dataFilePath};
    avnRadarSettings settings = avnReadRadarSettings(ini);
    m_Scope.load(ini, settings);
    m_Radar.load(settings);

    m_RWR.avnLoad(ini);
    m_TVDisplay.avnLoad(ini, m_Scope.texture());
    m_HUD.avnLoad(ini, nullptr);
    m_VDI.avnLoad(ini, L"VDI");

    const avnSection cockpit{ini, L"F14ACockpitData"};
    m_Screens = avnCockpitScreens{cockpit};
    if (m_HasDataLink)
        m_Radar.addDataLink(cockpit.number(L"DLUpdateTime", 1));
    m_Canvas.avnReadRadarFont(&ini);
}

void TressalyClass::fltReleaseAvionics()
{
    m_Radar.release();
    m_Scope.release();
    m_VDI.avnRelease();
    m_HUD.avnRelease();
    m_TVDisplay.avnRelease();
    m_RWR.avnRelease();
    m_Canvas.avnReleaseDisplayRenderTarget();
    m_Screens = {};
}

void TressalyClass::fltSetAircraft(objIObjectClass* aircraft)
{
    if (!m_Engine.isComplete())
        return;
    shielded([&] {
        m_Screens.forgetNodes();
        m_RWR.avnSetAircraft(aircraft);
        m_TVDisplay.avnSetAircraft(aircraft);
        m_HUD.avnSetAircraft(aircraft);
        m_Radar.attach(aircraft);
    });
}

void TressalyClass::fltUpdate(float dt)
{
    const avnOwnAircraft& own = radar().own;
    if (own.info)
        m_Screens.findNodes(*m_Engine.graphics, *own.info, m_VDI.texture(), m_Scope.texture());
    m_Radar.beginFrame();
    m_Scope.advanceFlasher(dt);
    if (!own.object)
        return;
    if (!own.object->objIsActive()) {
        m_Radar.loseAircraft();
        return;
    }

    m_HUD.avnUpdateGroundScroll(dt);
    m_RWR.avnUpdate(dt);
    m_VDI.avnUpdateGroundScroll(dt);
    if (radar().isOn()) {
        m_Radar.update(dt);
        m_Scope.avnUpdateGroundMap();
    }
    m_Screens.switchHSI(dt, m_RWR.lights().lock, radar().isOn() ? std::optional{m_Scope.texture()} : std::nullopt,
                        m_RWR.texture());
    m_Radar.setTVActive(m_TVDisplay.avnUpdate(dt));
}

void TressalyClass::fltRenderDisplays()
{
    if (!radar().own.info || !radar().own.core)
        return;
    m_Canvas.avnBeginDisplayRender();
    m_Scope.aimAtLockedTarget();
    const bool tvCoversScope = radar().tvActive && m_TVDisplay.texture() == m_Scope.texture();
    if (!tvCoversScope)
        m_Scope.render();
    m_TVDisplay.render(radar().tvActive);
    m_RWR.avnRender();
    m_VDI.avnRender();
    m_Canvas.avnEndDisplayRender();
}

void TressalyClass::fltGetLockedTarget(objIObjectClass** target)
{
    *target = m_Radar.isLocked() ? radar().lock.object : nullptr;
}

int TressalyClass::fltIsACMSelected()
{
    return radar().mode == RadarMode::AirCombat || radar().previousMode == RadarMode::AirCombat;
}

int TressalyClass::fltGetLeadDirection(Vector3* direction)
{
    if (!m_Radar.isLocked())
        return 0;
    *direction = m_Scope.targetDirection();
    return 1;
}

WorldPosition* TressalyClass::fltGetCameraState(WorldPosition* position)
{
    *position = m_TVDisplay.cameraPosition();
    return position;
}

int TressalyClass::fltGetDesignatedTargetId()
{
    const avnContactTable& contacts = radar().contacts;
    return contacts.hasDesignations() ? contacts.firstDesignatedId() : fltGetLockedTargetId();
}
