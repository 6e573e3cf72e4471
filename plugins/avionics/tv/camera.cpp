/*
 * Gathers what is known about a camera into a record, either from a data section or from a
 * weapon's seeker, and turns records into mounts for the gimbal. Field of view, gimbal limit and
 * track rate are degrees in the record and become radians in avnStandardMount. The second camera
 * starts from that standard mount and is adjusted if it hangs on a weapon.
 */
#include "plugins/avionics/tv/camera.h"

#include "engine/object_motion.h"
#include "plugins/support/geometry/vectors.h"
#include "plugins/support/ini_values.h"

namespace {

// 16 degrees a second, about 0.28 radians.
constexpr float kPodTrackRate = 16 * kRadiansPerDegree;

/// The key's value chooses one of the flags, counting from 1.
void readChoice(CameraFlags& flags, const avnSection& section, const wchar_t* key,
                std::initializer_list<CameraFlag> choices)
{
    // A value outside the choices sets no flag: with three gates, 2 sets the second one, while 0
    // or 4 leaves the camera without a gate.
    const int choice = section.integer(key);
    if (choice >= 1 && choice <= std::ssize(choices))
        flags.set(choices.begin()[choice - 1]);
}

Vector3 mountOffsetOf(objIObjectClass* store)
{
    // Stays zero for a store without a mount interface, so callers can add the result without a
    // test.
    Vector3 offset{};
    if (auto* mount = objQueryInterface<objIObjectMountClass>(store))
        mount->objGetMountOffset(&offset);
    return offset;
}

} // namespace

avnCamera avnCamera::withSights(gfxIGraphicsEngineClass& graphics, const avnCameraRecord& record)
{
    const auto load = [&](const wchar_t* name) {
        return avnTexture::load(graphics, name, TextureAlpha::Transparent, TextureSearch::CurrentFolder);
    };
    // The second sight is loaded only for a camera with two fields of view; otherwise it stays
    // empty and the overlay keeps to the first.
    return {.record = record,
            .sight = load(record.sightTexture),
            .searchSight = record.flags.has(CameraFlag::DualFieldOfView) ? load(record.searchTexture) : avnTexture{}};
}

avnCameraRecord avnReadCameraData(const avnSection& section)
{
    avnCameraRecord camera{};
    camera.fieldOfView = section.number(L"CameraFOV");
    camera.position = section.vector3(L"CameraPosition");
    camera.angles = iniReadAngles(section.ini(), section.name(), L"CameraAngles");
    strCopy(camera.sightTexture, section.text(L"SightTexture").c_str());
    // Without this flag the search field of view stays 0 and its texture name stays blank,
    // whatever the section says about them.
    if (section.flag(L"DualFOV")) {
        camera.flags.set(CameraFlag::DualFieldOfView);
        camera.searchFieldOfView = section.number(L"SearchFOV");
        strCopy(camera.searchTexture, section.text(L"SearchTexture").c_str());
    }
    camera.flags.set(CameraFlag::BypassFilter, section.flag(L"BypassFilter"));
    camera.flags.set(CameraFlag::InfraredImage, section.flag(L"IRImage"));
    camera.gimbalLimit = section.number(L"SeekerGimbleLimit");
    camera.maxRange = section.number(L"MaxSeekerRange");
    camera.trackRate = section.number(L"SeekerTrackRate");
    readChoice(camera.flags, section, L"TrackingGateType",
               {CameraFlag::TrackingGate1, CameraFlag::TrackingGate2, CameraFlag::TrackingGate3});
    readChoice(camera.flags, section, L"GimbleAngleDisplayType",
               {CameraFlag::GimbalDisplay1, CameraFlag::GimbalDisplay2});
    camera.flags.set(CameraFlag::ShowTargetId, section.flag(L"ShowTargetID"));
    return camera;
}

std::optional<avnCameraRecord> avnSetupSeeker(objIObjectClass* weapon)
{
    auto* info = objQueryInterface<objIObjectInfoClass>(weapon);
    const SeekerRecord* seeker = info ? objQueryInfoObject<InfoObject::Seeker>(*info) : nullptr;
    if (!seeker)
        return std::nullopt;

    // What a seeker does not supply stays zero, among it the angles, so the camera rests along the
    // aircraft's nose.
    avnCameraRecord camera{};
    camera.flags = seeker->flags;
    camera.position = mountOffsetOf(weapon);
    // Half the length along y leads from the mount offset to the nose: a weapon of length 3 gets
    // 1.5 added. Without a record the camera stays at the mount offset.
    if (const auto* record = objQueryDataRecord<WeaponRecord>(*info))
        camera.position.y += record->length / 2;
    // A seeker has one field of view, whatever its flags say.
    camera.fieldOfView = camera.searchFieldOfView = seeker->fieldOfView;
    camera.gimbalLimit = seeker->gimbalLimit;
    camera.trackRate = seeker->trackRate;
    return camera;
}

avnCameraMount avnStandardMount(const avnCameraRecord& camera)
{
    // The limits lie evenly about the aircraft's nose and not about the rest direction: 30 degrees
    // allow about -0.52 to 0.52 radians even if the camera rests at an angle.
    const float limit = camera.gimbalLimit * kRadiansPerDegree;
    return {.offset = camera.position,
            .rest = {.azimuth = camera.angles.heading, .elevation = camera.angles.pitch},
            .lowest = {-limit, -limit},
            .highest = {limit, limit},
            .fieldOfView = camera.fieldOfView * kRadiansPerDegree,
            .trackRate = camera.trackRate * kRadiansPerDegree};
}

avnCameraMount avnSetupSecondCamera(const avnCameraRecord& camera, objIObjectInfoClass& aircraft)
{
    avnCameraMount mount = avnStandardMount(camera);
    if (camera.flags.has(CameraFlag::OnWeapon)) {
        mount.offset += mountOffsetOf(objQueryInfoObject<InfoObject::DesignatorPod>(aircraft));
        // Replaces only the lower limit; the upper one and both sides still follow the gimbal
        // limit.
        mount.lowest.elevation = -kHalfPi;
        // The gimbal takes a rate of 0 as a camera that is there at once, so a pod without a rate
        // gets one here.
        if (mount.trackRate == 0)
            mount.trackRate = kPodTrackRate;
    }
    return mount;
}
