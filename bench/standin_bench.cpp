#include "bench/measure.h"
#include "standin/graphics/software_graphics.h"
#include "standin/world/object_manager.h"
#include "standin/world/world.h"

#include <utility>

using namespace standin;

namespace {

constexpr int kFrames = 20;
constexpr int kDisplaySize = 256;
constexpr ColorRGBA kWhite{1, 1, 1, 1};
constexpr ColorRGBA kGreen{0.2f, 1, 0.3f, 0.9f};

/// A busy frame: sky and ground, four displays, and a HUD.
class SampleFrame
{
public:
    SampleFrame()
    {
        for (int& display : m_Displays)
            display = m_Graphics.gfxCreateRenderTexture(kDisplaySize, kDisplaySize);
        m_DisplayTarget->gfxGetDescription()->viewport = {0, 0, kDisplaySize - 1, kDisplaySize - 1};
        m_Graphics.gfxSelectFont(m_Graphics.gfxCreateFont({L"Arial", 20, {}, {}, {}, 0}));
        m_Graphics.gfxSetTextColor(kGreen);
    }

    void draw()
    {
        m_Graphics.gfxSetRenderTarget(m_DisplayTarget);
        for (const int display : m_Displays) {
            m_Graphics.gfxSetRenderTexture(display);
            m_Graphics.gfxClear();
            drawQuad(m_Backdrop, {0, 0}, {1, 1}, kWhite, kWhite);
            drawSymbols(30, 0.06f, 8, kDisplaySize);
        }

        m_Graphics.gfxSetRenderTarget(&m_Graphics.screen);
        m_Graphics.gfxSetRenderTexture(kRenderToScreen);
        m_Graphics.gfxClear();
        drawQuad(kNoTexture, {0, 0.5f}, {1, 0.5f}, {0.1f, 0.3f, 0.7f, 1}, {0.6f, 0.7f, 0.9f, 1});
        drawQuad(kNoTexture, {0, -0.5f}, {1, 0.5f}, {0.4f, 0.4f, 0.3f, 1}, {0.2f, 0.3f, 0.1f, 1});
        float x = -0.75f;
        for (const int display : m_Displays)
            drawQuad(display, {std::exchange(x, x + 0.5f), -0.7f}, {0.2f, 0.8f / 3}, kWhite, kWhite);
        drawQuad(m_Symbol, {0, 0.2f}, {0.3f, 0.5f}, kGreen, kGreen);
        drawSymbols(40, 0.06f, 30, Graphics::kScreenSize.height);
        m_Graphics.present(m_Window.get());
    }

private:
    /// White lines, `thickness` of every 16 texels, on a clear ground.
    int makeGrid(int size, int thickness)
    {
        const int texture = m_Graphics.gfxCreateLockableTexture(size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (x % 16 < thickness || y % 16 < thickness)
                    m_Graphics.textures[texture].picture.at(x, y) = kOpaqueWhite;
            }
        }
        return texture;
    }

    void drawQuad(int texture, Vector2 centre, Vector2 half, const ColorRGBA& top, const ColorRGBA& bottom)
    {
        const gfxQuadVertex corners[] = {{centre.x - half.x, kDrawingPlaneDepth, centre.y + half.y, top, 0, 0},
                                         {centre.x + half.x, kDrawingPlaneDepth, centre.y + half.y, top, 1, 0},
                                         {centre.x - half.x, kDrawingPlaneDepth, centre.y - half.y, bottom, 0, 1},
                                         {centre.x + half.x, kDrawingPlaneDepth, centre.y - half.y, bottom, 1, 1}};
        m_Graphics.gfxSetTexture(texture);
        m_Graphics.gfxSetQuadVertices(1, corners);
        m_Graphics.gfxDrawPrimitives();
    }

    void drawSymbols(int images, float halfSize, int texts, int height)
    {
        for (float image = 0; image < images; ++image)
            drawQuad(m_Symbol, {std::sin(image) / 2, std::cos(3 * image) / 2}, {halfSize, halfSize}, kGreen, kGreen);
        m_Graphics.gfxBeginText();
        for (int text = 0; text < texts; ++text)
            m_Graphics.gfxDrawText(L"12,500", height / 2, text * height / texts, kTextUnrotated, {});
        m_Graphics.gfxEndText();
    }

    UniqueResource<HWND, DestroyWindow> m_Window{
        CreateWindowW(L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, Graphics::kScreenSize.width,
                      Graphics::kScreenSize.height, nullptr, nullptr, nullptr, nullptr)};
    SoftwareGraphics m_Graphics;
    gfxIRenderTargetClass* m_DisplayTarget = m_Graphics.gfxCreateRenderTarget();
    int m_Displays[4];
    int m_Backdrop = makeGrid(kDisplaySize, 16);
    int m_Symbol = makeGrid(64, 2);
};

World g_World;
int g_Seen = 0;

/// What a radar asks of each object before it works anything out.
int lookAt(objIObjectClass* object, void*)
{
    WorldPosition position;
    objQueryInterface<objIObjectDetectClass>(object)->objGetDetectPosition(&position);
    g_Seen += object->objIsActive() && object->objGetId() != kNoObject && g_World.wldCheckPosition(position);
    return 0;
}

} // namespace

int main()
{
    SampleFrame sample;
    report("Software graphics, 1280 x 960 with a HUD and four displays",
           kFrames / bestSecondsFor(5,
                                    [&] {
                                        for (int frame = 0; frame < kFrames; ++frame)
                                            sample.draw();
                                    }),
           "fps", Target::AtLeast, 30);

    ObjectManager objects;
    for (int count = 0; count < 200; ++count)
        objects.addAircraft();
    const double seconds = bestSecondsFor(20, [&] {
        for (int pass = 0; pass < 1000; ++pass)
            objEnumerateGroup(objects, objects.objGetGroupId(kAircraftGroupName), 0, lookAt);
    });
    report("Stand-in world, one radar pass over 200 objects", seconds * 1000, "us");
}
