#pragma once

#include "standin/plugins.h"
#include "standin/run/sortie/flight_path.h"
#include "standin/world/object_manager.h"
#include "standin/world/world.h"

namespace standin {

/// Smoke or fire that stays where it was made.
struct Puff
{
    enum class Kind
    {
        Trail,
        Blast
    };

    Kind kind;
    WorldPosition position;
    float age = 0;
};

/// The objects of the sortie, and what becomes of them.
class Theatre
{
    /// The object manager outlasts the flight, and so would the objects made for it, whose code is in this library.
    /// This takes them out when the theatre goes, also when it could not be made.
    struct Clearance
    {
        ObjectManager& objects;
        ~Clearance() { objects.removeAll(); }
    } m_Clearance;

public:
    /// The depot stands where a bomb lands that is released at `bombTime`. Throws when the library makes no object.
    Theatre(ObjectManager& objects, World& world, const std::filesystem::path& missileLibrary, float bombTime);
    ~Theatre();
    Theatre(const Theatre&) = delete;
    Theatre& operator=(const Theatre&) = delete;

    Object& player;
    /// The engine's side of the cruise missile. The radar sees only the plug-in's object around it.
    Object& cruiseMissile;
    /// Others have seen this one. It flies above the radar's scan, so only the data link shows it.
    Object& reportedAircraft;
    Object& missileSite;
    Object& depot;
    /// The type of bomb that the player carries.
    Object& bombStore;

    std::optional<WorldPosition> interceptor;
    std::optional<FallingBomb> bomb;
    std::vector<Puff> puffs;

    int cruiseMissileId() const { return m_Wrapper->objGetId(); }

    void launchInterceptor();
    void releaseBomb() { bomb = {player.position, player.velocity}; }
    void update(float step);

private:
    void equipPlayer();
    void addBystanders();
    void wrapCruiseMissile();
    void movePlayer();
    void moveInterceptor(float step);
    void moveBomb(float step);

    ObjectManager& m_Objects;
    World& m_World;
    ObjectLibraryPlugin m_MissileLibrary;
    objIObjectClass* m_Wrapper = nullptr;
    float m_Time = 0;
};

} // namespace standin
