/*
 * Turns the type name in a symbol's section into a HUD element. This happens in two steps: the
 * name is looked up in a constant table and becomes a row index, and that index later selects the
 * function that builds the element. The table is the one link between names and classes, so a new
 * symbol needs a row here and its class's header above.
 */
#include "plugins/avionics/hud/symbol_types.h"

#include "plugins/avionics/hud/aiming_symbols.h"
#include "plugins/avionics/hud/attitude_symbols.h"
#include "plugins/avionics/hud/image_symbols.h"
#include "plugins/avionics/hud/scale_symbols.h"
#include "plugins/avionics/hud/text_symbols.h"

namespace {

// Each instance has the same signature and returns the base pointer, whatever class it builds, so
// its address fits the table.
template <typename Symbol>
std::unique_ptr<avnHUDElementClass> create(const avnHUDSection& section)
{
    return std::make_unique<Symbol>(section);
}

// One row of the table, made of plain pointers so that the table can be a compile-time constant.
struct SymbolType
{
    const wchar_t* name;
    // Null for a name that is recognised but draws nothing, such as STEERPOINT_SYMBOL. Such a name
    // still gets an index, which tells it apart from an unknown one.
    std::unique_ptr<avnHUDElementClass> (*create)(const avnHUDSection&);
};

// A row's position is the type number that the two functions below exchange, so a stored number
// holds only as long as the order does. Several names may build the same class: HUD_MODE_TEXT and
// ALT_LOW_TEXT are aliases of the class behind TEXT.
constexpr SymbolType kSymbolTypes[] = {
    {L"IMAGE", create<avnHUDImageClass>},
    {L"TEXT", create<avnHUDTextClass>},
    {L"BORESIGHT_CROSS", create<avnHUDBoresightClass>},
    {L"FLIGHTPATH_MARKER", create<avnHUDFlightpathClass>},
    {L"ATTITUDE_BARS", create<avnHUDAttitudeBarsClass>},
    {L"HEADING_SCALE", create<avnHUDHeadingScaleClass>},
    {L"AIRSPEED_SCALE", create<avnHUDAirspeedScaleClass>},
    {L"ALTITUDE_SCALE", create<avnHUDAltitudeScaleClass>},
    {L"VERTICAL_VELOCITY_SCALE", create<avnHUDVerticalVelocityScaleClass>},
    {L"AIRSPEED_TEXT", create<avnHUDAirspeedTextClass>},
    {L"ALTITUDE_TEXT", create<avnHUDAltitudeTextClass>},
    {L"ALPHA_TEXT", create<avnHUDAlphaTextClass>},
    {L"FLIGHT_PATH_TEXT", create<avnHUDFlightPathTextClass>},
    {L"CURRENT_G_TEXT", create<avnHUDGIndicatorClass>},
    {L"MAX_G_TEXT", create<avnHUDMaxGIndicatorClass>},
    {L"HUD_MODE_TEXT", create<avnHUDModeIndicatorClass>},
    {L"MACH_TEXT", create<avnHUDMachIndicatorClass>},
    {L"RADAR_ALT_TEXT", create<avnHUDRadarAltIndicatorClass>},
    {L"ALT_LOW_TEXT", create<avnHUDLowAltIndicatorClass>},
    {L"ROLL_INDICATOR", create<avnHUDRollIndicatorClass>},
    {L"STEERING_CUE", create<avnHUDSteeringCueClass>},
    {L"STEERPOINT_SYMBOL", nullptr},
    {L"ILS_GLIDESLOPE", create<avnHUDGlideslopeClass>},
    {L"COURSE_DEVIATION", create<avnHUDDeviationClass>},
    {L"WAYPOINT_ID_TEXT", create<avnHUDWaypointIDClass>},
    {L"WAYPOINT_RANGE_TEXT", create<avnHUDWaypointRangeClass>},
    {L"SELECTED_WEAPON_TEXT", create<avnHUDSelectedWeaponTextClass>},
    {L"WEAPON_COUNT_TEXT", create<avnHUDWeaponCountClass>},
    {L"LCOS", create<avnHUDLCOSClass>},
    {L"CCIP", create<avnHUDCCIPClass>},
    {L"TD_RADAR", create<avnHUDTD_RadarClass>},
    {L"TD_HEAT", create<avnHUDTD_HeatClass>},
    {L"TD_LASER", create<avnHUDTD_LaserClass>},
    {L"TD_EO", create<avnHUDTD_EOClass>},
    {L"ASE_RADAR", create<avnHUDASE_RadarClass>},
    {L"ASE_HEAT", create<avnHUDASE_HeatClass>},
    {L"MASTER_ARM", create<avnHUDMasterArmClass>},
    {L"MASTER_ARM_TEXT", create<avnHUDMasterArmTextClass>},
    {L"RADAR_RANGE_TEXT", create<avnHUDRadarRangeClass>},
    {L"RADAR_TARGET_BEARING_TEXT", create<avnHUDRadarTargetBearingClass>},
    {L"RADAR_TARGET_TAS_TEXT", create<avnHUDRadarTargetTASClass>},
    {L"RADAR_TARGET_ASPECT_TEXT", create<avnHUDRadarTargetAspectClass>},
    {L"RADAR_TARGET_HEADING_TEXT", create<avnHUDRadarTargetHeadingClass>},
    {L"RADAR_TARGET_VC_TEXT", create<avnHUDRadarTargetVcClass>},
    {L"RADAR_TARGET_ALT_TEXT", create<avnHUDRadarTargetAltClass>},
    {L"RADAR_RANGE_SCALE_TEXT", create<avnHUDRadarRangeScaleTextClass>},
    {L"RADAR_RANGE_SCALE", create<avnHUDRadarRangeScaleClass>},
    {L"RADAR_CLOSURE_SCALE", create<avnHUDClosureRateScaleClass>},
    {L"RADAR_AIM_DOT", create<avnHUDRadarAimDotClass>},
    {L"BREAK_X", create<avnHUDBreakXClass>},
};
// Stops the build when a row is added or lost without this number being changed too. It does not
// notice rows that swap places.
static_assert(std::size(kSymbolTypes) == 50);

} // namespace

std::optional<int> avnParseHUDSymbolType(const avnSection& section)
{
    // The member pointer tells the search which field of a row holds the name.
    return avnFindName(kSymbolTypes, section.text(L"SymbolType"), &SymbolType::name);
}

// The index is used without a range check, so the caller must first make sure that parsing gave a
// value.
std::unique_ptr<avnHUDElementClass> avnCreateHUDSymbol(const avnHUDSection& section, int type)
{
    const auto createSymbol = kSymbolTypes[type].create;
    // A null result is therefore a normal outcome that callers have to expect.
    return createSymbol ? createSymbol(section) : nullptr;
}
