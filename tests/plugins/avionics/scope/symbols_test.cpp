/*
 * Checks the symbols of the radar scope a few settings at a time. show() writes symbols into the
 * data, reloads, lets the radar search or lock the bandit, and leaves the quads and texts of the
 * last frame to be compared with the expected places and strings. It puts m_Data back afterwards,
 * but what a test itself changes in m_Data, the own aircraft or the bandit lasts until the test
 * ends. m_Locks has to be set before show(), as it chooses between searching and tracking.
 */
#include "tests/plugins/avionics/avionics_test.h"

namespace {

using testing::ElementsAre;

constexpr std::nullopt_t kHidden = std::nullopt;

// A place on the scope, from -1 to 1 with y upwards. The default texture is the one that show()
// gives to symbols that name none.
struct Placed
{
    float x;
    float y;
    float degreesClockwise = 0;
    std::wstring texture = L"image";
};

// The keys begin with the symbol's type, because show() puts "SymbolType=" in front of them.
// Further keys follow after a bar.
struct ImageCase
{
    std::string keys;
    std::optional<Placed> expected;
};

struct ReadingCase
{
    std::string keys;
    std::optional<std::wstring> expected;
};

/// The own aircraft heads east at 200 m/s while sinking at 150. Its one contact is 20 km away along the ground, 30
/// degrees to the right, and heads west at 250 m/s. On the scope that is (0.375, 0).
class RadarSymbols : public AvionicsTest
{
protected:
    // A missile with a locked seeker and launch ranges around the bandit's 20 km make the shoot
    // cues possible from the outset. The start comes last so that it finds all of this in place.
    RadarSymbols()
    {
        m_Data.addRadar();
        m_Own.attitude.heading = radians(90);
        m_Own.velocity = {200, 0, -150};
        m_Own.selectWeapon(WeaponKind::RadarMissile, SeekerKind::SemiActiveRadar, 1);
        m_Own.ints[IntValue::SeekerLocked] = 1;
        setLaunchRanges(4000, 30000);
        m_Bandit.fly(radians(270), 250);
        start();
    }

    void setLaunchRanges(float least, float most)
    {
        m_Own.floats[FloatValue::MinLaunchRange] = least;
        m_Own.floats[FloatValue::MaxLaunchRange] = most;
    }

    /// Flies with these symbols alone. Unless it locks, the antenna ends 45 degrees to the right on the upper bar.
    void show(const std::vector<std::string>& symbols)
    {
        // The copy is put back once reload() has read the symbols, so that those of one call do
        // not pile up in the next.
        const DataFile bare = m_Data;
        for (const std::string& keys : symbols) {
            // Both displays get the symbols, as a lock changes from the first to the second. The
            // keys come after the defaults and can thus override them, as ImageSize=0 does.
            for (const char* display : {"RadarDisplaySEARCH", "RadarDisplaySTT"})
                m_Data.addSymbol(display, "ImageSize=0.1|TextureName=image|SymbolType=" + keys);
        }
        reload();
        m_Data = bare;
        fly(0.875f);
        if (m_Locks) {
            lock(m_Bandit);
            fly(0.2f);
        }
    }

    /// What was drawn over the background.
    std::vector<standin::DrawnQuad> images() const { return {m_Graphics.quads.begin() + 1, m_Graphics.quads.end()}; }

    static void expectPlaced(const standin::DrawnQuad& quad, const Placed& expected)
    {
        EXPECT_THAT(quad.centre(), PointNear(expected.x, expected.y));
        // The difference is wrapped, so that angles a full turn apart, such as 180 and -180
        // degrees, count as equal.
        EXPECT_NEAR(geoWrapPi(quad.angle() - radians(expected.degreesClockwise)), 0, 1e-4);
        EXPECT_EQ(quad.textureName, expected.texture);
    }

    void expectImages(std::initializer_list<ImageCase> cases)
    {
        for (const auto& [keys, expected] : cases) {
            SCOPED_TRACE(keys);
            show({keys});
            // The size is checked without ending the test, so the next step must not read an image
            // that may be missing.
            EXPECT_EQ(images().size(), expected ? 1u : 0u);
            if (expected && !images().empty())
                expectPlaced(images()[0], *expected);
        }
    }

    void expectTexts(std::initializer_list<ReadingCase> cases)
    {
        for (const auto& [keys, expected] : cases) {
            show({keys});
            EXPECT_EQ(m_Graphics.textsOn(avionics().fltGetRadarTexture()),
                      expected ? std::vector{*expected} : std::vector<std::wstring>{})
                << keys;
        }
    }

    // Initialised before the constructor's body runs, which already sets the bandit flying.
    standin::Object& m_Bandit = addBandit(20000, 120);
    bool m_Locks = false;
};

const std::string kMissileTextures = "|TextureIRM=heat|TextureSAHM=semi|TextureAHM=active";

TEST_F(RadarSymbols, AreDrawnInOrderOverTheBackgroundIntoTheRadarTexture)
{
    m_Data.set("RadarFont", "TextSize=8|Color=0,1,0");
    // A section that does not exist must not stop the others from being drawn. The unknown types
    // among the symbols below have to be passed over in the same way.
    m_Data.set("RadarDisplaySEARCH", "Symbol[01]=NoSuchSection");
    show({"image|Position=0.5,-0.25", "NO_SUCH_TYPE", "JAM_CONDITION_TEXT|Text=jam", "",
          "TEXT|Text=hello|Position=-0.5,0.5|HorizontalAlignment=CENTER"});

    ASSERT_EQ(m_Graphics.quads.size(), 2u);
    ASSERT_EQ(m_Graphics.texts.size(), 1u);
    const standin::DrawnQuad& background = m_Graphics.quads[0];
    const standin::DrawnQuad& image = m_Graphics.quads[1];
    const standin::DrawnText& text = m_Graphics.texts[0];

    EXPECT_EQ(background.textureName, L"scope.bmp");
    EXPECT_THAT(background.size(), PointNear(2, 2));
    EXPECT_THAT(image.centre(), PointNear(0.5f, -0.25f));
    // ImageSize is half the width: 0.1 gives a quad of 0.2.
    EXPECT_THAT(image.size(), PointNear(0.2f, 0.2f));
    EXPECT_EQ(image.renderTexture, avionics().fltGetRadarTexture());
    EXPECT_EQ(image.viewport, (gfxViewport{0, 0, 127, 127}));
    EXPECT_TRUE(image.inScene && image.in2D);

    EXPECT_GT(text.order, image.order);
    // The text's place is a quarter of the way across and down, which is pixel 31 of 0 to 127.
    EXPECT_EQ(std::pair(text.x, text.y), std::pair(31, 31));
    EXPECT_EQ(text.alignment, (TextAlignment{TextAlign::HorizontalCenter, TextAlign::Top}));
    EXPECT_EQ(text.textColor, (ColorRGBA{0, 1, 0, 1}));
}

TEST_F(RadarSymbols, ImagesWhileSearching)
{
    // The antenna ends on this bar, so elevation symbols stand for 6 degrees: with a scale of 30
    // the caret is at 6 / 30 = 0.2, whatever height its Position gives.
    m_Data.set("RadarDisplaySEARCH", "BarElevation[1]=6");
    m_Own.homeCarrier = placeAt(10000, 70, -5000);
    // The plot fills the scope from -0.75 to 0.75, for 60 degrees to either side and 0 to 40 km.
    // The antenna at 45 degrees gives x = 0.75 * 45 / 60 = 0.5625, and a launch range of 4 km
    // gives y = 0.75 * (4 / 20 - 1) = -0.6. Without a lock, XOffsetTarget adds nothing and also
    // switches XOffsetAzimuth off. The symbols hidden at the end need a locked target.
    expectImages({
        {"IMAGE|RotationAngle=0.5235988", Placed{0, 0, 30}},
        {"IMAGE|ImageSize=0", kHidden},
        {"IMAGE|XOffsetAzimuth=1|Position=0.1,0.2", Placed{0.6625f, 0.2f}},
        {"IMAGE|XOffsetTarget=1|XOffsetAzimuth=1|YOffsetTarget=1|Position=0.1,0.2", Placed{0.1f, 0.2f}},
        {"AZIMUTH_CARET|XOffsetTarget=1|Position=0,-0.9", Placed{0.5625f, -0.9f}},
        {"SWEEP_LINE|Position=0.3,0.1", Placed{0.5625f, 0.1f}},
        {"ELEVATION_CARET|ElevationScale=30|Position=-0.9,0.5", Placed{-0.9f, 0.2f}},
        {"ACQUISITION_SYMBOL", Placed{0, 0.6f}},
        {"CARRIER_SYMBOL", Placed{-0.25f, -0.375f}},
        {"TARGET_SYMBOL", Placed{0.375f, 0}},
        {"TARGET_SYMBOL|RotateToHeading=1|TargetHeading=arrow", Placed{0.375f, 0, 180}},
        {"RMIN_CARET|Position=0.8,0", Placed{0.8f, -0.6f}},
        {"RMAX_CARET|Position=0.8,0", Placed{0.8f, 0.375f}},
        {"ASE_CIRCLE" + kMissileTextures, Placed{0, 0, 0, L"semi"}},
        {"MISSILE_SHOOT_CUE" + kMissileTextures, kHidden},
        {"MISSILE_TOF_TEXT", kHidden},
        {"LOCKED_TARGET_SYMBOL", kHidden},
        {"TARGET_RANGE_CARET", kHidden},
        {"AIM_DOT", kHidden},
        {"BREAK_X", kHidden},
    });

    // The first place is 70 degrees to the left and so outside the arc of 60, the second is past
    // the range setting of 40 km.
    for (const WorldPosition& offScope : {placeAt(10000, 20), placeAt(41000, 90)}) {
        m_Own.homeCarrier = offScope;
        expectImages({{"CARRIER_SYMBOL", kHidden}});
    }
    // The horizon moves against the aircraft: nose up puts the line below the centre, by sin 30 =
    // 0.5 at this scale, and a roll to the right turns it to the left.
    m_Own.attitude = {.pitch = radians(30), .heading = 0, .roll = radians(20)};
    expectImages({{"HORIZON_LINE|ElevationScale=57.29578", Placed{0, -0.5f, -20}}});
}

TEST_F(RadarSymbols, AnElevationCaretSetsTheScaleOfItsWholeDisplay)
{
    m_Data.set("RadarDisplaySEARCH", "BarElevation[1]=6");
    // The caret comes after the image, yet its scale already applies to it: 0.1 + 6 / 12 = 0.6.
    show({"IMAGE|YOffsetElevation=1|Position=0,0.1", "ELEVATION_CARET|ElevationScale=12"});
    expectPlaced(images().at(0), {0, 0.6f});
}

TEST_F(RadarSymbols, STTKeepsTheElevationScaleOfTheModeBeforeUnlessItHasOne)
{
    m_Locks = true;
    // Puts the bandit 6 degrees above the own aircraft, so that the scale can be read from the
    // image: 6 / 12 = 0.5 with the search display's scale and 6 / 60 = 0.1 with the one STT gets
    // below.
    m_Bandit.position = placeAt(20000, 120, 20000 * std::tan(radians(6)));
    m_Data.addSymbol("RadarDisplaySEARCH", "SymbolType=ELEVATION_CARET|ElevationScale=12");
    expectImages({{"IMAGE|YOffsetElevation=1", Placed{0, 0.5f}}});
    m_Data.addSymbol("RadarDisplaySTT", "SymbolType=ELEVATION_CARET|ElevationScale=60");
    expectImages({{"IMAGE|YOffsetElevation=1", Placed{0, 0.1f}}});
}

TEST_F(RadarSymbols, OnAPPIPlacesAreSeenFromAbove)
{
    // Half the range setting is 48 pixels from the apex at (64, 112).
    m_Data.set("RadarDisplaySEARCH", "PPI=TRUE");
    // At 30 degrees the target is 48 * sin 30 = 24 pixels to the right, and 24 / 64 = 0.375. It is
    // 48 * cos 30 = 41.57 pixels above the apex, at 70.43, which gives (64 - 70.43) / 64 =
    // -0.1005. The sweep line is centred at the same distance, along the antenna's 45 degrees.
    expectImages({{"TARGET_SYMBOL", Placed{0.375f, -0.1005f}}, {"SWEEP_LINE", Placed{0.5303f, -0.2197f, 45}}});
    // At 55 degrees to the left and 93.6 pixels out, x would be -1.2. It is held at the edge,
    // while y keeps its value.
    m_Own.homeCarrier = placeAt(39000, 35);
    expectImages({{"CARRIER_SYMBOL", Placed{-1, 0.0889f}}});

    m_Locks = true;
    // With a lock the sweep line points at the target instead of following the scan.
    expectImages({{"SWEEP_LINE", Placed{0.375f, -0.1005f, 30}}});
}

TEST_F(RadarSymbols, ImagesWhileTracking)
{
    m_Locks = true;
    // With a target that stands still, the aim dot shows its plain direction, sin 30 = 0.5 at the
    // scale used below.
    m_Bandit.velocity = {};
    // YOffsetTarget puts the image at the target's own height, 0, in place of the 0.2 from
    // Position, while XOffsetTarget adds to x: 0.1 + 0.375. The range caret ignores both
    // XOffsetTarget and RotationAngle. The locked contact has no TARGET_SYMBOL unless
    // ShowPriorityTarget asks for it.
    expectImages({
        {"IMAGE|XOffsetTarget=1|YOffsetTarget=1|Position=0.1,0.2", Placed{0.475f, 0}},
        {"IMAGE|YOffsetRange=1|Position=0.1,0.2", Placed{0.1f, 0.2f}},
        {"TARGET_RANGE_CARET|XOffsetTarget=1|RotationAngle=1|Position=0.9,0.05", Placed{0.9f, 0.05f}},
        {"AZIMUTH_CARET", Placed{0.375f, 0}},
        {"LOCKED_TARGET_SYMBOL", Placed{0.375f, 0}},
        {"LOCKED_TARGET_SYMBOL|RotateToHeading=1|RotationAngle=0.5235988", Placed{0.375f, 0, 210}},
        {"TARGET_SYMBOL", kHidden},
        {"TARGET_SYMBOL|ShowPriorityTarget=1", Placed{0.375f, 0}},
        {"AIM_DOT|AngleScale=57.29578|RemoveOnBreakX=1", Placed{0.5f, 0}},
        {"MISSILE_SHOOT_CUE" + kMissileTextures, Placed{0, 0, 0, L"semi"}},
        {"ASE_CIRCLE|RemoveOnBreakX=1" + kMissileTextures, Placed{0, 0, 0, L"semi"}},
        {"BREAK_X", kHidden},
    });
}

TEST_F(RadarSymbols, MissileCuesFollowTheWeaponAndItsRanges)
{
    m_Locks = true;
    show({"MISSILE_SHOOT_CUE|TextureIRM=shootHeat|TextureAHM=shootActive",
          "ASE_CIRCLE|RemoveOnBreakX=1" + kMissileTextures, "AIM_DOT|RemoveOnBreakX=1|TextureName=dot",
          "BREAK_X|TextureName=break", "RMIN_CARET|TextureName=min", "RMAX_CARET|TextureName=max"});
    // Changes weapon and ranges without a reload and returns the textures in drawing order, which
    // is the order of the symbols above.
    const auto cuesWith = [&](SeekerKind seeker, float least, float most) {
        m_Own.selectWeapon(WeaponKind::RadarMissile, seeker, 1);
        setLaunchRanges(least, most);
        frame();
        std::wstring names;
        for (const standin::DrawnQuad& quad : images())
            names += quad.textureName + L" ";
        return names;
    };
    EXPECT_EQ(cuesWith(SeekerKind::Infrared, 1000, 30000), L"shootHeat heat dot min max ");
    EXPECT_EQ(cuesWith(SeekerKind::ActiveRadar, 1000, 30000), L"shootActive active dot min max ");
    // A beam rider shares the texture of the semi-active missiles. The shoot cue was given none
    // for that kind, so it is not drawn at all.
    EXPECT_EQ(cuesWith(SeekerKind::BeamRidingRadar, 1000, 30000), L"semi dot min max ");
    EXPECT_EQ(cuesWith(SeekerKind::Infrared, 1000, 19000), L"heat dot min max ");
    // At 20 km the target is closer than the least range of 21 km. The break X appears, and the
    // circle and the dot go because of RemoveOnBreakX.
    EXPECT_EQ(cuesWith(SeekerKind::Infrared, 21000, 30000), L"break min max ");
    EXPECT_EQ(cuesWith(SeekerKind::Laser, 21000, 30000), L"");
    // The target is within range, but without a locked seeker there is no shoot cue.
    m_Own.ints[IntValue::SeekerLocked] = 0;
    EXPECT_EQ(cuesWith(SeekerKind::Infrared, 1000, 30000), L"heat dot min max ");
}

TEST_F(RadarSymbols, AContactHasAHeadingMarkerAndFlashesWhileItCanBeShot)
{
    m_Bandit.attitude.heading = radians(135);
    show({"TARGET_SYMBOL|TargetHeading=arrow|TargetHeadingSize=0.2|FlashOnShootCue=1|FlashRate=0.5"});
    ASSERT_EQ(images().size(), 2u);
    // The marker is turned by the heading relative to the own aircraft, 135 - 90 = 45 degrees, and
    // is a second image over the contact.
    expectPlaced(images()[1], {0.375f, 0, 45, L"arrow"});
    EXPECT_THAT(images()[0].size(), PointNear(0.2f, 0.2f));
    EXPECT_THAT(images()[1].size(), PointNear(0.4f, 0.4f));

    // Four samples cover one full cycle at a FlashRate of 0.5: half a second dark and half a
    // second lit. Symbol and marker go together, hence 0 or 2.
    const auto countEveryQuarterSecond = [&] {
        std::vector<size_t> counts;
        while (counts.size() < 4) {
            fly(0.25f);
            counts.push_back(images().size());
        }
        return counts;
    };
    EXPECT_THAT(countEveryQuarterSecond(), ElementsAre(2, 2, 2, 2));
    // Before this the contact is steady even though it is within range. It flashes once it is
    // picked, and stops again when the range of 19 km falls short of it.
    avionics().fltHandleCommand(AvionicsCommand::NextContact);
    EXPECT_THAT(countEveryQuarterSecond(), ElementsAre(0, 0, 2, 2));
    setLaunchRanges(1000, 19000);
    EXPECT_THAT(countEveryQuarterSecond(), ElementsAre(2, 2, 2, 2));
}

TEST_F(RadarSymbols, TextsWhileSearching)
{
    // The scan reaches 10 degrees past the highest and lowest bar, which makes 6 + 10 = 16 degrees
    // up and 15 + 10 = 25 down.
    m_Data.set("RadarDisplaySEARCH", "BarElevation[1]=6|BarElevation[2]=-15");
    m_Own.route.waypoint = {-3000, 4000, 0};
    // The airspeed includes the sink rate, sqrt(200² + 150²) = 250 m/s or 486 knots, but the
    // ground speed does not. The waypoint's range is measured along the ground: 3 and 4 km make 5.
    // The lowest altitude would be below zero and is held at 0. The last row shows that a
    // NoTargetText is cut after 31 characters.
    expectTexts({
        {"RANGE_SCALE_TEXT|DisplayUnit=NM", L"22"},
        {"TAS_TEXT|DisplayUnit=KNOTS", L"486"},
        {"GROUND_SPEED_TEXT", L"200"},
        {"WAYPOINT_RANGE_TEXT|DisplayUnit=KM|TextFormat=%.1f km", L"5.0 km"},
        {"WAYPOINT_HEADING_TEXT|DisplayUnit=DEG", L"323"},
        {"WAYPOINT_BEARING_TEXT|Text=never", kHidden},
        {"ELEVATION_TEXT|TextFormat=%+.0f", L"+6"},
        {"MAX_SCAN_ALT", L"16470"}, // 5 km + 40 km x tan 16
        {"MIN_SCAN_ALT", L"0"},
        {"ECM_TEXT|Text=ECM", kHidden},
        {"TARGET_TEXT|Text=LOCK", kHidden},
        {"RMAX_TEXT|NoTargetText=" + std::string(40, '-'), std::wstring(31, L'-')},
    });

    m_Own.ints[IntValue::JammerOn] = 1;
    // High enough for the lower edge of the scan to stay above zero: 20000 - 40000 * tan 25 =
    // 1348.
    m_Own.position.z = 20000;
    m_Own.missingInterfaces = {ObjectInterface::Navigation};
    expectTexts({{"ECM_TEXT|Text=ECM", L"ECM"},
                 {"MIN_SCAN_ALT", L"1348"},
                 {"WAYPOINT_RANGE_TEXT", kHidden},
                 {"WAYPOINT_HEADING_TEXT", kHidden}});
}

TEST_F(RadarSymbols, TextsWhileTracking)
{
    m_Locks = true;
    // The bandit is 1500 m higher now, so its range is the slant one, sqrt(20000² + 1500²) =
    // 20056. The bearing below is counted from north, not from the nose.
    m_Bandit.position.z = 6500;
    expectTexts({
        {"TARGET_TEXT|Text=LOCK|NoTargetText=NONE", L"LOCK"},
        {"TARGET_RANGE_TEXT", L"20056"},
        {"TARGET_BEARING_TEXT", L"120"},
        {"TARGET_HEADING_TEXT", L"270"},
        {"TARGET_TAS_TEXT", L"250"},
        {"TARGET_VC_TEXT", L"450"},
        {"TARGET_ALT_TEXT|DisplayUnit=FEET", L"21325"},
        {"RMAX_TEXT|DisplayUnit=KM", L"30"},
    });

    // Without these interfaces the bandit cannot supply the values, and the text for no target
    // stands in although the lock remains.
    m_Bandit.missingInterfaces = {ObjectInterface::Core, ObjectInterface::Info};
    for (const std::string type : {"BEARING", "HEADING", "TAS", "ALT", "ASPECT"})
        expectTexts({{"TARGET_" + type + "_TEXT|NoTargetText=---", L"---"}});
}

TEST_F(RadarSymbols, TheTargetTextComesBackAfterItsNoTargetText)
{
    m_Data.set("RadarData", "StartMode=TWS");
    // Added here because show() fills the search and STT displays but not the one for TWS.
    m_Data.addSymbol("RadarDisplayTWS", "SymbolType=TARGET_TEXT|Text=LOCK|NoTargetText=NONE");
    show({});
    EXPECT_NE(m_Graphics.findText(L"NONE"), nullptr);
    avionics().fltHandleCommand(AvionicsCommand::NextContact);
    fly(0.5f);
    EXPECT_NE(m_Graphics.findText(L"LOCK"), nullptr);
}

TEST_F(RadarSymbols, TheAspectIsCountedFromTheTargetsTail)
{
    m_Locks = true;
    // The aspect is the target's heading less the bearing to it, 270 - 120 = 150, with R for
    // positive and L for negative values. ShowOnlyTens makes it 15.
    const std::string aspect = "TARGET_ASPECT_TEXT|LeftText=L|RightText=R";
    const std::string withEnds = aspect + "|HeadText=H|TailText=T";
    expectTexts({{withEnds, L"150R"},
                 {withEnds + "|ShowOnlyTens=1|TextFormat=%03.0f", L"015R"},
                 {withEnds + "|TextFormat=%d", L"150R"},
                 {withEnds + "|TextFormat=", L"R"}});
    m_Bandit.attitude.heading = radians(80);
    expectTexts({{withEnds, L"40L"}});
    // The difference of -0.3 degrees rounds to 0 and counts as the tail. If no TailText is given,
    // the number is printed and keeps its side, L. The head works the same way at 176.
    m_Bandit.attitude.heading = radians(119.7f);
    expectTexts({{withEnds, L"T"}, {aspect, L"0L"}});
    m_Bandit.attitude.heading = radians(296);
    expectTexts({{withEnds, L"H"}, {aspect, L"176R"}});
}

TEST_F(RadarSymbols, ValuesAreScaledAndSeparatedAndNeverPrintedWithAFormatThatDoesNotFit)
{
    m_Locks = true;
    const std::string separated = "RMAX_TEXT|ThousandsSeparator=,";
    setLaunchRanges(0, 12046.7f);
    // With a separator the value is cut to 12046 and TextFormat is ignored, and the ShowOnly keys
    // drop digits from the end, the finest one given winning. Without a separator the value is
    // divided and rounded: 1204.67 becomes 1205. Formats that do not take exactly one
    // floating-point value fall back to the plain whole number, and long results end after 63
    // characters.
    expectTexts({
        {separated + "|TextFormat=%.2f", L"12,046"},
        {separated + "|ShowOnlyTens=1|ShowOnlyThousands=1", L"12,04"},
        {separated + "|ShowOnlyHundreds=1", L"12,0"},
        {separated + "|ShowOnlyThousands=1", L"12,"},
        {"RMAX_TEXT|ShowOnlyTens=1", L"1205"},
        {"RMAX_TEXT|TextFormat=%s", L"12047"},
        {"RMAX_TEXT|TextFormat=%f%n", L"12047"},
        {"RMAX_TEXT|TextFormat=%d", L"12047"},
        {"RMAX_TEXT|TextFormat=%f %f", L"12047"},
        {"RMAX_TEXT|TextFormat=%0100.0f", std::wstring(63, L'0')},
        {"RMAX_TEXT|TextFormat=", L""},
    });
    // The sign stays in front of the groups. A DisplayUnit of 10 divides by ten, and the thousands
    // are printed even when they are 0.
    setLaunchRanges(0, -1234);
    expectTexts({{separated, L"-1,234"}, {separated + "|DisplayUnit=10", L"-0,123"}});
}

} // namespace
