#pragma once

#include "engine/render_target.h"
#include "plugins/support/geometry/vectors.h"

#include <optional>

/// Where the HUD or the VDI lies, and how large its symbols come out. Points are pixels, with y pointing down. Offsets
/// and sizes are pixels at zoom 1.
struct avnHUDGeometry
{
    /// For a position from the data file, which is given in widths and heights of a 4:3 screen.
    Vector2 offsetOf(Vector2 position) const { return {position.x * width * scale.x, position.y * height * scale.y}; }
    /// For a size from the data file: a square, given in widths of a 4:3 screen.
    Vector2 sizeOf(float size) const { return {size * scale.x * width, size * scale.x * height * aspect}; }

    Vector2 pointAt(Vector2 offset) const { return centre + offset * zoom; }
    /// Where a direction in the aircraft's axes shows. One that does not point ahead has no true place; it is put on
    /// the side toward which it leans.
    Vector2 project(const Vector3& direction) const;

    float width = 0;
    float height = 0;
    float aspect = 1;
    Vector2 scale{1, 1}; ///< keeps the symbols in shape on a screen that is not 4:3
    gfxViewport viewport{};

    Vector2 boresight{}; ///< the HUD's centre from the screen's, in screen widths and heights
    Vector2 centre{};
    Vector2 projection{1, 1}; ///< 1 / tan of half the field of view, across and down
    float zoom = 1;
};

/// 1 / tan of half the field of view.
float avnProjectionFactor(float fieldOfViewDegrees);

/// A display that fills a square texture.
avnHUDGeometry avnLayOutTexture(int size, float fieldOfViewDegrees);

/// The HUD at zoom 1 with the pilot looking ahead. The corners count from the screen's centre, in widths and heights.
avnHUDGeometry avnLayOutHUD(const gfxRenderTargetDescription& screen, Vector2 topLeft, Vector2 bottomRight,
                            Vector2 boresight);

/// How much shows of the HUD, from 0 to 1, for a view along a unit vector in the aircraft's axes.
float avnHUDVisibility(const Vector3& view);

/// The laid-out HUD moved and zoomed so that it stays on the aircraft's nose, with its viewport cut to the screen.
/// Nothing when none of it is on the screen.
std::optional<avnHUDGeometry> avnPlaceHUD(const avnHUDGeometry& layout, const gfxRenderTargetDescription& screen,
                                          const Vector3& view, float zoom);
