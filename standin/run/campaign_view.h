#pragma once

#include "standin/menu/display_manager.h"
#include "standin/menu/menu_system.h"
#include "standin/run/sketch.h"

namespace standin {

/// Draws the campaign screen's controls as they are at that moment, in the middle of a frame of any width.
class CampaignView
{
public:
    /// `heading` is a key of the view's string table. The screen must have all the controls of its layout.
    CampaignView(Engine& engine, MenuScreen& screen, const DisplayManager& display, const wchar_t* heading);
    ~CampaignView();
    CampaignView(const CampaignView&) = delete;
    CampaignView& operator=(const CampaignView&) = delete;

    /// `focus` is the control that stands out, or `kNoControl`.
    void draw(int focus);
    /// Goes over what `draw` has drawn.
    void drawPopup(const Popup& popup);

    /// What the fields show, in the order in which they are laid out, with "|" between them.
    std::wstring summary();

private:
    /// Pixels: x counts from the middle of the frame, and y from its top.
    struct Box
    {
        int left;
        int top;
        int width;
        int height;
    };

    void drawPanel(const Box& panel, int column, int focus);
    void drawField(const Box& box, const wchar_t* text, bool enabled, bool focused);
    void drawButton(const Box& box, const wchar_t* labelKey, bool focused);
    void drawCornerTexts();

    /// An inset draws the bottom corners together.
    void fill(const Box& box, const ColorRGBA& color, int bottomInset = 0);
    void fillFramed(const Box& box, const ColorRGBA& color, const ColorRGBA& frameColor);
    void write(const wchar_t* text, int x, int y, int font, const ColorRGBA& color, TextAlign side = TextAlign::Left);
    FixedText<256> label(const wchar_t* key) const;
    int middle() const { return m_Graphics.frame().width / 2; }

    SoftwareGraphics& m_Graphics;
    TextManager& m_Texts;
    MenuScreen& m_Screen;
    const DisplayManager& m_Display;

    Caption m_Title;
    Caption m_Heading;
    Caption m_Hint;
    int m_LabelFont;
    int m_ValueFont;
    int m_ButtonFont;
    std::map<const DisplayText*, int> m_CornerFonts;
};

} // namespace standin
