#pragma once

#include "engine/object_info.h"
#include "plugins/avionics/common/data_section.h"
#include "plugins/avionics/common/engine.h"

/// Puts the displays' textures on the two screens of the cockpit model: the VDI, and the HSI, which shows the radar or
/// the warning receiver.
class avnCockpitScreens
{
public:
    avnCockpitScreens() = default;
    explicit avnCockpitScreens(const avnSection& section);

    /// Looks for the screens that have not been found yet; the cockpit model may come later than its aircraft.
    void findNodes(gfxIGraphicsEngineClass& graphics, objIObjectInfoClass& aircraft, int vdiTexture, int radarTexture);
    void forgetNodes() { m_VDINode = m_HSINode = nullptr; }

    /// A lock warning takes the HSI from the radar, and keeps it for a while after. A radar that is off gives no
    /// texture.
    void switchHSI(float dt, bool lockWarning, std::optional<int> radarTexture, int rwrTexture);

private:
    IniText m_VDIMeshNodeName;
    IniText m_HSIMeshNodeName;
    MaterialData* m_VDINode = nullptr;
    MaterialData* m_HSINode = nullptr;
    float m_RWRDisplayTime = 0;
    float m_HSITimer = 0;
};
