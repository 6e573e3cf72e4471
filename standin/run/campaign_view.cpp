/*
 * Paints the campaign screen from its live controls: a plate over the whole frame, two panels of
 * labelled fields, a row of buttons and the display's corner texts. The layout is fixed in the
 * numbers below, while the values are read from the controls at each draw, so a change there shows
 * in the next frame. Panels, fields and buttons are laid out in boxes, which end in `fill` and
 * `write`, where the frame's middle is added to x. The table of fields serves the panels and the
 * summary alike, so both keep one order.
 */
#include "standin/run/campaign_view.h"

#include "standin/menu/campaign_world.h"

namespace standin {

namespace {

using namespace campaign_screen;

constexpr wchar_t kTexts[] = L"CampaignView.str";

// Pairs a control with the key of its label in the string table, not with the label's text.
struct Labelled
{
    int id;
    const wchar_t* labelKey;
};

// The left panel is filled first.
constexpr Labelled kFields[] = {
    {kCampaign, L"Campaign"},         {kForce, L"Force"},           {kDifficulty, L"Difficulty"},
    {kWeaponSupply, L"WeaponSupply"}, {kMercenary, L"Mercenary"},   {kFunds, L"Funds"},
    {kAircraft, L"Aircraft"},         {kTextureSet, L"TextureSet"}, {kService, L"Service"},
    {kSquadron, L"Squadron"},         {kUnitName, L"UnitName"},
};
// Of the 11 fields the left panel takes the first 6, Campaign to Funds, and the right one the
// other 5.
constexpr int kFieldsPerPanel = 6;

constexpr int kMargin = 28;
constexpr int kPanelTop = 200;
constexpr int kPanelWidth = 520;
constexpr int kPanelHeight = 556;
constexpr int kFieldPitch = 86;
constexpr int kLabelHeight = 28;
constexpr int kFieldHeight = 44;
constexpr int kButtonWidth = 180;
constexpr int kButtonHeight = 52;

constexpr ColorRGBA kBright{0.96f, 0.97f, 0.98f, 1};
constexpr ColorRGBA kMuted{0.66f, 0.72f, 0.84f, 1};
constexpr ColorRGBA kFaint{0.40f, 0.45f, 0.56f, 1};
constexpr ColorRGBA kAmber{0.97f, 0.77f, 0.42f, 1};
constexpr ColorRGBA kNight{0.04f, 0.07f, 0.14f, 1};
constexpr ColorRGBA kDusk{0.11f, 0.16f, 0.30f, 1};
constexpr ColorRGBA kPanel{0.10f, 0.15f, 0.27f, 1};
constexpr ColorRGBA kEdge{0.22f, 0.30f, 0.47f, 1};
// The one color here with an alpha below 1, which makes `fill` blend it.
constexpr ColorRGBA kVeil{0, 0, 0, 0.6f};

// Reads red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, and ignores the rest:
// 0xFF8000 gives 1, about 0.5 and 0.
ColorRGBA opaqueColor(uint32_t rgb)
{
    const auto part = [&](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    return {part(16), part(8), part(0), 1};
}

// The id must be among the screen's controls. One that is no list is read as an edit.
std::wstring shownText(MenuScreen& screen, int id)
{
    const List* list = std::get_if<List>(&screen.controls.at(id));
    return list ? std::wstring{list->selectedText()} : screen.edit(id).text;
}

} // namespace

CampaignView::CampaignView(Engine& engine, MenuScreen& screen, const DisplayManager& display, const wchar_t* heading)
    : m_Graphics{engine.graphics},
      m_Texts{engine.texts},
      m_Screen{screen},
      m_Display{display},
      m_Title(engine, kTexts, L"Title", 68),
      m_Heading(engine, kTexts, heading, 32),
      m_Hint(engine, kTexts, L"Hint", 20),
      m_LabelFont{createFont(m_Graphics, 20)},
      m_ValueFont{createFont(m_Graphics, 26)},
      m_ButtonFont{createFont(m_Graphics, 26, FontFlag::Bold)}
{
    // Kept loaded as long as the view lives, because `label` copies from it at every draw.
    m_Texts.txtLoadTable(kTexts);
}

CampaignView::~CampaignView()
{
    m_Texts.txtUnloadTable(kTexts);
}

void CampaignView::draw(int focus)
{
    const Vector2 size{static_cast<float>(m_Graphics.frame().width), static_cast<float>(m_Graphics.frame().height)};
    // Goes first, as it covers the whole frame and with it whatever was there before.
    drawPlate(m_Graphics, kNoTexture, {size.x / 2, size.y / 2}, size, kDusk, kNight);
    m_Title.draw(0.83f, kBright);
    m_Heading.draw(0.69f, kAmber);
    m_Hint.draw(-0.85f, kMuted);

    // This is 14 + 520 = 534, so the panels reach from -534 to -14 and from 14 to 534, with one
    // margin of 28 between them.
    constexpr int kRight = kMargin / 2 + kPanelWidth;
    drawPanel({-kRight, kPanelTop, kPanelWidth, kPanelHeight}, 0, focus);
    drawPanel({kRight - kPanelWidth, kPanelTop, kPanelWidth, kPanelHeight}, 1, focus);

    // The row starts at 200 + 556 + 28 = 784. Options follows Back after one margin, at -326, and
    // Start ends flush with the right panel at 534.
    constexpr int kTop = kPanelTop + kPanelHeight + kMargin;
    drawButton({-kRight, kTop, kButtonWidth, kButtonHeight}, L"Back", focus == kBackButtonId);
    drawButton({-kRight + kButtonWidth + kMargin, kTop, kButtonWidth, kButtonHeight}, L"Options", focus == kOptions);
    drawButton({kRight - kButtonWidth, kTop, kButtonWidth, kButtonHeight}, L"Start", focus == kStart);
    drawCornerTexts();
}

void CampaignView::drawPopup(const Popup& popup)
{
    // `fill` adds the middle again, so a left of -middle() puts the veil's edge at pixel 0.
    fill({-middle(), 0, m_Graphics.frame().width, m_Graphics.frame().height}, kVeil);

    constexpr Box kWindow{-320, 340, 640, 272};
    constexpr int kLeft = kWindow.left + kMargin;
    fillFramed(kWindow, kPanel, kAmber);
    write(popup.title.c_str(), kLeft, kWindow.top + 42, m_ButtonFont, kAmber);
    write(popup.information.c_str(), kLeft, kWindow.top + 92, m_LabelFont, kMuted);
    drawField({kLeft, kWindow.top + 112, kWindow.width - 2 * kMargin, kFieldHeight}, popup.proposal.c_str(), true,
              false);

    // The top is 340 + 272 - 28 - 52 = 532, below the field, which ends at 496. With kLeft at
    // -292, Accept runs from 112 to 292 and mirrors Cancel.
    constexpr int kTop = kWindow.top + kWindow.height - kMargin - kButtonHeight;
    drawButton({kLeft, kTop, kButtonWidth, kButtonHeight}, L"Cancel", false);
    drawButton({-kLeft - kButtonWidth, kTop, kButtonWidth, kButtonHeight}, L"Accept", true);
}

std::wstring CampaignView::summary()
{
    std::wstring texts;
    for (const Labelled& field : kFields)
        texts += shownText(m_Screen, field.id) + L'|';
    // Each field leaves a bar behind it, even an empty one, so only the last bar has to go. The
    // string cannot be empty here, since the table of fields is not.
    texts.pop_back();
    return texts;
}

void CampaignView::drawPanel(const Box& panel, int column, int focus)
{
    fillFramed(panel, kPanel, kEdge);
    // The first field starts 14 + 28 + 6 = 48 below the panel's top, at 248, and the next one 86
    // further down, at 334.
    Box box{panel.left + kMargin, panel.top + kMargin / 2 + kLabelHeight + 6, panel.width - 2 * kMargin, kFieldHeight};
    const auto fields = std::span{kFields}.subspan(column * kFieldsPerPanel);
    // `first` must not ask for more than the span holds, and the right panel has only 5 fields
    // left.
    for (const auto& [id, labelKey] : fields.first(std::min<size_t>(fields.size(), kFieldsPerPanel))) {
        const auto& control = m_Screen.controls.at(id);
        const bool enabled = std::visit([](const ControlState& state) { return state.isUsable(); }, control);
        // `write` centers text on its y, so this is the middle of the strip kept for the label
        // above the field.
        const int labelY = box.top - kLabelHeight / 2;
        write(label(labelKey), box.left, labelY, m_LabelFont, enabled ? kMuted : kFaint);
        drawField(box, shownText(m_Screen, id).c_str(), enabled, id == focus);

        if (const List* list = std::get_if<List>(&control)) {
            // The caption says why there is no choice, and is not taken back when there is one again.
            if (!enabled)
                write(list->captionChild.caption.c_str(), panel.left + panel.width / 2,
                      panel.top + panel.height - 2 * kMargin, m_LabelFont, kMuted, TextAlign::HorizontalCenter);
            // An inset of 8 on a width of 16 brings both bottom corners to x = 8, which turns the
            // quad into a triangle that points down.
            constexpr int kArrow = 8;
            fill({box.left + box.width - 4 * kArrow, box.top + (box.height - kArrow) / 2, 2 * kArrow, kArrow + 1},
                 enabled ? kMuted : kEdge, kArrow);
        }
        box.top += kFieldPitch;
    }
}

// A disabled field is filled in the panel's own color, so that just its frame and faint text
// remain. Focus changes only the frame.
void CampaignView::drawField(const Box& box, const wchar_t* text, bool enabled, bool focused)
{
    fillFramed(box, enabled ? kNight : kPanel, focused ? kAmber : kEdge);
    write(text, box.left + kMargin / 2, box.top + box.height / 2, m_ValueFont, enabled ? kBright : kFaint);
}

void CampaignView::drawButton(const Box& box, const wchar_t* labelKey, bool focused)
{
    fill(box, focused ? kAmber : kEdge);
    write(label(labelKey), box.left + box.width / 2, box.top + box.height / 2, m_ButtonFont, focused ? kNight : kBright,
          TextAlign::HorizontalCenter);
}

// The campaign screen leaves its corner texts hidden. They are drawn all the same, for the run to show them.
void CampaignView::drawCornerTexts()
{
    for (const DisplayText& corner : m_Display.texts) {
        const dspTextDescriptor& look = corner.descriptor;
        // The font is made when a corner text is first drawn, then found again by that text's
        // address. Size and flags therefore count only at that first draw, while position, anchor
        // and color are read each time.
        const auto [font, isNew] = m_CornerFonts.try_emplace(&corner);
        if (isNew)
            font->second = createFont(m_Graphics, look.fontSize, look.fontFlags);
        drawPlainText(m_Graphics, corner.text.c_str(), {look.x, look.y}, look.anchor, font->second,
                      opaqueColor(look.color));
    }
}

// Only x is shifted: in a frame 1280 pixels wide, a left of -534 lands at 640 - 534 = 106.
void CampaignView::fill(const Box& box, const ColorRGBA& color, int bottomInset)
{
    const auto corner = [&](int x, int y) {
        return gfxQuadVertex{.x = static_cast<float>(middle() + box.left + x),
                             .depth = kDrawingPlaneDepth,
                             .y = static_cast<float>(box.top + y),
                             .color = color,
                             .u = 0,
                             .v = 0};
    };
    const QuadCorners corners{corner(0, 0), corner(box.width, 0), corner(bottomInset, box.height),
                              corner(box.width - bottomInset, box.height)};
    m_Graphics.gfxSetStateFlag(0);
    // Set for each quad, so that a veil does not leave blending on for the opaque box after it.
    m_Graphics.gfxSetAlphaBlend(color.alpha < 1);
    drawPlainQuad(m_Graphics, corners);
}

// The frame is what stays visible of the larger box once the smaller one is drawn over it, so the
// order matters.
void CampaignView::fillFramed(const Box& box, const ColorRGBA& color, const ColorRGBA& frameColor)
{
    constexpr int kFrame = 2;
    fill(box, frameColor);
    fill({box.left + kFrame, box.top + kFrame, box.width - 2 * kFrame, box.height - 2 * kFrame}, color);
}

void CampaignView::write(const wchar_t* text, int x, int y, int font, const ColorRGBA& color, TextAlign side)
{
    drawPlainText(m_Graphics, text, {middle() + x, y}, {side, TextAlign::VerticalCenter}, font, color);
}

// Returned by value: the callers hand the temporary straight to `write`, and it lives until that
// call ends.
FixedText<256> CampaignView::label(const wchar_t* key) const
{
    FixedText<256> text;
    m_Texts.txtCopyString(kTexts, key, text.data(), text.capacity());
    return text;
}

} // namespace standin
