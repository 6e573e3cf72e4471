#pragma once

#include "plugins/avionics/common/engine.h"
#include "plugins/avionics/radar/state.h"

#include <array>

/// The picture of the ground. It persists from frame to frame, and only what the beam passed over is renewed.
class avnGroundMap
{
public:
    static constexpr int kSize = 128;

    /// Renews the cells between the antenna's previous and present azimuth.
    void fill(const avnEngine& engine, const avnRadarState& radar);
    /// Writes the picture into a lockable texture of `kSize` texels each way. False when that cannot be locked.
    bool copyTo(gfxIGraphicsEngineClass& graphics, int texture) const;

    /// By row from the top, then by column; 1 is full brightness.
    using Cells = std::array<std::array<float, kSize>, kSize>;
    const Cells& cells() const { return m_Cells; }

private:
    Cells m_Cells{};
};
