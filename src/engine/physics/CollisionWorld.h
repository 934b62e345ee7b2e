#pragma once

#include "engine/core/Object.h"
#include "engine/physics/Box.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Body;
class BoxCollider;

// The colliders that are switched on. A step moves them all, then finds their contacts, and only then tells anyone,
// so that no callback can disturb a search.
class CollisionWorld {
public:
    CollisionWorld();
    ~CollisionWorld();

    void LetMeet(std::string_view seekers, std::string_view targets);
    BoxCollider* ColliderAt(Vec2 point) const;

    void Add(BoxCollider& collider);
    void Remove(const BoxCollider& collider);
    void ForgetPath(const BoxCollider& collider);

    void Step();

private:
    struct Layer;

    struct Entry {
        BoxCollider* collider = nullptr; // Null in a free slot.
        std::uint32_t serial = 0;        // New at each switching on, which is what makes its contacts new.
        Ref<Body> body;
        Layer* layer = nullptr;
        int proxy = -1;
        bool placed = false;
        bool solid = false;
        Box box;
        Vec2 travel{0}; // The way it came in this step.

        // Only a body meets what it passes.
        Vec2 Path() const { return body ? travel : Vec2(0); }
    };

    struct Party {
        std::size_t slot;
        std::uint32_t serial;
    };

    struct Contact {
        float time;
        float distance;
        Party seeker;
        Party target;
    };

    Layer& LayerNamed(std::string_view name);
    void File(Entry& entry);
    void Unfile(Entry& entry);
    void Index(Entry& entry);
    void Follow(Entry& entry, float seconds);

    template <class Visit>
    void ForEachNear(const Entry& seeker, Visit visit) const;

    void Hold(Entry& mover);
    void FindContacts(const Entry& seeker);
    void Announce(const Contact& contact);
    void Tell(Party party, BoxCollider& other, bool solid) const;
    bool IsPresent(Party party) const { return entries[party.slot].serial == party.serial; }

    std::vector<std::unique_ptr<Layer>> layers;
    std::vector<Entry> entries;
    std::vector<std::size_t> freeSlots;
    std::uint32_t lastSerial = 0;

    // Pairs of serials, sorted.
    std::vector<std::uint64_t> touching;
    std::vector<std::uint64_t> touched;

    std::vector<Contact> begun;
    std::vector<Wall> walls;
};

}
