/*
 * Runs the avionics plug-in for one aircraft and composes the frame around it. The constructor
 * loads the library, takes its interface and lets it set itself up, and the destructor undoes
 * this. A frame goes from the camera's picture through the plug-in's displays to the outside view
 * with the HUD, and ends with the panel. The graphics' screen is shared by these steps and is
 * swapped between m_Eye and m_WholeScreen on the way.
 */
#include "standin/run/sortie/cockpit.h"

#include "core/files/file_functions.h"
#include "core/files/file_manager_interface.h"
#include "core/services/binding.h"
#include "core/services/library_manager_interface.h"
#include "plugins/support/geometry/vectors.h"
#include "standin/run/sketch.h"
#include "standin/run/sortie/scenery.h"

#include <stdexcept>

namespace standin {

namespace {

constexpr float kFieldOfView = 50;
constexpr Vector2 kPipperSize{64, 64};
constexpr ColorRGBA kPipperColor{0.45f, 1, 0.55f, 1};

} // namespace

CockpitView::CockpitView(Engine& engine, Theatre& theatre, const std::wstring& library,
                         const std::filesystem::path& folder)
    : m_Graphics{engine.graphics},
      m_Theatre{theatre},
      m_Panel{engine},
      m_Library{library},
      m_Symbols(folder / L"Symbols.cat"),
      m_WholeScreen{m_Graphics.screen},
      m_VDIScreen{theatre.player.cockpit.emplace().addNode(L"VDIScreen")}
{
    g_Binding.libraries->dllLoadLibrary(m_Library.c_str());
    m_Avionics = intAcquire<fltIAvionicsClass>();
    if (!m_Avionics) {
        // A constructor that throws gets no destructor call, so the library has to be freed here.
        g_Binding.libraries->dllFreeLibrary(m_Library.c_str());
        throw std::runtime_error{"the avionics library registers nothing"};
    }

    m_Eye.description.flags = ViewFlag::VerticalFieldOfView;
    m_Eye.description.fieldOfView = kFieldOfView;
    // The outside view ends where the panel begins: a frame 1080 high leaves it 1080 - 316 = 764
    // rows.
    m_Eye.setSize(m_Graphics.frame().width, m_Graphics.frame().height - Panel::kHeight);
    m_Camera = m_Graphics.gfxCreateRenderTarget();
    g_Binding.files->fmgOpenCatalog(m_Symbols.c_str(), kPriorityMovesForward);
    m_Pipper = m_Graphics.gfxLoadTexture(L"Pipper.TGA", TextureAlpha::Transparent, TextureFilter::Smooth,
                                         TextureSearch::Standard);

    // The threat library is looked for in the current folder, and the HUD is laid out for the current viewport.
    const ScopedDirectory in{folder.c_str()};
    m_Graphics.screen = m_Eye;
    m_Avionics->fltLoadAvionics((folder / L"Avionics.ini").c_str());
    m_Avionics->fltSetAircraft(&theatre.player);
    m_Graphics.screen = m_WholeScreen;
}

CockpitView::~CockpitView()
{
    // The interface is released before the library is freed, because the code behind it lives in
    // the library.
    m_Avionics->fltReleaseAvionics();
    m_Avionics.reset();
    g_Binding.libraries->dllFreeLibrary(m_Library.c_str());
    if (m_Pipper != kNoTexture)
        m_Graphics.gfxReleaseTexture(m_Pipper);
    g_Binding.files->fmgCloseCatalog(m_Symbols.c_str());
    m_Graphics.gfxReleaseRenderTarget(&m_Camera);
}

Vector2 CockpitView::pixelOf(const WorldPosition& position) const
{
    return Perspective{m_Graphics, m_Eye}.pixelOf(position - m_Eye.position);
}

void CockpitView::draw(const wchar_t* message)
{
    // Must come before fltRenderDisplays, or the scenery would cover the marks.
    if (m_Avionics->fltIsTVActive())
        drawCameraPicture();
    m_Avionics->fltRenderDisplays();
    m_Avionics->fltUpdateWarningSound();

    // pixelOf goes on using this pose until the next draw, even when the aircraft has moved on.
    m_Eye.position = m_Theatre.player.position;
    m_Eye.orientation = orientationOf(m_Theatre.player.attitude);
    m_Graphics.screen = m_Eye;
    drawOutside();
    // The panel counts its pixels from the frame's edges, so the full viewport has to be back
    // before it draws.
    m_Graphics.screen = m_WholeScreen;
    m_Panel.draw(*m_Avionics, m_VDIScreen.stages[0].texture, message);
}

// The plug-in aims the camera and draws its marks over the picture, but the picture is the engine's.
void CockpitView::drawCameraPicture()
{
    auto& camera = static_cast<RenderTarget&>(*m_Camera);
    // Perspective reads the pose from the render target itself, so the plug-in's position and
    // orientation are written straight into it.
    m_Avionics->fltSetupTVView(&camera);
    m_Avionics->fltGetCameraState(&camera.position);
    m_Avionics->fltGetCameraData(&camera.orientation);
    camera.setFieldOfView(camera.description.fieldOfView);

    m_Graphics.gfxSetRenderTarget(&camera);
    m_Graphics.gfxSetRenderTexture(m_Avionics->fltGetTVTexture());
    drawScenery({m_Graphics, camera}, m_Theatre);
    // Texture and target are both put back, or what follows would still go into the camera's
    // picture.
    m_Graphics.gfxSetRenderTexture(kRenderToScreen);
    m_Graphics.gfxSetRenderTarget(&m_Graphics.screen);
}

void CockpitView::drawOutside()
{
    const Perspective view{m_Graphics, m_Eye};
    drawScenery(view, m_Theatre);

    m_Graphics.gfxBegin2D(1);
    m_Avionics->fltDrawHUD();
    // The aim is an offset from the eye. One behind it would be divided by a negative distance in
    // Perspective and appear mirrored in the view, so the sign of its forward part decides.
    if (Vector3 aim; m_Avionics->fltGetAimingPoint(&aim) && geoDot(aim, m_Eye.orientation.forward) > 0)
        drawPlate(m_Graphics, m_Pipper, view.pixelOf(aim), kPipperSize, kPipperColor, kPipperColor);
    m_Graphics.gfxEnd2D();
}

} // namespace standin
