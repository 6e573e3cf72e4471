#pragma once

#include "tests/plugins/avionics/avionics_test.h"

/// The radar of `DataFile::addRadar`, whose scope shows its contacts and the acquisition symbol in every mode.
class RadarTest : public AvionicsTest
{
protected:
    /// A little more than the two bars take.
    static constexpr float kScanTime = 2.04f;
    static constexpr const char* kDisplays[] = {"RadarDisplaySEARCH", "RadarDisplayTWS", "RadarDisplaySTT",
                                                "RadarDisplayACM"};

    RadarTest()
    {
        m_Data.addRadar();
        addToEveryDisplay("SymbolType=TARGET_SYMBOL|ImageSize=0.05|TextureName=unknown|IFFTarget=friend|"
                          "Hit1Target=hit1|Hit2Target=hit2|ShowPriorityTarget=1|ShowTargetDesignation=1");
        addToEveryDisplay("SymbolType=ACQUISITION_SYMBOL|ImageSize=0.1|TextureName=cursor");
    }

    void addToEveryDisplay(const std::string& symbol)
    {
        for (const char* display : kDisplays)
            m_Data.addSymbol(display, symbol);
    }

    void command(AvionicsCommand code) { avionics().fltHandleCommand(code); }
    RadarMode mode() { return avionics().fltGetRadarMode(); }

    /// How the last frame showed each contact, oldest first: "hit1", "hit2", "unknown" or "friend".
    std::vector<std::wstring> contacts() const
    {
        std::vector<std::wstring> shown;
        for (const standin::DrawnQuad& quad : m_Graphics.quads) {
            if (quad.textureName != L"scope.bmp" && quad.textureName != L"cursor")
                shown.push_back(quad.textureName);
        }
        return shown;
    }

    Vector2 cursor() const { return m_Graphics.quadsWith(L"cursor").at(0).centre(); }
    std::vector<std::wstring> scopeTexts() { return m_Graphics.textsOn(avionics().fltGetRadarTexture()); }
};
