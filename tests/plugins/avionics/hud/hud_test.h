#pragma once

#include "tests/plugins/avionics/avionics_test.h"

/// A HUD that may use the whole of a 4:3 screen, and a radar to lock with. Its measures are round: a position of 0.1 in
/// the data file is 100 pixels across or 75 down, a size of 0.1 is 100 pixels, and a direction shows 500 pixels from
/// the centre for each unit of its tangent.
class HudTest : public AvionicsTest
{
protected:
    static constexpr Vector2 kCentre{500.5f, 375.5f};

    HudTest();

    /// Adds a symbol to the navigation mode.
    void show(const std::string& type, const std::string& keys = "");
    /// The same for one whose image is "<name>", 20 pixels in size unless the keys say otherwise.
    void showImage(const std::string& type, const std::string& name, const std::string& keys = "");
    /// Takes them all out of the data file again.
    void forgetSymbols();
    /// Draws a frame with the pilot's head turned that many degrees to the right of the nose and above it.
    void look(float right = 0, float up = 0);
    /// Has the radar track the target, which must lie within its reach.
    void track(const standin::Object& target);

    /// The one quad drawn with that texture. It throws when there is none or more than one.
    standin::DrawnQuad quad(const wchar_t* texture) const;
    /// The middles of all quads drawn with that texture, from the HUD's centre.
    std::vector<Vector2> places(const wchar_t* texture) const;
    /// Where that text is, from the HUD's centre and to half a pixel. It throws when there is none.
    Vector2 textPlace(const wchar_t* text) const;
    std::vector<std::wstring> texts() const { return m_Graphics.textsOn(kRenderToScreen); }
};

inline auto Near(float x, float y)
{
    return PointNear(x, y, 0.02f);
}

/// For `places`: once, there.
inline auto OnlyAt(float x, float y)
{
    return testing::ElementsAre(Near(x, y));
}

/// For `textPlace`.
inline auto Rounded(float x, float y)
{
    return PointNear(x, y, 0.51f);
}
