#include "engine/object_navigation.h"
#include "plugins/avionics/common/relative_position.h"
#include "plugins/avionics/radar/detection.h"
#include "plugins/avionics/radar/radar.h"
#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/vectors.h"

#include <algorithm>

namespace {

// A return must be above this to be acquired, and one of 100 takes a tenth of a second.
constexpr float kWeakestAcquirable = 1;
constexpr float kProgressPerReturnSecond = 0.1f;

/// What the lock command needs besides a selected contact.
enum class LockNeeds
{
    Nothing,
    SymbolOnContact, ///< a range setting, and the acquisition symbol on the contact
};

/// What it does while a missile with its own radar is selected, which needs no lock, only a place in the order of
/// attack: it designates the contact, once the acquisition symbol is on it.
enum class OwnRadarMissile
{
    Designates,
    StepsOnAndDesignates, ///< first to the next mode, with the symbol on the contact and the contact as the target
};

/// What a lock does otherwise, on a contact within the track range that is not known as a friend.
enum class LockEnters
{
    Track,
    Nothing, ///< the target is only marked
};

/// The modes in which the pilot can lock contacts; in the others the command does nothing.
struct LockRow
{
    RadarMode mode;
    LockNeeds needs;
    OwnRadarMissile withOwnRadarMissile;
    LockEnters lockEnters;
};

constexpr LockRow kLockRows[] = {
    {RadarMode::Search, LockNeeds::SymbolOnContact, OwnRadarMissile::StepsOnAndDesignates, LockEnters::Track},
    {RadarMode::GroundMap, LockNeeds::SymbolOnContact, OwnRadarMissile::StepsOnAndDesignates, LockEnters::Nothing},
    {RadarMode::TrackWhileScan, LockNeeds::Nothing, OwnRadarMissile::Designates, LockEnters::Track},
};

const LockRow* lockRowOf(RadarMode mode)
{
    const auto row = std::ranges::find(kLockRows, mode, &LockRow::mode);
    return row == std::end(kLockRows) ? nullptr : row;
}

} // namespace

void avnRadarClass::stepContact(int step)
{
    if (isIn(RadarMode::SingleTargetTrack))
        avnRadarUnlock();
    const bool scans = isIn(RadarMode::Search) || isIn(RadarMode::TrackWhileScan);
    if (scans && m_State.rangeValid && m_State.contacts.selectNext(step))
        m_State.acquisition.onContact = false;
}

bool avnRadarClass::canLockContacts() const
{
    return m_State.rangeValid && lockRowOf(m_State.mode);
}

void avnRadarClass::avnRadarLockContact()
{
    const LockRow* row = lockRowOf(m_State.mode);
    const avnRadarContact* contact = m_State.contacts.selected();
    bool& onContact = m_State.acquisition.onContact;
    if (!row || !contact || (row->needs == LockNeeds::SymbolOnContact && !(m_State.rangeValid && onContact)))
        return;

    if (!hasActiveRadarMissile()) {
        if (m_State.settings.trackRange > contact->range && !contact->friendly && takeAsLock(*contact) &&
            row->lockEnters == LockEnters::Track)
            avnRadarEnterSTT();
        return;
    }
    if (row->withOwnRadarMissile == OwnRadarMissile::StepsOnAndDesignates) {
        avnRadarStepMode(+1);
        onContact = true;
        takeAsLock(*contact);
    }
    if (onContact)
        m_State.contacts.avnRadarDesignate(m_DesignationLimit);
}

void avnRadarClass::avnRadarLockSelectedTarget()
{
    if (isIn(RadarMode::SingleTargetTrack))
        avnRadarUnlock();
    auto* navigation = objQueryInterface<objIObjectNavigationClass>(m_State.own.object);
    if (!canLockContacts() || !navigation)
        return;
    const avnRadarContact* contact = m_State.contacts.find(navigation->objGetSelectedTargetId());
    if (!contact || contact->friendly)
        return;
    m_State.contacts.select(*contact);
    m_State.acquisition.onContact = true;
    avnRadarLockContact();
}

void avnRadarClass::avnRadarUnlock()
{
    avnRadarDropLock(m_State);
    if (isIn(RadarMode::SingleTargetTrack))
        avnRadarLeaveSTT();
}

bool avnRadarClass::takeAsLock(const avnRadarContact& contact)
{
    m_State.lock = avnObjectRef{m_Engine.objects->objGetObject(contact.objectId)};
    return static_cast<bool>(m_State.lock);
}

void avnRadarClass::avnRadarEnterSTT()
{
    m_State.previousMode = std::exchange(m_State.mode, RadarMode::SingleTargetTrack);
    m_State.shownDisplay = static_cast<int>(RadarMode::SingleTargetTrack);
    deselectTV();
    avnRadarNotifyAircraft(m_State);
    m_AcqProgress = 0;
    m_State.lockedRange = 0;
    m_State.contacts.avnRadarClearDesignations();
}

void avnRadarClass::avnRadarAcquireSTT(float dt)
{
    const float strength = avnRadarTargetReturn(m_Engine, m_State);
    if (!(strength > kWeakestAcquirable))
        return avnRadarLeaveSTT();
    m_AcqProgress += strength * dt * kProgressPerReturnSecond;
    if (m_AcqProgress >= 1)
        avnRadarCompleteLock();
}

void avnRadarClass::avnRadarCompleteLock()
{
    deselectTV();
    avnRadarNotifyAircraft(m_State);
    const RadarEmissionRecord* emission = m_State.own.emission;
    auto* target = objQueryInterface<objIObjectDetectClass>(m_State.lock.object);
    if (emission && target)
        target->objNotifyPainted(m_State.own.id, RadarSignal::Track, emission->trackFrequency, emission->trackActivity);
}

void avnRadarClass::avnRadarTrackSTT()
{
    ++m_State.scanCount;
    if (avnRadarTrackCheck(m_Engine, m_State))
        return;
    avnRadarLeaveSTT();

    // TWS keeps the target, and takes up its scan where that is.
    if (const auto target = avnDetectPositionOf(objQueryInterface<objIObjectDetectClass>(m_State.lock.object))) {
        const auto direction = geoDirectionAngles(geoRotate(*target - m_State.radarPosition, m_State.own.orientation));
        m_State.antenna.azimuth = direction.azimuth;
        m_State.targetElevation = m_State.lockedElevation = direction.elevation;
    }
}

void avnRadarClass::avnRadarLeaveSTT()
{
    avnRadarSelectMode(m_State.previousMode);
    enterMode();
}
