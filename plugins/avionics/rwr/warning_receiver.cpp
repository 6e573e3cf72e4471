/*
 * Turns the radars that reach the own aircraft into lights, a tone and, where there is a screen, a
 * picture. Settings have to be loaded before the aircraft is set, since avnSetAircraft keeps no
 * aircraft while no receiver is fitted. avnUpdate carries the own position and the flashers
 * forward; avnRender then rebuilds the lights and the priority threat by taking each signal
 * through examine, the lights and show. That pass only requests the tone, which starts or stops in
 * the sound's own update.
 */
#include "plugins/avionics/rwr/warning_receiver.h"

#include "engine/object_info.h"
#include "engine/object_motion.h"
#include "plugins/support/geometry/vectors.h"

namespace {

const RadarEmissionRecord* emissionOf(objIObjectClass& aircraft)
{
    auto* info = objQueryInterface<objIObjectInfoClass>(&aircraft);
    const auto* record = info ? objQueryDataRecord<AircraftRecord>(*info) : nullptr;
    return record ? &record->emission : nullptr;
}

} // namespace

void avnRWRClass::avnLoad(iniFileClass& ini)
{
    const avnSection section{ini, L"RWR"};
    m_Settings = avnReadRWRSettings(section);
    if (m_Settings.hasScreen())
        m_Artwork = avnLoadRWRArtwork(m_Engine, section, m_Settings.type);
    if (m_Settings.isFitted())
        m_Sound = {*m_Engine.sounds, section};
}

void avnRWRClass::avnRelease()
{
    // The channel is about to be forgotten, and nobody else could stop the tone.
    m_Sound.stop();
    m_Sound = {};
    m_Settings = {};
    m_Artwork = {};
    m_Listener = {};
    m_Lights = {};
}

void avnRWRClass::avnSetAircraft(objIObjectClass* aircraft)
{
    // Clearing first means that null, or an aircraft without a fitted receiver, leaves no
    // listener; avnUpdate then does nothing and avnRender only clears the lights.
    m_Listener = {};
    if (!aircraft || !m_Settings.isFitted())
        return;
    m_Listener.aircraft = aircraft;
    m_Listener.northUp = m_Settings.type == avnRWRType::TEWS;
    // At the other levels, bands stays as a fresh listener has it. emissionOf gives null for an
    // aircraft without object info or a data record.
    if (m_Engine.level == AvionicsLevel::Realistic)
        m_Listener.bands = emissionOf(*aircraft);
    updateOwnPosition();
}

void avnRWRClass::avnUpdate(float dt)
{
    if (!m_Listener.aircraft || !m_Listener.aircraft->objIsActive())
        return;
    updateOwnPosition();
    for (avnRWRRing& ring : m_Settings.rings.values)
        ring.flasher.advance(dt);
}

// Needs an aircraft, which both callers make sure of. Position and heading keep their last values
// when the object has no core interface.
void avnRWRClass::updateOwnPosition()
{
    m_Listener.id = m_Listener.aircraft->objGetId();
    if (auto* core = objQueryInterface<objIObjectCoreClass>(m_Listener.aircraft)) {
        Attitude attitude{};
        core->objGetPosition(&m_Listener.position);
        core->objGetCoreValueB(&attitude);
        m_Listener.heading = attitude.heading;
    }
}

void avnRWRClass::avnRender()
{
    // Cleared before the test for an aircraft, so that no light outlives the aircraft it was lit
    // for.
    m_Lights = {};
    m_Priority = {};
    if (!m_Listener.aircraft)
        return;

    if (m_Artwork.screen)
        beginScreen();
    avnForEachTargetable(m_Engine, m_Engine.aircraftGroup, [this](objIObjectClass& object) { examine(object, false); });
    avnForEachTargetable(m_Engine, m_Engine.groundObjectGroup,
                         [this](objIObjectClass& object) { examine(object, true); });
    // Works on the lights as both groups left them, so it has to follow the last examine.
    m_Lights.flash(m_Settings);
    if (m_Artwork.screen)
        endScreen();
}

bool avnRWRClass::avnGetBandLight(BandLight light) const
{
    switch (light) {
    case BandLight::Low:
        return m_Lights.lowBand;
    case BandLight::Middle:
        return m_Lights.middleBand;
    case BandLight::High:
        return m_Lights.highBand;
    default:
        return m_Lights.sam;
    }
}

// The search flasher stands for the sweep of the beam: between its flashes a search radar is not there at all, while
// the other flashers only blink a symbol.
bool avnRWRClass::avnIsSignalVisible(const avnSignal& signal) const
{
    return signal.level != avnThreatLevel::Search || m_Settings.rings[signal.level].flasher.lit;
}

void avnRWRClass::examine(objIObjectClass& object, bool onGround)
{
    // A search signal between flashes drops out here, ahead of the tone, the lights and the
    // screen. The tone is requested before avnExamineEmitter, so a signal that yields no emitter
    // there is still heard.
    const auto signal = avnReceiveSignal(object, m_Listener);
    if (!signal || !avnIsSignalVisible(*signal))
        return;
    // The tone knows no bands, and no friends.
    m_Sound.request(signal->level);

    if (const auto emitter = avnExamineEmitter(m_Engine, m_Listener, object, *signal, onGround)) {
        m_Lights.lightFor(*emitter, m_Settings);
        if (m_Artwork.screen)
            show(*emitter);
    }
}

void avnRWRClass::show(const avnEmitter& emitter)
{
    const avnRWRRing& ring = m_Settings.rings[emitter.level];
    const bool isTEWS = m_Settings.type == avnRWRType::TEWS;
    // A TEWS places each emitter by a radius of its own, while the other types use the fixed ring
    // of the threat level.
    const float radius =
        isTEWS ? avnTEWSRadius(emitter, m_Settings.rings[avnThreatLevel::Lock].symbolSize) : ring.radius;
    // Comes before the flasher test, so that a tracking or locking radar keeps its claim to the
    // priority mark while its own symbol is blinked off.
    if (isTEWS && !emitter.harmless && !emitter.isSearchingEarlyWarning())
        m_Priority.avnTrackPriority(radius, emitter.level, emitter.direction);
    if (!ring.flasher.lit)
        return;

    // Comes before the test for search radars because identify also sets unknownThreat: an
    // unlisted early-warning radar can light it even when its symbol is not shown.
    const int libraryTexture = isTEWS ? identify(emitter) : kNoTexture;
    if (emitter.isSearchingEarlyWarning() && !m_Settings.showSearchRadar)
        return;

    const int plainTexture =
        (emitter.category ? m_Artwork.groundSymbols : m_Artwork.airSymbols)[emitter.level].handle();
    const Vector2 centre = emitter.direction * radius;
    const Vector2 halfSize{ring.symbolSize, ring.symbolSize};
    if (m_Settings.type == avnRWRType::Vector) {
        const avnStrobe strobe = avnStrobeToward(emitter);
        m_Canvas.avnDrawRotatedQuad(plainTexture, strobe.centre, strobe.halfSize, strobe.angle);
    } else if (libraryTexture == kNoTexture) {
        m_Canvas.avnDrawTexturedQuad(plainTexture, centre, halfSize);
    } else {
        // Drawn first, so that the library symbol lies on top of it.
        if (emitter.level == avnThreatLevel::Lock)
            m_Canvas.avnDrawTexturedQuad(m_Artwork.missileActivity.handle(), centre, halfSize);
        m_Canvas.avnDrawTexturedQuad(libraryTexture, centre, halfSize);
    }
}

int avnRWRClass::identify(const avnEmitter& emitter)
{
    const int texture = m_Artwork.threatLibrary.avnLookupThreat(emitter.radar.objGetRadarName());
    // One unlisted emitter that is not harmless is enough for the whole pass; with a plain
    // assignment, a listed one after it would put the light out.
    m_Lights.unknownThreat |= texture == kNoTexture && !emitter.harmless;
    return texture;
}

void avnRWRClass::beginScreen()
{
    const auto [width, height] = m_Artwork.size;
    m_Canvas.viewport().right = width - 1;
    m_Canvas.viewport().bottom = height - 1;
    // The target has to be set before the clear, which would otherwise wipe whatever was being
    // drawn to until then.
    m_Engine.graphics->gfxSetRenderTexture(texture());
    m_Engine.graphics->gfxClear();
    m_Canvas.beginScene();
    // Leaves one pixel free along each edge. The display runs from -1 to 1, so on a width of 256 a
    // pixel is 2/256 and the half width becomes 0.9921875.
    m_Canvas.avnDrawTexturedQuad(m_Artwork.background.handle(), kCentre, {1 - 2.0f / width, 1 - 2.0f / height});
}

void avnRWRClass::endScreen()
{
    const float size = m_Settings.rings[avnThreatLevel::Lock].symbolSize;
    // Waits until every emitter has been compared, and so lies over the symbols. Only a TEWS
    // tracks a priority.
    if (const auto position = m_Priority.position())
        m_Canvas.avnDrawTexturedQuad(m_Artwork.priority.handle(), *position, {size, size});
    m_Canvas.endScene();
}
