#pragma once

#include "plugins/support/geometry/vectors.h"
#include "tests/plugins/avionics/avionics_test.h"

/// The aircraft carries a missile whose seeker sees 10 degrees, turns 40 to each side at 10 a second, and has a gate of
/// four lines. The weapon is not selected yet, and its seeker has not locked.
class TVDisplay : public AvionicsTest
{
protected:
    TVDisplay()
    {
        m_Data.addRadar();
        m_Data.set("RadarData", "AvailableModes=SEARCH");
        m_Data.set("TextureData", "RadarTexture=");
        m_Data.addTVDisplay();
        SeekerRecord& seeker = m_Missile.seeker.emplace();
        seeker.fieldOfView = 10;
        seeker.gimbalLimit = 40;
        seeker.trackRate = 10;
        seeker.flags = CameraFlag::TrackingGate1;
    }

    /// A camera that sees 5 degrees and is at once wherever it should be, within 60 degrees.
    static avnCameraRecord& fit(std::optional<avnCameraRecord>& slot)
    {
        avnCameraRecord& camera = slot.emplace();
        camera.fieldOfView = 5;
        camera.gimbalLimit = 60;
        return camera;
    }

    void selectWeapon(SeekerKind kind = SeekerKind::Television)
    {
        m_Own.selectWeapon(WeaponKind::Guided, kind, 1, &m_Missile);
    }
    void setSeekerLocked(bool locked) { m_Own.ints[IntValue::SeekerLocked] = locked; }
    void stepRadarMode() { avionics().fltHandleCommand(AvionicsCommand::NextMode); }

    WorldPosition inDirection(float azimuthDegrees, float elevationDegrees, float distance = 4000) const
    {
        return m_Own.position + geoFromAngles(radians(azimuthDegrees), radians(elevationDegrees)) * distance;
    }

    standin::Object& selectTarget(float azimuthDegrees, float elevationDegrees, float distance = 4000)
    {
        standin::Object& target = m_Objects.addGroundObject(inDirection(azimuthDegrees, elevationDegrees, distance));
        m_Own.route.selectedTargetId = target.id;
        return target;
    }

    Matrix3 cameraAxes()
    {
        Matrix3 axes{};
        avionics().fltGetCameraData(&axes);
        return axes;
    }

    /// The camera's azimuth and elevation in the world, in degrees.
    Vector2 looks()
    {
        const geoDirection direction = geoDirectionAngles(cameraAxes().forward);
        return Vector2{direction.azimuth, direction.elevation} * kDegreesPerRadian;
    }

    Vector3 cameraOffset()
    {
        WorldPosition position{};
        return *avionics().fltGetCameraState(&position) - m_Own.position;
    }

    /// Its field of view is 0 while the display is off.
    gfxRenderTargetDescription view()
    {
        standin::RenderTarget target;
        target.description.fieldOfView = 0;
        avionics().fltSetupTVView(&target);
        return target.description;
    }

    /// Of a gate of four lines.
    float gate() const { return m_Graphics.lines.at(1).from.y; }

    standin::Object& m_Missile = m_Objects.addWeapon();
};
