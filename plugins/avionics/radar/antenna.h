#pragma once

#include "plugins/avionics/radar/settings.h"

/// Where the antenna points, relative to the aircraft's heading and pitch, and how far its scan has come.
class avnAntenna
{
public:
    /// Goes to the left end of the first bar.
    void restart(float scanArc);
    /// Sweeps on by `angle`, and changes bars at the ends of the arc. True when the bars have been run up and down.
    bool sweep(const avnRadarDisplayClass& display, float angle);
    void returnToBar(const avnRadarDisplayClass& display) { elevation = display.barElevation[m_BarIndex]; }

    float azimuth = 0;
    float elevation = 0;

private:
    bool stepBar(int barCount);

    int m_BarIndex = 0;
    bool m_SweepsRight = true;
    bool m_BarsRise = true;
};
