/*
 * Plays a fixed timetable of 21 seconds in which the player finds and shoots down a cruise missile
 * and then bombs a depot. `fly` runs the stages in order. Each stage sets the player's weapon
 * state or sends commands to the avionics, then calls `flyUntil`, which plays the scene up to a
 * given time and writes readings to the journal. The theatre moves the objects and the cockpit
 * view draws them, while both share the one player object that the stages change. The first stage
 * that returns false ends the flight.
 */
#include "standin/run/sortie/sortie.h"

#include "core/services/binding.h"
#include "core/services/library_manager_interface.h"
#include "plugins/support/geometry/vectors.h"
#include "standin/run/sortie/cockpit.h"

namespace standin {

namespace {

// In seconds from the start. The theatre places the depot by this time and `attack` releases the
// bomb at it, so the two agree. It has to stay between 11.3 and 21, the ends of the stages around
// it, or a stage would get a negative length.
constexpr float kBombTime = 15;

void note(const wchar_t* moment, const std::wstring& name, double value)
{
    journal(L"reading %s.%s %f", moment, name.c_str(), value);
}

class Sortie
{
public:
    // The theatre comes first because the cockpit view is built on it.
    Sortie(Engine& engine, World& world, MessageSystem& messages, const SortieFiles& files)
        : m_Engine{engine},
          m_Messages{messages},
          m_Theatre{engine.objects, world,
                    std::filesystem::path{g_Binding.libraries->dllGetDirectory()} / files.missileLibrary, kBombTime},
          m_Cockpit{engine, m_Theatre, files.avionicsLibrary, files.aircraftFolder}
    {
        engine.mission.dataLinkActive = true;
    }

    // The first 1.5 seconds pass before any command is sent.
    bool fly() { return flyUntil(1.5f, L"Flight") && intercept() && attack(); }

private:
    bool intercept()
    {
        m_Player.setMasterMode(MasterMode::AirToAir);
        m_Player.ints[IntValue::MasterArmOn] = 1;
        m_Player.selectWeapon(WeaponKind::RadarMissile, SeekerKind::SemiActiveRadar, 2);
        if (!flyUntil(3, L"Search"))
            return false;

        m_Avionics.fltHandleCommand(AvionicsCommand::NextMode);
        m_Avionics.fltHandleCommand(AvionicsCommand::NextContact);
        if (!flyUntil(4.5f, L"TrackWhileScan"))
            return false;

        // The command carries no id, so the target has to be selected first. The id is that of the
        // plug-in's object, which is the one the radar sees.
        m_Player.route.selectedTargetId = m_Theatre.cruiseMissileId();
        m_Avionics.fltHandleCommand(AvionicsCommand::LockSelectedTarget);
        m_Player.ints[IntValue::SeekerLocked] = 1;
        if (!flyUntil(5.5f, L"Lock"))
            return false;

        // The sortie keeps the weapon count itself: two were selected, and one is left after the
        // launch.
        m_Theatre.launchInterceptor();
        m_Player.ints[IntValue::WeaponCount] = 1;
        m_Theatre.missileSite.radar.signal = RadarSignal::Track;
        return flyUntil(6.5f, L"Launch") && flyUntil(9.8f, L"Hit");
    }

    bool attack()
    {
        // A laser-guided weapon brings the pod's picture up, which then stays for the plain bombs.
        m_Player.setMasterMode(MasterMode::AirToGround);
        m_Player.selectWeapon(WeaponKind::LaserGuided, SeekerKind::Laser, 1, &m_Theatre.bombStore);
        m_Player.route.selectedTargetId = m_Theatre.depot.id;
        m_Theatre.missileSite.radar.signal = RadarSignal::Lock;
        if (!flyUntil(11.3f, L"Designate"))
            return false;

        m_Player.selectWeapon(WeaponKind::Bomb, SeekerKind::Unguided, 4, &m_Theatre.bombStore);
        if (!flyUntil(kBombTime, L"BombRun"))
            return false;

        // The bomb starts with the player's position and velocity of this moment, so nothing may
        // be played between reaching `kBombTime` and the release, or it would come down away from
        // the depot.
        m_Theatre.releaseBomb();
        m_Player.ints[IntValue::WeaponCount] = 3;
        return flyUntil(21, L"Impact");
    }

    // `time` counts from the start of the flight, not from the last stage. The exchange stores it
    // and yields the earlier one, so Search, which ends at 3 after Flight ended at 1.5, plays for
    // 1.5 seconds.
    bool flyUntil(float time, const wchar_t* moment)
    {
        // The theatre moves first, so that the avionics work with the positions of the same step.
        const Scene scene{
            .update =
                [&](float step) {
                    m_Theatre.update(step);
                    m_Avionics.fltUpdate(step);
                },
            .draw = [&] { m_Cockpit.draw(m_Messages.shown.empty() ? L"" : m_Messages.shown.back().c_str()); },
        };
        if (!m_Engine.director.play(scene, time - std::exchange(m_Time, time), moment))
            return false;
        // Cleared so that the next stage does not go on showing this stage's last message.
        m_Messages.shown.clear();
        noteAnswers(moment);
        noteTruth(moment);
        return true;
    }

    void noteAnswers(const wchar_t* moment) const
    {
        note(moment, L"hasDataLink", m_Avionics.fltHasDataLink());
        note(moment, L"radarMode", static_cast<int>(m_Avionics.fltGetRadarMode()));
        note(moment, L"lockedId", m_Avionics.fltGetLockedTargetId());
        note(moment, L"range", m_Avionics.fltGetLockedTargetRange());
        note(moment, L"searchLight", m_Avionics.fltGetRWRSearch());
        note(moment, L"samLight", m_Avionics.fltGetRWRBandLight(BandLight::Sam));
        note(moment, L"lockLight", m_Avionics.fltGetRWRLock());
        note(moment, L"tvTracking", m_Avionics.fltIsTVTracking());
        // The aim is a direction from the player. Stretching it by height over descent brings it
        // down to z = 0: from a height of 1000, an aim with z = -0.5 is taken 2000 times. One that
        // does not point down never gets there and is left out.
        if (Vector3 aim; m_Avionics.fltGetAimingPoint(&aim) && aim.z < 0)
            notePlace(moment, L"aim", m_Player.position + aim * static_cast<float>(m_Player.position.z / -aim.z));
    }

    void noteTruth(const wchar_t* moment) const
    {
        const Object& missile = m_Theatre.cruiseMissile;
        note(moment, L"reportedId", m_Theatre.reportedAircraft.id);
        note(moment, L"missileId", m_Theatre.cruiseMissileId());
        note(moment, L"missileRange", geoLength(missile.position - m_Player.position));
        note(moment, L"missileEnded", missile.timesEnded);
        notePlace(moment, L"missilePixel", m_Cockpit.pixelOf(missile.position));
        notePlace(moment, L"depotPixel", m_Cockpit.pixelOf(m_Theatre.depot.position));
        notePlace(moment, L"radarPixel", m_Cockpit.panel().centreOf(Panel::Screen::Radar));
        notePlace(moment, L"cameraPixel", m_Cockpit.panel().centreOf(Panel::Screen::Camera));
        notePlace(moment, L"threatsPixel", m_Cockpit.panel().centreOf(Panel::Screen::Threats));
        // The bomb is made after the BombRun readings, so only the Impact readings can have a
        // crater.
        if (m_Theatre.bomb && m_Theatre.bomb->hasLanded())
            notePlace(moment, L"crater", m_Theatre.bomb->position);
    }

    static void notePlace(const wchar_t* moment, const std::wstring& name, const auto& place)
    {
        note(moment, name + L".x", place.x);
        note(moment, name + L".y", place.y);
    }

    Engine& m_Engine;
    MessageSystem& m_Messages;
    Theatre m_Theatre;
    CockpitView m_Cockpit;
    // These two refer into the theatre and the cockpit view, so they have to be declared after
    // them.
    Object& m_Player = m_Theatre.player;
    fltIAvionicsClass& m_Avionics = m_Cockpit.avionics();
    float m_Time = 0;
};

} // namespace

bool flySortie(Engine& engine, World& world, MessageSystem& messages, const SortieFiles& files)
{
    const size_t texturesBefore = engine.graphics.heldTextures().size();
    // The sortie is a temporary that is gone once the condition is evaluated, so the textures are
    // counted after its cockpit and theatre have been destroyed.
    if (!Sortie{engine, world, messages, files}.fly())
        return false;
    note(L"End", L"texturesLeft", static_cast<double>(engine.graphics.heldTextures().size() - texturesBefore));
    note(L"End", L"graphicsMisuses", static_cast<double>(engine.graphics.misuses.size()));
    return true;
}

} // namespace standin
