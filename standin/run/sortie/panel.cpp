/*
 * Draws the instrument panel across the bottom of the frame with the plates and texts of the
 * sketch functions. Later plates cover earlier ones, so draw works from back to front: the ground,
 * the screens, the lamps and the message. centreOf sets the layout, and the lamps and the message
 * line up with the screens through it. The string table stays loaded for the panel's lifetime,
 * because legends are looked up anew in each draw.
 */
#include "standin/run/sortie/panel.h"

#include "plugins/support/geometry/vectors.h"
#include "standin/run/sketch.h"

namespace standin {

namespace {

constexpr wchar_t kTexts[] = L"FlightText.str";
// Sizes are pixels. With its rim a screen takes 266 of the 300, which leaves gaps of 34, and the
// whole row needs a frame at least 3 * 300 + 266 = 1166 wide.
constexpr float kScreenSide = 256;
constexpr float kScreenSpacing = 300;
constexpr float kShieldHeight = 28;

constexpr ColorRGBA kWhite{1, 1, 1, 1};
constexpr ColorRGBA kBlack{0.02f, 0.02f, 0.03f, 1};
constexpr ColorRGBA kDark{0.07f, 0.08f, 0.10f, 1};
constexpr ColorRGBA kMetal{0.15f, 0.16f, 0.19f, 1};
constexpr ColorRGBA kEdge{0.30f, 0.31f, 0.35f, 1};
constexpr ColorRGBA kLegend{0.66f, 0.69f, 0.74f, 1};
constexpr ColorRGBA kAmber{1, 0.75f, 0.25f, 1};
constexpr ColorRGBA kRed{1, 0.3f, 0.22f, 1};

} // namespace

Panel::Panel(Engine& engine) : m_Engine{engine}, m_Font{createFont(engine.graphics, 15, FontFlag::Bold)}
{
    engine.texts.txtLoadTable(kTexts);
}

Panel::~Panel()
{
    // Matches the one load in the constructor. A copied panel would unload the table a second
    // time, which is why copying is ruled out.
    m_Engine.texts.txtUnloadTable(kTexts);
}

Vector2 Panel::centreOf(Screen screen) const
{
    const Picture& frame = m_Engine.graphics.frame();
    // Taking off 1.5 centres the row of four: a frame 1280 wide has them at 190, 490, 790 and
    // 1090. The centre lies 150 above the frame's lower edge.
    return {frame.width / 2 + (static_cast<int>(screen) - 1.5f) * kScreenSpacing,
            frame.height - kHeight + kShieldHeight + 10 + kScreenSide / 2};
}

void Panel::draw(fltIAvionicsClass& avionics, int vdiTexture, const wchar_t* message) const
{
    SoftwareGraphics& graphics = m_Engine.graphics;
    const auto width = static_cast<float>(graphics.frame().width);
    const auto top = static_cast<float>(graphics.frame().height - kHeight);
    drawPlate(graphics, kNoTexture, {width / 2, top + kHeight / 2}, {width, kHeight}, kMetal, kDark);
    // The shield strip and the thin edge overlap the ground plate, so they have to follow it.
    drawPlate(graphics, kNoTexture, {width / 2, top + kShieldHeight / 2}, {width, kShieldHeight}, kDark, kBlack);
    drawPlate(graphics, kNoTexture, {width / 2, top + 1}, {width, 2}, kEdge, kMetal);

    drawScreen(Screen::Radar, avionics.fltGetRadarTexture(), L"Radar");
    drawScreen(Screen::Attitude, vdiTexture, L"Attitude");
    drawScreen(Screen::Camera, avionics.fltGetTVTexture(), L"Camera");
    drawScreen(Screen::Threats, avionics.fltGetRWRTexture(), L"Threats");
    // Must follow the camera's drawScreen, which would otherwise paint over the word.
    if (!avionics.fltIsTVActive())
        drawLegend(L"Standby", centreOf(Screen::Camera), kEdge);
    drawLamps(avionics);
    // Sits in the shield strip above the radar, level with the lamps above the threats.
    drawText(message, {centreOf(Screen::Radar).x, top + kShieldHeight / 2 + 1}, kAmber);
}

void Panel::drawScreen(Screen screen, int texture, const wchar_t* legendKey) const
{
    const Vector2 centre = centreOf(screen);
    const auto square = [&](int picture, float side, const ColorRGBA& top, const ColorRGBA& bottom) {
        drawPlate(m_Engine.graphics, picture, centre, {side, side}, top, bottom);
    };
    // Nested squares of 266, 260 and 256 leave a rim of 3 pixels and a black border of 2. Without
    // a texture the black square remains as a dark screen.
    square(kNoTexture, kScreenSide + 10, kEdge, kMetal);
    square(kNoTexture, kScreenSide + 4, kBlack, kBlack);
    if (texture != kNoTexture)
        square(texture, kScreenSide, kWhite, kWhite);
    drawLegend(legendKey, centre + Vector2{0, kScreenSide / 2 + 13}, kLegend);
}

void Panel::drawLamps(fltIAvionicsClass& avionics) const
{
    const struct
    {
        const wchar_t* legendKey;
        int isLit;
        ColorRGBA color;
    } lamps[] = {{L"Search", avionics.fltGetRWRSearch(), kAmber},
                 {L"Track", avionics.fltGetRWRBandLight(BandLight::Sam), kAmber},
                 {L"Lock", avionics.fltGetRWRLock(), kRed},
                 {L"Launch", avionics.fltGetRWRLaunch(), kRed}};

    constexpr float kSpacing = 66;
    // Starts 99 left of the screen's middle, so that four lamps 60 wide with gaps of 6 span 258
    // pixels, about the width of the screen below.
    Vector2 centre{centreOf(Screen::Threats).x - 1.5f * kSpacing,
                   m_Engine.graphics.frame().height - kHeight + kShieldHeight / 2 + 1};
    for (const auto& [legendKey, isLit, color] : lamps) {
        const ColorRGBA& glass = isLit ? color : kMetal;
        drawPlate(m_Engine.graphics, kNoTexture, centre, {kSpacing - 6, 18}, glass, glass);
        // Black stands out on lit glass, while the edge colour keeps the legend faintly readable
        // on an unlit lamp.
        drawLegend(legendKey, centre, isLit ? kBlack : kEdge);
        centre.x += kSpacing;
    }
}

void Panel::drawLegend(const wchar_t* key, Vector2 centre, const ColorRGBA& color) const
{
    FixedText<64> text;
    m_Engine.texts.txtCopyString(kTexts, key, text.data(), text.capacity());
    drawText(text, centre, color);
}

void Panel::drawText(const wchar_t* text, Vector2 centre, const ColorRGBA& color) const
{
    // A POINT holds whole pixels, so a centre between two of them is rounded.
    drawPlainText(m_Engine.graphics, text, {std::lround(centre.x), std::lround(centre.y)},
                  {TextAlign::HorizontalCenter, TextAlign::VerticalCenter}, m_Font, color);
}

} // namespace standin
