#pragma once

#include "engine/object_info.h"
#include "plugins/avionics/common/data_section.h"
#include "plugins/avionics/draw/texture.h"
#include "plugins/support/geometry/angles.h"

/// A camera and the sights that are drawn over its picture.
struct avnCamera
{
    /// Also loads the sights, from the current folder first.
    static avnCamera withSights(gfxIGraphicsEngineClass& graphics, const avnCameraRecord& record);

    avnCameraRecord record{};
    avnTexture sight{};
    avnTexture searchSight{};
};

avnCameraRecord avnReadCameraData(const avnSection& section);

/// The camera in a guided weapon's nose, with its position in the aircraft's axes; none for a weapon without one.
std::optional<avnCameraRecord> avnSetupSeeker(objIObjectClass* weapon);

/// Where a camera sits and how it can turn. Angles are radians, from the aircraft's nose.
struct avnCameraMount
{
    Vector3 offset; ///< from the aircraft's origin, in the aircraft's axes
    geoDirection rest;
    geoDirection lowest;
    geoDirection highest;
    float fieldOfView;
    float trackRate; ///< per second; with 0 or less the camera is there at once
};

avnCameraMount avnStandardMount(const avnCameraRecord& camera);
/// The designator's camera may hang in a pod, from where it can look straight down.
avnCameraMount avnSetupSecondCamera(const avnCameraRecord& camera, objIObjectInfoClass& aircraft);
