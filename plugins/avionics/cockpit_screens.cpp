#include "plugins/avionics/cockpit_screens.h"

#include "engine/object_cockpit.h"

namespace {

MaterialData* findMaterial(objICockpitObjectClass& cockpit, const wchar_t* nodeName)
{
    const int node = cockpit.objFindMeshNode(nodeName);
    return node == kNoMeshNode ? nullptr : cockpit.objGetMeshNodeMaterial(node);
}

void showRenderTexture(MaterialData& material, int texture)
{
    material.stages[0].texture = texture;
    material.stages[0].flags.clear({StageFlag::MipMap, StageFlag::TileU, StageFlag::TileV});
    material.flags.set(MaterialFlag::Dynamic);
}

} // namespace

avnCockpitScreens::avnCockpitScreens(const avnSection& section)
    : m_VDIMeshNodeName{section.text(L"VDIMeshNodeName")},
      m_HSIMeshNodeName{section.text(L"HSIMeshNodeName")},
      m_RWRDisplayTime{section.number(L"RWRDisplayTime", 2)},
      m_HSITimer{m_RWRDisplayTime}
{}

void avnCockpitScreens::findNodes(gfxIGraphicsEngineClass& graphics, objIObjectInfoClass& aircraft, int vdiTexture,
                                  int radarTexture)
{
    if (m_VDINode && m_HSINode)
        return;
    objICockpitObjectClass* cockpit = objQueryInfoObject<InfoObject::Cockpit>(aircraft);
    if (!cockpit)
        return;

    if (!m_VDINode && (m_VDINode = findMaterial(*cockpit, m_VDIMeshNodeName))) {
        m_VDINode->flags = kCockpitScreenMaterial;
        showRenderTexture(*m_VDINode, vdiTexture);
        strCopy(m_VDINode->effectShaderName, L"fltCockpitMap.fx");
        graphics.gfxUpdateMaterial(m_VDINode);
    }
    if (!m_HSINode && (m_HSINode = findMaterial(*cockpit, m_HSIMeshNodeName))) {
        m_HSINode->flags.clear(MaterialFlag::LightEnabled);
        showRenderTexture(*m_HSINode, radarTexture);
    }
}

void avnCockpitScreens::switchHSI(float dt, bool lockWarning, std::optional<int> radarTexture, int rwrTexture)
{
    if (!m_HSINode)
        return;
    m_HSITimer = lockWarning ? 0 : m_HSITimer + dt;
    m_HSINode->stages[0].texture = radarTexture && m_HSITimer >= m_RWRDisplayTime ? *radarTexture : rwrTexture;
}
