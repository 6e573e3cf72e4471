/*
 * Runs the aircraft's camera screen: it decides which camera has the display, aims that camera at
 * a target and draws the overlay over the engine's picture. Once per update, avnUpdate settles the
 * mode, looks up the camera for it, passes the target to the tracker and turns the camera. render
 * and avnSetupView decide nothing themselves; they read the mode, cameras and tracker as the last
 * update or selection left them. The display needs a screen from avnLoad and an aircraft from
 * avnSetAircraft before an update can choose a camera.
 */
#include "plugins/avionics/tv/tv_display.h"

#include "core/files/file_functions.h"
#include "engine/object_motion.h"

namespace {

bool isWeaponMode(avnTVMode mode)
{
    return mode == avnTVMode::Seeker || mode == avnTVMode::SecondCamera;
}

/// What the field of view is multiplied by.
float readZoom(const avnSection& section, const wchar_t* key, float fallback)
{
    const float level = section.number(key, fallback);
    // A level of 4 gives 1 / 4 = 0.25, which narrows a 20 degree field to 5. Zero and negative
    // levels are replaced by the fallback, which must itself be above 0.
    return 1 / (level > 0 ? level : fallback);
}

template <InfoObject index>
const avnCameraRecord* findCamera(objIObjectInfoClass& aircraft, IntValue isFitted)
{
    // The aircraft's own value is asked first, so null means either that the camera is not fitted
    // now or that it has no record.
    return aircraft.objGetIntValue(isFitted) ? objQueryInfoObject<index>(aircraft) : nullptr;
}

} // namespace

void avnTVDisplayClass::avnLoad(iniFileClass& ini, int radarTexture)
{
    if (const avnSection section{ini, L"TVDisplayData"}; section.exists())
        loadScreen(section, radarTexture);
    // The screen has to be loaded first, because this camera is read only when there is one.
    if (const avnSection section{ini, L"CameraData"}; m_Screen && section.exists())
        m_Cameras.own = {.record = avnReadCameraData(section)};
}

void avnTVDisplayClass::loadScreen(const avnSection& section, int radarTexture)
{
    gfxIGraphicsEngineClass& graphics = *m_Engine.graphics;
    avnTexture ownTexture;
    avnTextureSize size{};
    if (radarTexture != kNoTexture && section.flag(L"UseRadarTexture", true)) {
        size = avnRoundedTextureSize(graphics, radarTexture);
    } else {
        size.width = size.height = imgNextPowerOfTwo(section.integer(L"TVDisplayTextureSize", 128));
        ownTexture = {graphics, graphics.gfxCreateRenderTexture(size.width, size.height)};
        // Leaves m_Screen unset after a release, and every later step then treats the display as
        // off.
        if (!ownTexture)
            return;
    }

    // The handle has to be read before the move below, which takes the texture out of the local
    // variable.
    const int texture = ownTexture ? ownTexture.handle() : radarTexture;
    m_Screen = Screen{.ownTexture = std::move(ownTexture),
                      .texture = texture,
                      .size = size,
                      .overlay{graphics, section, size},
                      .weaponZoom = readZoom(section, L"WeaponViewZoomLevel", 4),
                      .cameraZoom = readZoom(section, L"CameraViewZoomLevel", 1),
                      .needsClear = texture != radarTexture};
}

void avnTVDisplayClass::avnRelease()
{
    // Dropping the screen also drops a texture of its own. The mode must go back to Off with it,
    // since avnUpdate without a screen still reports a picture for any other mode.
    m_Screen.reset();
    m_Cameras = {};
    m_Aircraft = nullptr;
    m_Mode = m_ReturnMode = avnTVMode::Off;
    m_Tracker = {};
}

void avnTVDisplayClass::avnSetAircraft(objIObjectClass* aircraft)
{
    // The pointer is kept but not owned, so the object has to outlive its use here.
    m_Aircraft = aircraft;
    auto* info = objQueryInterface<objIObjectInfoClass>(aircraft);
    if (!info)
        return;

    // Stays in effect until the method returns, so it covers both withSights calls below.
    const ScopedDirectory inAircraftFolder{avnAircraftFolder(m_Engine)};
    // A fitted camera replaces the one from the data file; without one, the data file's camera
    // stays.
    if (const auto* record = findCamera<InfoObject::Camera>(*info, IntValue::HasCamera)) {
        m_Cameras.own = avnCamera::withSights(*m_Engine.graphics, *record);
        m_Cameras.ownIsTheAircrafts = true;
    }
    if (const auto* record = findCamera<InfoObject::DesignatorCamera>(*info, IntValue::HasDesignator))
        m_Cameras.second = avnCamera::withSights(*m_Engine.graphics, *record);
}

void avnTVDisplayClass::avnSelect(bool on)
{
    if (!m_Screen)
        return;
    // Switching off works in a weapon's mode too, but the next update gives the display back to a
    // weapon that still qualifies. Switching on needs an own camera and starts only from Off.
    if (!on)
        switchOff();
    else if (m_Mode == avnTVMode::Off && m_Cameras.own)
        m_Mode = avnTVMode::Camera;
}

void avnTVDisplayClass::switchOff()
{
    // Needs a screen, which both callers have checked by the time they get here. Clearing the
    // return mode as well keeps fallBack from bringing the own camera back later.
    m_Mode = m_ReturnMode = avnTVMode::Off;
    // Asks for one clearing pass of an own texture; the radar's texture is left alone.
    m_Screen->needsClear = static_cast<bool>(m_Screen->ownTexture);
    m_Tracker.avnResetTracking({});
}

bool avnTVDisplayClass::avnUpdate(float dt)
{
    auto* aircraft = m_Screen ? objQueryInterface<objIObjectInfoClass>(m_Aircraft) : nullptr;
    if (!aircraft)
        return m_Mode != avnTVMode::Off;

    // Kept for comparison, because chooseMode may change the mode. Going from Camera to Seeker
    // resets the tracker below, while staying in Seeker lets it carry on.
    const avnTVMode entryMode = m_Mode;
    chooseMode(*aircraft);
    // Looked up only after chooseMode, which can reset an optional camera and would leave an
    // earlier pointer dangling.
    const avnCamera* camera = currentCamera();
    if (!camera)
        return false;

    const avnCameraMount mount = m_Mode == avnTVMode::SecondCamera ? avnSetupSecondCamera(camera->record, *aircraft)
                                                                   : avnStandardMount(camera->record);
    selectTarget(*aircraft);
    // Has to come before aimCamera, so that a camera which has just taken the display starts from
    // its own rest position and not from the previous camera's direction.
    if (m_Mode != entryMode)
        m_Tracker.avnResetTracking(mount.rest);
    aimCamera(mount, dt);
    return true;
}

void avnTVDisplayClass::chooseMode(objIObjectInfoClass& aircraft)
{
    // An electro-optical weapon goes first, then the designator, then whatever was shown before.
    // With an electro-optical kind but no weapon object, the designator still gets its chance.
    const SeekerKind kind = objGetSeekerKind(aircraft);
    objIObjectClass* weapon = objQueryInfoObject<InfoObject::SelectedWeapon>(aircraft);
    if (objIsElectroOptical(kind) && weapon) {
        // A weapon without a seeker record leaves the display to no weapon, the designator included.
        if (const auto seeker = avnSetupSeeker(weapon)) {
            // Refreshed on every update, since another weapon can be selected while the mode stays
            // Seeker.
            m_Cameras.seeker.record = *seeker;
            enterWeaponMode(avnTVMode::Seeker);
            return;
        }
    } else if (m_Cameras.second) {
        const bool hasDesignator = aircraft.objGetIntValue(IntValue::HasDesignator);
        // The designator is given up for lost only while a laser-guided weapon is selected; otherwise its absence
        // merely ends its mode.
        if (kind == SeekerKind::Laser && !hasDesignator) {
            // Only avnSetAircraft fills this camera again.
            m_Cameras.second.reset();
        } else if (hasDesignator && wantsDesignator(kind, weapon)) {
            enterWeaponMode(avnTVMode::SecondCamera);
            return;
        }
    }
    fallBack(aircraft);
}

bool avnTVDisplayClass::wantsDesignator(SeekerKind kind, const objIObjectClass* weapon) const
{
    // The designator stays on its target when the pilot moves on to another weapon, unless that one needs the radar.
    return kind == SeekerKind::Laser ? weapon != nullptr : m_Mode == avnTVMode::SecondCamera && !objIsRadarGuided(kind);
}

void avnTVDisplayClass::enterWeaponMode(avnTVMode mode)
{
    // Going Camera, Seeker, SecondCamera must still return to Camera. Without this test the return
    // mode would become Seeker, and fallBack would land in a weapon's mode with no weapon behind
    // it.
    if (!isWeaponMode(m_Mode))
        m_ReturnMode = m_Mode;
    m_Mode = mode;
}

void avnTVDisplayClass::fallBack(objIObjectInfoClass& aircraft)
{
    if (m_Mode == avnTVMode::Off)
        return;
    // The weapon's mode is left first, so that the checks below judge the mode returned to. If
    // that is Off, currentCamera gives null and switchOff still does the clearing and the tracker
    // reset.
    if (isWeaponMode(m_Mode))
        m_Mode = m_ReturnMode;
    // A camera from the data file is not tied to the aircraft's equipment and skips this check.
    if (m_Mode == avnTVMode::Camera && m_Cameras.ownIsTheAircrafts && !aircraft.objGetIntValue(IntValue::HasCamera))
        m_Cameras.own.reset();
    if (!currentCamera())
        switchOff();
}

const avnCamera* avnTVDisplayClass::currentCamera() const
{
    switch (m_Mode) {
    case avnTVMode::Camera:
        return m_Cameras.own ? &*m_Cameras.own : nullptr;
    case avnTVMode::Seeker:
        // Never null, but its record means something only because chooseMode fills it before it
        // enters this mode.
        return &m_Cameras.seeker;
    case avnTVMode::SecondCamera:
        return m_Cameras.second ? &*m_Cameras.second : nullptr;
    default:
        return nullptr;
    }
}

void avnTVDisplayClass::selectTarget(objIObjectInfoClass& aircraft)
{
    // The own camera gets an empty target, so only the weapon modes follow anything.
    m_Tracker.select(isWeaponMode(m_Mode) ? avnFindTVTarget(m_Engine, *m_Aircraft) : avnTVTarget{},
                     aircraft.objGetIntValue(IntValue::SeekerLocked), m_Mode == avnTVMode::SecondCamera);
}

void avnTVDisplayClass::aimCamera(const avnCameraMount& mount, float dt)
{
    // These defaults stand where the aircraft lacks an interface: the tracker is still updated, as
    // if the aircraft were at the origin, unrotated and not turning.
    WorldPosition position{};
    Matrix3 axes = kIdentityMatrix;
    Vector3 rates{};
    if (auto* core = objQueryInterface<objIObjectCoreClass>(m_Aircraft)) {
        core->objGetPosition(&position);
        core->objGetOrientation(&axes);
    }
    if (auto* motion = objQueryInterface<objIObjectMotionClass>(m_Aircraft))
        motion->objGetAngularRates(&rates);
    m_Tracker.update(mount, position, axes, rates, dt, *m_Engine.random);
}

void avnTVDisplayClass::render(bool active)
{
    // avnBeginRender has to be tested last, because it selects the texture and uses up the clear
    // request. A display that is off gets that far even when it is not active, so its old picture
    // is still wiped.
    if (!m_Screen || (!active && m_Mode != avnTVMode::Off) || !avnBeginRender())
        return;
    if (const avnCamera* camera = currentCamera())
        m_Screen->overlay.avnDraw(m_Canvas, *camera, m_Tracker);
    avnEndRender();
}

// A display that is on is not cleared: the engine has just rendered the camera's picture into it.
bool avnTVDisplayClass::avnBeginRender()
{
    const bool isOn = m_Mode != avnTVMode::Off;
    // The exchange takes the request as it reads it, so a display that is off is cleared once and
    // then left alone.
    if (!isOn && !std::exchange(m_Screen->needsClear, false))
        return false;
    m_Canvas.selectTexture(m_Screen->texture, m_Screen->size.width, m_Screen->size.height);
    if (isOn)
        m_Canvas.beginScene();
    else
        m_Engine.graphics->gfxClear();
    // True exactly when beginScene was called, which tells render to draw and to end the scene.
    return isOn;
}

void avnTVDisplayClass::avnSetupView(gfxIRenderTargetClass& view) const
{
    gfxRenderTargetDescription* description = view.gfxGetDescription();
    if (!description || !m_Screen)
        return;
    description->viewport = m_Screen->overlay.limits();
    description->aspect = 1;

    if (const avnCamera* camera = currentCamera()) {
        const avnCameraRecord& record = camera->record;
        // A camera with two fields of view uses the search field until the tracker has a target,
        // then the normal one.
        const bool searches = record.flags.has(CameraFlag::DualFieldOfView) && !isTracking();
        description->fieldOfView = (searches ? record.searchFieldOfView : record.fieldOfView) *
                                   (isWeaponMode(m_Mode) ? m_Screen->weaponZoom : m_Screen->cameraZoom);
        description->flags.set(ViewFlag::InfraredImage, record.flags.has(CameraFlag::InfraredImage));
    }
}
