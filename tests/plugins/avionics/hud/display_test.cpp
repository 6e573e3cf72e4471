/*
 * Runs the plugin against recorded graphics and compares the quads and texts that come out with
 * places worked out by hand. The data file is filled before start() loads it, and a later change
 * to it needs reload(), while new values of the aircraft or the pilot's view show at the next
 * look(). The tests go from the choice of the symbol list, through place, colour and viewport on
 * several screens, to what is allocated in flight and still held after release.
 */
#include "tests/plugins/avionics/hud/full_hud.h"
#include "tests/plugins/avionics/hud/hud_test.h"
#include "tests/support/allocation_counter.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HudDisplay : public HudTest
{
protected:
    standin::RenderTarget& m_Screen = m_Graphics.screen;
};

TEST_F(HudDisplay, TheMasterModeAndTheLandingGearChooseTheList)
{
    m_Data.set("HUD", "AAMode=Fight");
    // Each list opens with a text of its own name, so the texts on the screen tell which list was
    // chosen. The type in small letters has to be recognised too.
    for (const std::string list : {"HUDModeNav", "Fight", "HUDModeAG"})
        m_Data.addSymbol(list, "SymbolType=hud_mode_text|Text=" + list);
    // One symbol without an image, one of an unknown type and one without a type stand before
    // "last", which shows that a bad entry is dropped without ending the list.
    for (const char* skipped : {"SymbolType=STEERPOINT_SYMBOL|Text=no", "SymbolType=UNKNOWN|Text=no", "Text=no"})
        m_Data.addSymbol("Fight", skipped);
    m_Data.addSymbol("Fight", "SymbolType=TEXT|Text=last");
    start();
    const auto shown = [&](int mode, bool landing) {
        m_Own.ints[IntValue::MasterMode] = mode;
        m_Own.ints[IntValue::LandingConfiguration] = landing;
        look();
        return texts();
    };
    // There is no landing list yet, so the navigation list stands in for it.
    EXPECT_THAT(shown(0, true), ElementsAre(L"HUDModeNav"));

    m_Data.addSymbol("HUDModeLanding", "SymbolType=TEXT|Text=landing");
    reload();
    EXPECT_THAT(shown(0, false), ElementsAre(L"HUDModeNav"));
    // A mode other than 1 and 2 counts as navigation. The landing gear matters only there: modes 1
    // and 2 keep their own lists with the gear down.
    EXPECT_THAT(shown(7, true), ElementsAre(L"landing"));
    EXPECT_THAT(shown(1, true), ElementsAre(L"Fight", L"last"));
    EXPECT_THAT(shown(2, true), ElementsAre(L"HUDModeAG"));

    // An aircraft without the navigation interface, and then no aircraft at all, must give an
    // empty HUD instead of a crash.
    m_Own.missingInterfaces = {ObjectInterface::Navigation};
    avionics().fltSetAircraft(&m_Own);
    EXPECT_THAT(shown(0, false), IsEmpty());
    avionics().fltSetAircraft(nullptr);
    EXPECT_THAT(shown(0, false), IsEmpty());
}

TEST_F(HudDisplay, DrawsWithItsMaterialFontAndColoursInsideItsViewport)
{
    m_Data.set("HUD", "ViewportTopLeft=-0.25,-0.25|ViewportBottomRight=0.125,0.7|BoresightOffset=0,0.1|Color=1,0,0|"
                      "Material=Glass");
    m_Data.set("Glass", "DepthBufferCheck=TRUE");
    m_Data.set("HUDFont", "TextSize=10|Color=0,0,1");
    showImage("IMAGE", "box", "ImagePosition=0.1,-0.2");
    show("TEXT", "Text=NAV|TextPosition=-0.1,0.1|HorizontalAlignment=RIGHT");
    start();
    look();

    const standin::DrawnQuad box = quad(L"box");
    EXPECT_THAT(places(L"box"), OnlyAt(100, -150 + 75.1f));
    EXPECT_THAT(box.size(), Near(20, 20));
    // The boresight offset moves the symbols by 0.1 * 751 = 75.1 pixels but leaves the viewport
    // alone. Its bottom edge would be at 375.5 + 0.7 * 751 = 901 and stops at the screen's 750.
    EXPECT_EQ(box.viewport, (gfxViewport{250, 187, 625, 750}));
    // Images take HUDColor, which the fixture's constructor sets, and not Color. The text below is
    // blue because the font's own colour goes before the display's.
    EXPECT_THAT(box.color(), testing::FieldsAre(0, 1, 0, testing::FloatNear(0.8f, 1e-5f)));
    EXPECT_FALSE(box.displayCoordinates || box.wrap);
    EXPECT_TRUE(box.material->flags.has({MaterialFlag::Dynamic, MaterialFlag::DepthBufferCheck}));
    EXPECT_STREQ(box.material->effectShaderName, L"fltHUD.fx");
    EXPECT_EQ(m_Graphics.textures.at(box.texture).loadSetting, kLoadFullDetail);

    const standin::DrawnText& text = m_Graphics.texts.at(0);
    EXPECT_THAT(textPlace(L"NAV"), Rounded(-100, 75 + 75.1f));
    EXPECT_EQ(text.alignment, (TextAlignment{TextAlign::Right, TextAlign::Top}));
    EXPECT_EQ(text.textColor, (ColorRGBA{0, 0, 1, 1}));
    EXPECT_EQ(m_Graphics.fonts.at(text.font).size, 16);
    EXPECT_TRUE(m_Graphics.fonts.at(text.font).flags.has(FontFlag::HeadUp));

    // Full detail is for the HUD's textures only, so the setting that all loading shares must not
    // be left at it.
    EXPECT_EQ(m_Graphics.loadSetting, 2);
    // The caller may be in the middle of its own 2D drawing, so the HUD has to hand back both that
    // state and the full viewport.
    m_Graphics.gfxBegin2D();
    avionics().fltDrawHUD();
    EXPECT_TRUE(m_Graphics.state().in2D);
    EXPECT_EQ(m_Graphics.state().viewport, (gfxViewport{0, 0, 1000, 750}));
}

TEST_F(HudDisplay, StaysOnTheNoseAsTheHeadTurnsAndTheViewZooms)
{
    m_Data.set("HUD", "ViewportTopLeft=-0.25,-0.25|ViewportBottomRight=0.25,0.25");
    showImage("BORESIGHT_CROSS", "cross", "ImagePosition=0,-0.1");
    // The attitude is arbitrary: look() turns the head from the nose, so none of the places below
    // may depend on it.
    m_Own.attitude = {.pitch = 0.3f, .heading = 2, .roll = -1};
    start();

    // tan 20 = 0.36397 and tan 10 = 0.17633, on a focal length of 500.5 pixels. The forward part is 0.92542.
    look(20, 10);
    // With the head turned 20 degrees, the vertical offset grows to tan 10 / cos 20 = 0.18764. At
    // a vertical focal length of 375.5 / 0.75 = 500.67 that is 93.95 pixels, and the cross itself
    // sits 75 higher.
    EXPECT_THAT(places(L"cross"), OnlyAt(-182.17f, 93.95f - 75));
    EXPECT_EQ(quad(L"cross").viewport, (gfxViewport{250 - 182, 187 + 93, 750 - 182, 562 + 93}));
    // The factor is (0.92542 - 0.8) / 0.2, so the HUD fades with the forward part and is gone at
    // 0.8. The cosine of 37 degrees is 0.7986, which is why nothing is drawn there.
    EXPECT_NEAR(quad(L"cross").color().alpha, 0.8 * 0.6271, 1e-3);

    // tan 30 * 500.5 is 288.96 pixels, of which the viewport moves by the 288 whole ones. Its
    // right edge would come to 1038 and stops at 1000.
    look(-30);
    EXPECT_EQ(quad(L"cross").viewport, (gfxViewport{250 + 288, 187, 1000, 562}));
    look(37);
    EXPECT_THAT(places(L"cross"), IsEmpty());

    m_Screen.zoom = 1.5f;
    look();
    EXPECT_THAT(places(L"cross"), OnlyAt(0, -112.5f));
    EXPECT_THAT(quad(L"cross").size(), Near(30, 30));
    EXPECT_EQ(quad(L"cross").viewport, (gfxViewport{125, 93, 875, 655}));

    // Through a narrow view it has left the screen before it fades.
    m_Screen.setFieldOfView(20);
    // The fade would still leave (0.9397 - 0.8) / 0.2 = 0.7 of the alpha. But the focal length is
    // at least 500.5 / tan 10 = 2838 pixels, which puts the cross 1033 to the left, well past the
    // half width of 500.5.
    look(20);
    EXPECT_THAT(places(L"cross"), IsEmpty());
}

TEST_F(HudDisplay, KeepsItsShapeAndItsHoldOnTheWorldOnWideAndTripleScreens)
{
    struct Case
    {
        ViewFlags flags;
        int width;
        float fieldOfView;
        float standardWidth; ///< of the 4:3 screen on which the HUD would be as large
        gfxViewport viewport;
        float focalLength;
    };
    m_Data.set("HUD", "ViewportTopLeft=-0.25,-0.25|ViewportBottomRight=0.25,0.25");
    showImage("IMAGE", "box", "ImagePosition=0.1,0.1");
    start();
    for (const auto& [flags, width, fieldOfView, standardWidth, viewport, focalLength] : {
             // The flag tells which way the 90 degrees are measured. Across, the focal length is
             // 600.5 / tan 45. Upwards, an aspect of 2 against 4:3 makes the half width 1.5 units,
             // and 600.5 / 1.5 = 400.33.
             Case{{}, 1200, 90, 1200, {300, 75, 900, 525}, 600.5f},
             Case{ViewFlag::VerticalFieldOfView, 1200, 90, 800, {400, 150, 800, 450}, 400.33f},
             // The middle screen counts as 60 degrees wide: 600.17 / tan 30.
             Case{ViewFlag::ThreeScreens, 3600, 90, 1200, {1499, 75, 2099, 525}, 1039.52f},
         }) {
        SCOPED_TRACE(flags.bits);
        m_Screen.setSize(width + 1, 601);
        m_Screen.description.aspect = 2;
        m_Screen.description.flags = flags;
        m_Screen.setFieldOfView(fieldOfView);
        reload();
        // The HUD is laid out on a 4:3 screen in the middle of the real one, so 0.1 down is 0.1 *
        // 3 / 4 of the standard width.
        const Vector2 place{(width + 1) / 2.0f + standardWidth * 0.1f, 300.5f + standardWidth * 0.075f};

        look();
        const standin::DrawnQuad box = quad(L"box");
        EXPECT_THAT(box.centre(), Near(place.x, place.y));
        EXPECT_THAT(box.size(), Near(standardWidth * 0.02f, standardWidth * 0.02f));
        EXPECT_NEAR(box.viewport.left, viewport.left, 1);
        EXPECT_NEAR(box.viewport.right, viewport.right, 1);
        EXPECT_EQ(box.viewport.top, viewport.top);
        EXPECT_EQ(box.viewport.bottom, viewport.bottom);

        look(10);
        EXPECT_THAT(quad(L"box").centre(), Near(place.x - focalLength * 0.176327f, place.y));
        look(0, 10);
        // The pixels do not match the aspect of 2 exactly. On three screens, 601 / tan 30 =
        // 1040.96 stands against 1039.52, a quarter of a pixel at 10 degrees, hence the wider
        // tolerance.
        EXPECT_THAT(quad(L"box").centre(), PointNear(place.x, place.y + focalLength * 0.176327f, 0.3f));
    }
}

TEST_F(HudDisplay, TheVDIFillsItsOwnTextureWhereverThePilotLooks)
{
    // A size of 129 goes up to the next power of two, 256, and the places are measured over 255.
    m_Data.set("VDI", "TextureSize=129|Color=1,1,0|NavMode=Panel");
    m_Data.set("HUDFont", "TextSize=10");
    m_Data.addSymbol("Panel", "SymbolType=IMAGE|ImageFilename=box|ImageSize=0.2|ImagePosition=0.4,0");
    m_Data.addSymbol("Panel", "SymbolType=TEXT|Text=VDI|TextPosition=0,0.1");
    m_Data.set("F14ACockpitData", "VDIMeshNodeName=Screen");
    // The node is read again after start(), when its first stage holds the texture that the VDI
    // draws on.
    const MaterialData& node = m_Own.cockpit.emplace().addNode(L"Screen");
    // The zoom and the turned head would enlarge or hide a HUD, but must not reach the VDI.
    m_Screen.zoom = 2;
    start();
    look(90);

    const standin::DrawnQuad box = quad(L"box");
    EXPECT_EQ(box.renderTexture, node.stages[0].texture);
    EXPECT_EQ(m_Graphics.textures.at(box.renderTexture).picture.width, 256);
    EXPECT_EQ(box.viewport, (gfxViewport{0, 0, 255, 255}));
    EXPECT_EQ(m_Graphics.clears.back().viewport, box.viewport);
    EXPECT_TRUE(box.inScene && box.in2D);
    // The texture is square, so both directions use all 255 pixels: 127.5 + 0.4 * 255 = 229.5
    // across for the box, and 127.5 + 0.1 * 255 = 153 down for the text.
    EXPECT_THAT(box.centre(), Near(229.5f, 127.5f));
    EXPECT_THAT(box.size(), Near(51, 51));

    const standin::DrawnText& text = m_Graphics.texts.at(0);
    EXPECT_EQ(std::pair(text.x, text.y), std::pair(128, 153));
    EXPECT_EQ(text.textColor, (ColorRGBA{1, 1, 0, 1}));
    EXPECT_EQ(m_Graphics.fonts.at(text.font).size, 10);
}

TEST_F(HudDisplay, ADisplayWithNothingToDrawOnStillAims)
{
    show("CCIP", "ShowAnyWeapon=TRUE");
    showImage("IMAGE", "box");
    m_Data.set("VDI", "TextureSize=100000");
    // Now the HUD has no screen to measure and the VDI's texture is too large to be had, yet the
    // sight must go on computing.
    m_Screen.hasDescription = false;
    start();
    look();
    EXPECT_THAT(places(L"box"), IsEmpty());
    EXPECT_TRUE(avionics().fltHasAimingSolution());
}

TEST_F(HudDisplay, EverySymbolFliesWithoutAllocatingAndGivesItsTexturesBack)
{
    addFullHUD(m_Data);
    m_Own.fly(0, 200);
    m_Own.gunSight.emplace().defaultRange = 500;
    m_Own.gunAmmunition.emplace();
    standin::Object& store = m_Objects.addWeapon();
    const standin::Object& bandit = addBandit(8000);
    start();

    // The second round loads everything again after a release, so state left over from the first
    // would show.
    for (int flight = 0; flight < 2; ++flight) {
        m_Graphics.recording = true;
        reload();
        track(bandit);
        // Without this a display that shows nothing would pass the checks below.
        ASSERT_GT(texts().size(), 30u);

        // Recording is off while allocations are counted, so that the lists of drawn quads and
        // texts do not grow meanwhile.
        m_Graphics.recording = false;
        {
            // Loading and locking are over by now, so the count covers only the weapon changes and
            // the frames drawn after them.
            const AllocationCounter allocations{module()};
            for (SeekerKind seeker : {SeekerKind::Unguided, SeekerKind::Laser, SeekerKind::Television,
                                      SeekerKind::Infrared, SeekerKind::ActiveRadar}) {
                for (WeaponKind weapon : {WeaponKind::Gun, WeaponKind::RadarMissile, WeaponKind::Bomb}) {
                    m_Own.selectWeapon(weapon, seeker, 2, &store);
                    look();
                }
            }
            EXPECT_EQ(allocations.count(), 0);
        }
        avionics().fltReleaseAvionics();
        EXPECT_THAT(m_Graphics.heldTextures(), IsEmpty());
        EXPECT_THAT(m_Graphics.misuses, IsEmpty());
    }
}

} // namespace
