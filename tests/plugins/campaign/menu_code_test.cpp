#include "plugins/campaign/menu/campaign_options.h"
#include "plugins/campaign/menu/menu_code.h"
#include "tests/support/engine_test.h"
#include "tests/support/ini_text.h"

using namespace standin;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

/// Takes the version service's place, and answers the online check as it is told to.
struct ScriptedVersion : verIVersionClass
{
    using Interface = verIVersionClass;

    OnlineCheck answer = OnlineCheck::NoAnswer;

    // Clears the entry under this interface code first, so that the scripted answers can stand
    // there.
    ScriptedVersion() { appGetInterfaceManager()->intUnregisterInterface(kCode); }

    OnlineCheck verPollOnlineCheck() override { return answer; }
    void verSetFileName(const wchar_t*) override {}
    iniFileClass* verOpenFile() override { return nullptr; }
    void verReleaseFile() override {}
    void verSetValue(int) override {}
    int verGetValue() override { return 0; }
    void verStartOnlineCheck(const wchar_t*, const wchar_t*) override {}
    const wchar_t* verGetOnlineVersion() override { return L""; }
};

class MenuCode : public EngineTest
{
};

TEST_F(MenuCode, AClickOnAButtonOrEscapeLeadsOnOrBack)
{
    using enum InputEventKind;
    m_Menu.screen.add<Button>(kBackButtonId);
    m_Menu.screen.add<List>(2);
    m_Menu.screen.add<Button>(3);
    const std::vector<Transition> back{{MenuTransition::Back, kBackButtonId, MenuFade::Normal}};
    const std::vector<Transition> on{{MenuTransition::Forward, 3, MenuFade::Normal}};
    // The low four flag bits decide: a pointer button acts when they are clear, Escape when one is
    // set, so 0xF0 counts as clear for both. Other buttons, other keys, a list under the pointer
    // and an unknown kind of event do nothing.
    const struct
    {
        InputEventKind kind;
        int code;
        uint8_t flags;
        int underPointer;
        std::vector<Transition> expected;
    } cases[] = {
        {PointerButton, 0, 0x00, 3, on},
        {PointerButton, 0, 0xF0, 1, back},
        {PointerButton, 0, 0x08, 3, {}},
        {PointerButton, 1, 0x00, 3, {}},
        {PointerButton, 0, 0x00, 2, {}},
        {Key, 1, 0x04, 3, back},
        {Key, 1, 0xF0, 3, {}},
        {Key, 2, 0x01, 3, {}},
        {InputEventKind{2}, 0, 0x00, 3, {}},
    };

    MenuCodeClass code;
    code.mnuInit();
    for (const auto& [kind, keyCode, flags, underPointer, expected] : cases) {
        m_Menu.controlUnderPointer = underPointer;
        const mnuInputEvent event{kind, {}, keyCode, flags};
        EXPECT_EQ(code.mnuOnInput(&event), std::ssize(expected));
        // Takes the recorded transitions out, so that each case starts with an empty record.
        EXPECT_EQ(std::exchange(m_Menu.transitions, {}), expected);
    }

    m_Menu.screen.code = &code;
    // Escape depends on the back button: without that control on the screen it leads nowhere.
    m_Menu.screen.controls.erase(kBackButtonId);
    EXPECT_EQ(m_Menu.pressEscape(), 0);
    code.mnuExit();
}

TEST_F(MenuCode, TheCornerTextsStartHiddenInTheirCorners)
{
    // The size must be set before the texts are created, since their places derive from it: 800 -
    // 3 = 797 and 600 - 2 = 598.
    m_Menu.screenWidth = 800;
    m_Menu.screenHeight = 600;
    mnuCornerTextsClass corners;
    ASSERT_EQ(m_Display.texts.size(), 2u);
    // These refer to the display's own texts, so they show later changes of visibility.
    const DisplayText& stamp = m_Display.texts.front();
    const DisplayText& notice = m_Display.texts.back();
    const auto looks = [](const DisplayText& text) {
        const dspTextDescriptor& d = text.descriptor;
        return std::tuple{text.text, d.x, d.y, d.anchor.bits, d.fontSize, d.fontFlags.bits, text.visible};
    };
    EXPECT_THAT(looks(stamp), FieldsAre(appGetBuildStamp(), 797, 598, 0x44u, 14, 0x10000002u, false));
    EXPECT_THAT(looks(notice), FieldsAre(appGetNoticeString(), 3, 598, 0x42u, 12, 0x10000000u, false));

    corners.mnuShowNotice(true);
    EXPECT_TRUE(notice.visible && !stamp.visible);
    corners.mnuShowBuildStamp(true);
    EXPECT_TRUE(stamp.visible);
}

TEST_F(MenuCode, TheOnlineChecksFirstAnswerColoursTheBuildStamp)
{
    using enum OnlineCheck;
    Registered<ScriptedVersion> version;
    // Each call builds new corner texts, because the first real answer sticks: after Current the
    // stamp stays green even when Different follows. Grey means that no answer has come yet.
    const auto coloursAfter = [&](std::initializer_list<OnlineCheck> answers) {
        mnuCornerTextsClass corners;
        std::vector<uint32_t> colours;
        for (const OnlineCheck answer : answers) {
            version.answer = answer;
            corners.mnuPollVersionStatus();
            colours.push_back(m_Display.texts.front().descriptor.color);
        }
        return colours;
    };
    EXPECT_THAT(coloursAfter({NoAnswer, Current, Different}), ElementsAre(0x808080, 0x00FF00, 0x00FF00));
    EXPECT_THAT(coloursAfter({Different, Current}), ElementsAre(0xFF0000, 0xFF0000));

    // Without any texts to work on, both calls below must simply return.
    m_Display.refusesTexts = true;
    mnuCornerTextsClass absent;
    absent.mnuShowNotice(true);
    absent.mnuPollVersionStatus();
}

TEST_F(MenuCode, CampaignLevelsAreStoredAsExactWords)
{
    // The lower-case "normal" is not recognised and reads as Easy, while "NORMAL" is. A missing
    // supply entry reads as Limited.
    iniFileClass options = iniFrom("[Campaign]\nDifficulty=normal\nLength=NORMAL\nWeaponSupply=UNLIMITED\n");
    EXPECT_EQ(mnuGetCampaignDifficulty(options), CampaignDifficulty::Easy);
    EXPECT_EQ(mnuGetCampaignLength(options), CampaignLength::Normal);
    EXPECT_EQ(mnuGetCampaignSupply(options, L"WeaponSupply"), CampaignSupply::Unlimited);
    EXPECT_EQ(mnuGetCampaignSupply(options, L"Missing"), CampaignSupply::Limited);

    // Values out of range are stored as the nearest level: 7 becomes HARD and -3 becomes SHORT.
    mnuSetCampaignDifficulty(options, CampaignDifficulty{7});
    mnuSetCampaignLength(options, CampaignLength{-3});
    mnuSetCampaignSupply(options, L"WeaponSupply", CampaignSupply::Limited);
    EXPECT_EQ(iniSummary(options), L"[Campaign] Difficulty=HARD Length=SHORT WeaponSupply=LIMITED");
}

} // namespace
