#pragma once

#include "plugins/avionics/hud/context.h"

// Where the weapons would hit, as unit vectors from the aircraft in world axes. Heights are world z values.

/// The nose raised by a boresight angle.
Vector3 avnBoresightDirection(const avnHUDAircraft& own, float angle);

/// Toward where the gun's bullets meet the target's height, or are at the end of the sight's range. The zero vector
/// from at or below that height. The aircraft must have both of its gun records.
Vector3 avnAimGun(const avnHUDContext& context, float targetHeight);

/// Toward where a bomb or a rocket comes down.
Vector3 avnAimStore(const avnHUDContext& context, const WeaponRecord& store, float targetHeight);

/// Where a target at the sight's range must appear for the bullets to meet it, if it turns as the aircraft does. The
/// range is the radar's in a single-target track. The aircraft must have its gun sight record.
Vector3 avnAimLeadingSight(const avnHUDContext& context);
