#include "plugins/avionics/radar/antenna.h"

void avnAntenna::restart(float scanArc)
{
    *this = {};
    azimuth = -scanArc;
}

bool avnAntenna::sweep(const avnRadarDisplayClass& display, float angle)
{
    const float side = m_SweepsRight ? 1 : -1;
    azimuth += side * angle;
    const bool passedEnd = side * azimuth > display.scanArc;
    if (!passedEnd)
        return false;

    azimuth = side * display.scanArc;
    m_SweepsRight = !m_SweepsRight;
    const bool completed = stepBar(display.barCount);
    returnToBar(display);
    return completed;
}

// With fewer than two bars the index still goes up to 1, so every other sweep is level.
bool avnAntenna::stepBar(int barCount)
{
    if (m_BarsRise) {
        m_BarsRise = ++m_BarIndex < barCount - 1;
        return false;
    }
    m_BarsRise = --m_BarIndex == 0;
    return m_BarsRise;
}
