#pragma once

#include "plugins/avionics/tv/overlay.h"

enum class avnTVMode
{
    Off,
    Camera,       ///< the aircraft's own, which the pilot selects like a radar mode
    Seeker,       ///< comes and goes with a weapon that has one
    SecondCamera, ///< the laser designator's; comes with a laser-guided weapon
};

/// The screen of the aircraft's camera or of a weapon's seeker. It aims the camera and draws over the picture; the
/// picture itself is the engine's, which renders it into `texture` as `avnSetupView` says.
class avnTVDisplayClass
{
public:
    avnTVDisplayClass(const avnEngine& engine, avnCanvas& canvas) : m_Engine{engine}, m_Canvas{canvas} {}

    /// The radar's texture stays the radar's, and may be `kNoTexture`.
    void avnLoad(iniFileClass& ini, int radarTexture);
    void avnRelease();
    void avnSetAircraft(objIObjectClass* aircraft);
    bool avnHasCamera() const { return m_Cameras.own.has_value(); }
    /// Switching on changes nothing while a weapon has the display.
    void avnSelect(bool on);
    /// True while the display shows a picture.
    bool avnUpdate(float dt);
    /// The display's whole pass. `active` is whether the avionics count it as the selected display.
    void render(bool active);
    void avnSetupView(gfxIRenderTargetClass& view) const;

    int texture() const { return m_Screen ? m_Screen->texture : kNoTexture; }
    const WorldPosition& cameraPosition() const { return m_Tracker.cameraPosition(); }
    const Matrix3& cameraAxes() const { return m_Tracker.cameraAxes(); }
    bool isTracking() const { return m_Tracker.isTargetAvailable(); }

private:
    struct Screen
    {
        avnTexture ownTexture; ///< none when the radar's is used
        int texture;
        avnTextureSize size;
        avnTVOverlay overlay;
        float weaponZoom;
        float cameraZoom;
        bool needsClear; ///< an own texture may still show a picture
    };

    struct Cameras
    {
        std::optional<avnCamera> own;
        bool ownIsTheAircrafts = false; ///< not the data file's, and so it can be lost
        std::optional<avnCamera> second;
        avnCamera seeker;
    };

    void loadScreen(const avnSection& section, int radarTexture);
    /// Gives the display to the selected weapon's seeker or to the designator, or takes it back from them. Either may
    /// be found gone on the way.
    void chooseMode(objIObjectInfoClass& aircraft);
    bool wantsDesignator(SeekerKind kind, const objIObjectClass* weapon) const;
    void enterWeaponMode(avnTVMode mode);
    /// No weapon has the display: it shows what it did before one took it, while that camera is still there.
    void fallBack(objIObjectInfoClass& aircraft);
    void switchOff();
    const avnCamera* currentCamera() const;
    void selectTarget(objIObjectInfoClass& aircraft);
    void aimCamera(const avnCameraMount& mount, float dt);
    bool avnBeginRender();
    void avnEndRender() { m_Canvas.endScene(); }

    const avnEngine& m_Engine;
    avnCanvas& m_Canvas;
    /// Without a screen the display stays off.
    std::optional<Screen> m_Screen;
    Cameras m_Cameras;
    objIObjectClass* m_Aircraft = nullptr;
    avnTVMode m_Mode = avnTVMode::Off;
    /// Off or the own camera: what was shown before a weapon took the display.
    avnTVMode m_ReturnMode = avnTVMode::Off;
    avnTVTracker m_Tracker;
};
