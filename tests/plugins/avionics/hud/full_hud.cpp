/*
 * Fills a data file with a HUD and a VDI that share one list of symbols, for a test that wants
 * them all drawn together. The keys are put together from strings that build on each other, from
 * image and text up to the full tape, and the groups of types add their own keys to these. The
 * call belongs before the plugin loads the data.
 */
#include "tests/plugins/avionics/hud/full_hud.h"

namespace {

// The strings must stay in this order, since each is built from those above it while the program
// starts. Each also ends with a bar, so that more keys can follow directly.
const std::string kImage = "ImageFilename=image.tga|ImageSize=0.05|ImagePosition=0.01,0.02|";
const std::string kText = "Text=text|TextPosition=0.1,0.1|HorizontalAlignment=CENTER|TextFormat=%.1f|DisplayUnit=FEET|"
                          "DisplayDigit=1|UseThousandsSeparator=FALSE|ZeroLSD=TRUE|NoTargetText=none|";
const std::string kScale = kImage + "ScaleImageFilename=scale.tga|ScaleImageSize=0.2|ScaleImagePosition=0.1,0|"
                                    "MinValue=0|MaxValue=50000|ScaleMultiplier=0.8|";
const std::string kTape = kScale + kText +
                          "ScaleTextPosition=0.1,0|ScaleTextUnit=10|ScaleTextFormat=%02.0f|"
                          "BoxObscureSize=0.02|FixedScale=FALSE|StretchScale=TRUE|";

} // namespace

void addFullHUD(DataFile& data)
{
    // All four modes of both displays name the same list, "All", so a change of weapon or landing
    // gear never takes a symbol out of the test. Font and HUDMaterial name the two sections set
    // below.
    const std::string modes = "NavMode=All|AAMode=All|AGMode=All|LandingMode=All|HUDColor=0,1,0|Font=HUDFont|"
                              "GunBoresightAngle=2|RocketBoresightAngle=-1|HUDMaterial=HUDMaterial|";
    data.set("HUD", modes + "BoresightOffset=0,0.01|ViewportTopLeft=-0.3,-0.3|ViewportBottomRight=0.3,0.3");
    data.set("VDI", modes + "TextureSize=64|FOV=50|SkyTexture=sky.bmp|GroundBackground=ground.bmp|"
                            "GroundTexture=marker.tga|GroundScrollRate=0.002");
    data.set("HUDFont", "TextFontName=Arial|TextSize=10|Color=0,1,0");
    data.set("HUDMaterial", "BlendOp=BLEND_SRC_ALPHA");

    // The type is appended last, so the keys passed in must end with a bar or the type would run
    // into the final value.
    const auto add = [&](std::initializer_list<std::string> types, const std::string& keys) {
        for (const std::string& type : types)
            data.addSymbol("All", keys + "SymbolType=" + type);
    };
    add({"IMAGE", "BORESIGHT_CROSS", "FLIGHTPATH_MARKER", "STEERPOINT_SYMBOL", "TD_HEAT", "TD_LASER", "TD_EO",
         "BREAK_X", "RADAR_AIM_DOT"},
        kImage);
    add({"TD_RADAR"}, kImage + "StayOnHUD=TRUE|");
    add({"STEERING_CUE", "ILS_GLIDESLOPE", "COURSE_DEVIATION"}, kImage + "Scale=0.2|AwayImageFilename=away.tga|");
    add({"ASE_RADAR", "ASE_HEAT"}, kImage + "AspectCaretImage=caret.tga|");
    add({"MASTER_ARM"}, kImage + "OnFilename=on.tga|OffFilename=off.tga|");
    add({"LCOS", "CCIP"}, kImage + "FallLineImage=line.tga|ShowAnyWeapon=TRUE|FallThroughFlightPath=TRUE|");

    add({"TEXT",
         "HUD_MODE_TEXT",
         "ALT_LOW_TEXT",
         "AIRSPEED_TEXT",
         "ALTITUDE_TEXT",
         "ALPHA_TEXT",
         "FLIGHT_PATH_TEXT",
         "CURRENT_G_TEXT",
         "MAX_G_TEXT",
         "MACH_TEXT",
         "RADAR_ALT_TEXT",
         "WAYPOINT_ID_TEXT",
         "WAYPOINT_RANGE_TEXT",
         "SELECTED_WEAPON_TEXT",
         "MASTER_ARM_TEXT",
         "RADAR_RANGE_TEXT",
         "RADAR_TARGET_BEARING_TEXT",
         "RADAR_TARGET_TAS_TEXT",
         "RADAR_TARGET_HEADING_TEXT",
         "RADAR_TARGET_VC_TEXT",
         "RADAR_TARGET_ALT_TEXT"},
        kText);
    add({"RADAR_TARGET_ASPECT_TEXT"}, kText + "LeftText=L|RightText=R|HeadText=H|TailText=T|");
    add({"WEAPON_COUNT_TEXT"}, kText + "GunRoundMultiplier=0.1|");
    add({"RADAR_RANGE_SCALE_TEXT"}, kText + "MaxValue=20|");

    add({"HEADING_SCALE", "AIRSPEED_SCALE"}, kTape + "Scale=40|ScaleTextInterval=10|");
    // UseThousandsSeparator is already FALSE in the tape's keys. The later entry wins, so the
    // order of the parts matters.
    add({"ALTITUDE_SCALE"}, kTape + "Scale=2000|ScaleTextInterval=500|UseThousandsSeparator=TRUE|MovingCaret=FALSE|");
    add({"VERTICAL_VELOCITY_SCALE", "RADAR_CLOSURE_SCALE"}, kScale + "MovingCaret=FALSE|");
    add({"RADAR_RANGE_SCALE"}, kScale + "UseRadarRangeScale=TRUE|ShowWeaponRange=TRUE|WeaponRangeImageSize=0.01|"
                                        "WeaponRangeImageFilename=limit.tga|WeaponRangeImagePosition=0.1,0|");
    // Here too the later MinValue replaces the scale's 0, which lets the indicator roll to both
    // sides.
    add({"ROLL_INDICATOR"}, kScale + "MinValue=-45|RefCirclePosition=0,0.1|RefCircleRadius=0.1|FixedScale=FALSE|");
    // The ladder takes no shared keys, because its file name needs the %d for the texture's
    // number. Bars every 5 degrees from -90 to 90 make 37, and at a height of 0.125 eight fit on a
    // texture, so five are loaded.
    add({"ATTITUDE_BARS"}, "ImageFilename=ladder%d.tga|ImageSize=0.2|StepInterval=5|StepHeight=0.125|PitchScale=1|"
                           "PitchFOV=40|");
}
