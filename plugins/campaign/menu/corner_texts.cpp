/*
 * Puts a notice and a build stamp at the bottom of a menu screen and colours the stamp by the
 * result of the online version check. The constructor creates both texts hidden, the show
 * functions switch them, and the destructor hands them back to the display manager. A text that
 * was not created stays a null pointer, which the other methods allow for. mnuPollVersionStatus is
 * meant to be called repeatedly and stops asking after the first answer.
 */
#include "plugins/campaign/menu/corner_texts.h"

#include "core/services/binding.h"
#include "engine/menu_system.h"
#include "plugins/campaign/menu/string_table.h"

namespace {

constexpr int kSideMargin = 3;
constexpr int kBottomMargin = 2;
constexpr int kBuildStampFontSize = 14;
constexpr int kNoticeFontSize = 12;

constexpr uint32_t kTextColor = 0x808080;
constexpr uint32_t kShadowColor = 0x202020;
constexpr uint32_t kCurrentBuildColor = 0x00FF00;
constexpr uint32_t kOtherBuildColor = 0xFF0000;

void show(dspITextClass* text, bool visible)
{
    if (text)
        text->dspShow(visible);
}

} // namespace

void mnuCornerTextsClass::mnuCreateTexts()
{
    const auto display = intAcquire<dspIDisplayManagerClass>();
    const auto menu = intAcquire<mnuIMenuSystemClass>();
    m_Version = intAcquire<verIVersionClass>();
    // Both text pointers stay null in this case, and the object can still be used.
    if (!display || !menu)
        return;

    int width = 0;
    int height = 0;
    // The size is read once, here, so the texts keep their places if the screen size changes
    // later.
    menu->mnuGetScreenSize(&width, &height);

    // Position and anchor work together: on a screen of 1024 by 768 the stamp's right edge is at
    // 1021 and the bottom of both texts at 766.
    const auto createHidden = [&](const wchar_t* text, int x, TextAlign side, int fontSize, FontFlags fontFlags) {
        dspITextClass* created = display->dspCreateText({.text = text,
                                                         .x = x,
                                                         .y = height - kBottomMargin,
                                                         .anchor = {side, TextAlign::Bottom},
                                                         .color = kTextColor,
                                                         .fontName = L"Arial",
                                                         .fontSize = fontSize,
                                                         .fontFlags = fontFlags,
                                                         .opacity = kTextFullyOpaque,
                                                         .shadowColor = kShadowColor,
                                                         .shadowOffset = 1});
        // The created text can be null, which show ignores.
        show(created, false);
        return created;
    };
    m_BuildStamp = createHidden(MenuText{appGetBuildStamp()}, width - kSideMargin, TextAlign::Right,
                                kBuildStampFontSize, {FontFlag::Display, FontFlag::Bold});
    m_Notice = createHidden(appGetNoticeString(), kSideMargin, TextAlign::Left, kNoticeFontSize, FontFlag::Display);
}

void mnuCornerTextsClass::mnuDestroyTexts()
{
    // The texts were made by the display manager and must be deleted through it, so without it
    // they are left alone.
    if (const auto display = intAcquire<dspIDisplayManagerClass>()) {
        display->dspDeleteText(&m_Notice);
        display->dspDeleteText(&m_BuildStamp);
    }
    // Given up whether or not the display manager was there.
    m_Version.reset();
}

void mnuCornerTextsClass::mnuShowNotice(bool visible)
{
    show(m_Notice, visible);
}

void mnuCornerTextsClass::mnuShowBuildStamp(bool visible)
{
    show(m_BuildStamp, visible);
}

void mnuCornerTextsClass::mnuPollVersionStatus()
{
    // Once m_Status holds an answer the check is not asked again, so the colour is set at most
    // once. Without a stamp there is nothing to colour, and no question is asked.
    if (!m_BuildStamp || m_Status != OnlineCheck::NoAnswer || !m_Version)
        return;
    m_Status = m_Version->verPollOnlineCheck();
    // With any other status the stamp keeps the grey of kTextColor.
    if (m_Status == OnlineCheck::Current)
        m_BuildStamp->dspSetColor(kCurrentBuildColor);
    else if (m_Status == OnlineCheck::Different)
        m_BuildStamp->dspSetColor(kOtherBuildColor);
}
