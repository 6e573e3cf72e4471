#pragma once

#include "engine/avionics.h"
#include "standin/run/engine.h"

namespace standin {

/// The instrument panel along the bottom of the frame: four screens, and the warning receiver's lamps.
class Panel
{
public:
    static constexpr int kHeight = 316;

    /// From left to right.
    enum class Screen
    {
        Radar,
        Attitude,
        Camera,
        Threats
    };

    explicit Panel(Engine& engine);
    ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    /// In pixels of the frame.
    Vector2 centreOf(Screen screen) const;

    /// The viewport must be the whole frame.
    void draw(fltIAvionicsClass& avionics, int vdiTexture, const wchar_t* message) const;

private:
    void drawScreen(Screen screen, int texture, const wchar_t* legendKey) const;
    void drawLamps(fltIAvionicsClass& avionics) const;
    void drawLegend(const wchar_t* key, Vector2 centre, const ColorRGBA& color) const;
    void drawText(const wchar_t* text, Vector2 centre, const ColorRGBA& color) const;

    Engine& m_Engine;
    int m_Font;
};

} // namespace standin
