/*
 * Turns the SymbolType text of a section into a new symbol object. avnParseRadarSymbolType finds
 * the row of kSymbolTypes with that name, and avnCreateRadarSymbol calls the maker stored in it,
 * so a single row ties a name to its class. The caller owns the result and must be ready for null.
 */
#include "plugins/avionics/scope/symbol_types.h"

#include "plugins/avionics/scope/missile_symbols.h"
#include "plugins/avionics/scope/own_texts.h"
#include "plugins/avionics/scope/scan_symbols.h"
#include "plugins/avionics/scope/target_symbols.h"
#include "plugins/avionics/scope/target_texts.h"

namespace {

// Gives the constructors one common signature, since a table can hold pointers to functions but
// not to constructors. The class must derive from RadarElementClass and be constructible from an
// avnSymbolSource.
template <typename Symbol>
std::unique_ptr<RadarElementClass> make(const avnSymbolSource& source)
{
    return std::make_unique<Symbol>(source);
}

struct SymbolType
{
    const wchar_t* name;
    // Null for a name that is recognised but builds nothing.
    std::unique_ptr<RadarElementClass> (*make)(const avnSymbolSource&);
};

// A class without a row can't be built from a data file. The base classes RadarImageClass,
// RadarTextClass and RadarTargetTextClass have rows of their own, so they must not become
// abstract.
constexpr SymbolType kSymbolTypes[] = {
    {L"HORIZON_LINE", make<RadarHorizonClass>},
    {L"ELEVATION_CARET", make<RadarElevationClass>},
    {L"AZIMUTH_CARET", make<RadarAzimuthClass>},
    {L"IMAGE", make<RadarImageClass>},
    {L"TEXT", make<RadarTextClass>},
    {L"RANGE_SCALE_TEXT", make<RadarRangeScaleClass>},
    {L"TAS_TEXT", make<RadarTASClass>},
    {L"GROUND_SPEED_TEXT", make<RadarGroundSpeedClass>},
    {L"WAYPOINT_RANGE_TEXT", make<RadarWaypointRangeClass>},
    {L"WAYPOINT_BEARING_TEXT", make<RadarWaypointBearingClass>},
    {L"WAYPOINT_HEADING_TEXT", make<RadarWaypointHeadingClass>},
    {L"ACQUISITION_SYMBOL", make<RadarAcqSymbolClass>},
    {L"TARGET_TEXT", make<RadarTargetTextClass>},
    {L"TARGET_RANGE_CARET", make<RadarTargetRangeClass>},
    {L"TARGET_RANGE_TEXT", make<RadarTargetRangeTextClass>},
    {L"TARGET_BEARING_TEXT", make<RadarTargetBearingTextClass>},
    {L"TARGET_TAS_TEXT", make<RadarTargetTASTextClass>},
    {L"TARGET_ASPECT_TEXT", make<RadarTargetAspectTextClass>},
    {L"TARGET_HEADING_TEXT", make<RadarTargetHeadingTextClass>},
    {L"TARGET_VC_TEXT", make<RadarTargetClosureTextClass>},
    {L"TARGET_ALT_TEXT", make<RadarTargetAltitudeTextClass>},
    {L"MISSILE_TOF_TEXT", make<RadarMissileTOFClass>},
    {L"MISSILE_SHOOT_CUE", make<RadarMissileShootCueClass>},
    {L"JAM_CONDITION_TEXT", nullptr},
    {L"TARGET_SYMBOL", make<RadarTargetSymbolClass>},
    {L"LOCKED_TARGET_SYMBOL", make<RadarLockedTargetSymbolClass>},
    {L"RMIN_CARET", make<RadarMissileRMinClass>},
    {L"RMAX_CARET", make<RadarMissileRMaxClass>},
    {L"AIM_DOT", make<RadarAimDotClass>},
    {L"ASE_CIRCLE", make<RadarASECircleClass>},
    {L"BREAK_X", make<RadarBreakXClass>},
    {L"MIN_SCAN_ALT", make<RadarMinAltClass>},
    {L"MAX_SCAN_ALT", make<RadarMaxAltClass>},
    {L"RMAX_TEXT", make<RadarMissileRMaxTextClass>},
    {L"ELEVATION_TEXT", make<RadarElevationTextClass>},
    {L"CARRIER_SYMBOL", make<RadarCarrierSymbolClass>},
    {L"ECM_TEXT", make<RadarECMTextClass>},
    {L"SWEEP_LINE", make<RadarSweepLineClass>},
};

std::optional<int> avnParseRadarSymbolType(const avnSection& section)
{
    return avnFindName(kSymbolTypes, section.text(L"SymbolType"), &SymbolType::name);
}

} // namespace

std::unique_ptr<RadarElementClass> avnCreateRadarSymbol(const avnSymbolSource& source)
{
    // HORIZON_LINE gives index 0, which still counts as found, because the optional is tested and
    // not the number. JAM_CONDITION_TEXT gives 23, whose null maker leads to a null result.
    const auto type = avnParseRadarSymbolType(source.section);
    return type && kSymbolTypes[*type].make ? kSymbolTypes[*type].make(source) : nullptr;
}
