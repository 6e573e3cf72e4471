/*
 * Runs one display through its life: it holds what loading made, draws it frame by frame, and
 * gives it back. A render pass clears the last aiming result, reads the frame's state into the
 * shared context, then draws over the screen or into a texture; if neither works, the symbols are
 * only updated. The list of symbols follows the aircraft's master mode. The aiming point that
 * callers ask for afterwards is whatever that pass left in the context.
 */
#include "plugins/avionics/hud/hud_display.h"

#include <utility>

void avnHUDDisplayClass::avnRelease()
{
    m_Context.own = {};
    m_Context.target.reset();
    m_Display.reset();
}

void avnHUDDisplayClass::avnSetAircraft(objIObjectClass* aircraft)
{
    if (m_Display)
        m_Context.own = avnHUDAircraft{aircraft};
}

void avnHUDDisplayClass::avnUpdateGroundScroll(float dt)
{
    if (m_Display && m_Context.own.info)
        m_Display->ball.scroll(m_Context.own.info->objGetInfoFloatA() * dt);
}

bool avnHUDDisplayClass::avnGetAimingPoint(Vector3& point) const
{
    if (!m_Display || !m_Context.aiming.hasPoint)
        return false;
    point = m_Context.aiming.point;
    return true;
}

void avnHUDDisplayClass::avnRender()
{
    if (!m_Display)
        return;
    // Cleared ahead of the check below, so that a frame without a complete aircraft does not keep
    // the aiming of the one before.
    m_Context.aiming = {};
    if (!m_Context.own.isComplete())
        return;

    m_Context.readFrame();
    if (m_Display->isHeadUp ? drawHeadUp() : drawIntoTexture())
        return;
    // Symbols still get their update when nothing was drawn, but the landing list is left out.
    for (const auto& symbol : currentSymbols(false))
        symbol->avnUpdate(m_Context);
}

bool avnHUDDisplayClass::drawHeadUp()
{
    gfxIRenderTargetClass* screen = m_Display->screen;
    gfxRenderTargetDescription* description = screen ? screen->gfxGetDescription() : nullptr;
    if (!description)
        return false;
    gfxViewRecord camera{};
    screen->gfxGetViewRecord(&camera);
    // Turned into the aircraft's own axes, with y forward, so that fading and placing depend only
    // on how far the camera looks away from the nose.
    const Vector3 view = geoRotate(camera.direction, m_Context.own.orientation);
    const float visibility = avnHUDVisibility(view);
    const std::optional<avnHUDGeometry> geometry =
        visibility > 0 ? avnPlaceHUD(m_Display->layout, *description, view, screen->gfxGetZoom()) : std::nullopt;
    if (!geometry)
        return false;

    // The fade goes into a copy, so that it does not build up in the loaded colour from frame to
    // frame.
    ColorRGBA color = m_Display->color;
    color.alpha *= visibility;
    // The engine takes up a new viewport only when 2-D mode begins.
    const gfxViewport wholeScreen = std::exchange(description->viewport, geometry->viewport);
    graphics().gfxEnd2D();
    graphics().gfxBegin2D();
    drawContents(*geometry, color);
    graphics().gfxEnd2D();
    // Put back before 2-D mode starts again, or the caller's later drawing would stay confined to
    // the HUD's rectangle.
    description->viewport = wholeScreen;
    graphics().gfxBegin2D();
    return true;
}

bool avnHUDDisplayClass::drawIntoTexture()
{
    // The cockpit screens are drawn through a render target of their own, so it is that one's viewport that counts.
    gfxIRenderTargetClass* target = graphics().gfxGetRenderTarget();
    gfxRenderTargetDescription* description = target ? target->gfxGetDescription() : nullptr;
    if (!description || !m_Display->texture)
        return false;

    graphics().gfxSetRenderTexture(m_Display->texture.handle());
    const gfxViewport before = std::exchange(description->viewport, m_Display->layout.viewport);
    graphics().gfxBeginScene();
    graphics().gfxBegin2D();
    graphics().gfxClear();
    drawContents(m_Display->layout, m_Display->color);
    graphics().gfxEnd2D();
    description->viewport = before;
    graphics().gfxEndScene();
    return true;
}

void avnHUDDisplayClass::drawContents(const avnHUDGeometry& geometry, const ColorRGBA& color)
{
    graphics().gfxSelectFont(m_Display->font);
    graphics().gfxSetTextColor(m_Display->textColor);
    avnHUDPainter painter{graphics(), m_Context.material, geometry, color};
    // The ball goes first, so that the symbols lie on top of it.
    m_Display->ball.avnDrawVDIBall(painter, m_Context.own.attitude);
    for (const auto& symbol : currentSymbols(true))
        symbol->avnDraw(m_Context, painter);
}

// Needs a loaded display and the aircraft's info, as it reads through both. The two attack modes
// win over a landing configuration; with a landing configuration but no landing list, navigation
// is shown.
const avnHUDDisplayClass::Symbols& avnHUDDisplayClass::currentSymbols(bool mayBeLanding) const
{
    switch (objGetMasterMode(*m_Context.own.info)) {
    case MasterMode::AirToAir:
        return m_Display->airToAir;
    case MasterMode::AirToGround:
        return m_Display->airToGround;
    default:
        const bool isLanding = mayBeLanding && m_Display->landing && m_Context.own.is(IntValue::LandingConfiguration);
        return isLanding ? *m_Display->landing : m_Display->navigation;
    }
}
