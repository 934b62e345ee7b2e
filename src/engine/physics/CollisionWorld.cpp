/*
 * Moves bodies, holds them at walls and tells listeners of new contacts. LetMeet sets which layers
 * seek which, and Add and Remove keep the colliders in reusable slots. Step goes over those
 * entries in passes: it follows each collider to its new place, indexes those without a body,
 * holds and indexes the bodies, and gathers overlaps through the layers' trees. Contacts are
 * announced only after that, since a listener may add or remove colliders.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

// A held body rests 0.005 from its wall, so a margin of 0.01 still counts it as touching.
constexpr float TouchMargin = 2 * WallClearance;

// A collider without a body that goes farther than this in one step has been put there.
constexpr float LongestStride = 3;

// The upright box around both ends of the way. With a reach of 0.5 and a travel of 2 along x that
// ends at 3, it runs from 0.49 to 3.51.
b2AABB BoundsOfPath(const Box& box, Vec2 travel)
{
    const Vec2 reach = box.Reach() + TouchMargin;
    const Vec2 start = box.centre - travel;
    return {{std::min(start.x, box.centre.x) - reach.x, std::min(start.y, box.centre.y) - reach.y},
            {std::max(start.x, box.centre.x) + reach.x, std::max(start.y, box.centre.y) + reach.y}};
}

Box BoxOf(const BoxCollider& collider)
{
    return Box::From(collider.GetNode().WorldPose(), collider.size, collider.offset);
}

void Shift(Node& node, Vec2 way)
{
    node.SetPosition(node.Position() + Vec3(way, 0));
}

}

struct CollisionWorld::Layer {
    std::string name;
    // Each layer is allocated on its own, so these pointers stay good when the list of layers
    // grows.
    std::vector<const Layer*> targets;
    bool isTarget = false;
    b2DynamicTree tree;
};

CollisionWorld::CollisionWorld() = default;
CollisionWorld::~CollisionWorld() = default;

// A pair is kept in one direction only, whichever was named first. Keeping both would report each
// of its contacts twice.
void CollisionWorld::LetMeet(std::string_view seekers, std::string_view targets)
{
    Layer& seeking = LayerNamed(seekers);
    Layer& sought = LayerNamed(targets);
    if (std::ranges::count(seeking.targets, &sought) + std::ranges::count(sought.targets, &seeking) > 0)
        return;
    seeking.targets.push_back(&sought);
    sought.isTarget = true;
}

// Asked once for a tap, so it looks at where everything is now and needs no index.
BoxCollider* CollisionWorld::ColliderAt(Vec2 point) const
{
    // The smallest z wins; at equal z the collider in the lower slot stays.
    BoxCollider* front = nullptr;
    for (const Entry& entry : entries)
        if (entry.collider && entry.collider->ClosestPoint(point) == point)
            if (!front || entry.collider->GetNode().Position().z < front->GetNode().Position().z)
                front = entry.collider;
    return front;
}

void CollisionWorld::Add(BoxCollider& collider)
{
    if (freeSlots.empty()) {
        freeSlots.push_back(entries.size());
        entries.emplace_back();
    }
    collider.slot = freeSlots.back();
    freeSlots.pop_back();
    entries[collider.slot].collider = &collider;
    // A new serial each time makes every overlap of a collider that is switched on again count as
    // a new contact, even in a reused slot.
    entries[collider.slot].serial = ++lastSerial;
}

void CollisionWorld::Remove(const BoxCollider& collider)
{
    // Must come before the reset, which wipes the proxy's number and would leave the proxy in the
    // tree.
    Unfile(entries[collider.slot]);
    entries[collider.slot] = {};
    freeSlots.push_back(collider.slot);
}

void CollisionWorld::ForgetPath(const BoxCollider& collider)
{
    entries[collider.slot].placed = false;
}

void CollisionWorld::Step()
{
    // Walls are indexed first: bodies are held against where they stand now.
    const float seconds = Time::Delta();
    for (Entry& entry : entries)
        if (entry.collider) {
            // File comes first because it finds the body that Follow moves, and the layer that
            // Index needs.
            File(entry);
            Follow(entry, seconds);
            if (!entry.body)
                Index(entry);
        }
    for (Entry& entry : entries)
        if (entry.body) {
            if (entry.solid)
                Hold(entry);
            // Only after Hold, so that the tree covers the corrected path.
            Index(entry);
        }

    // Last step's pairs become the ones to compare with; they are still sorted from then.
    std::swap(touched, touching);
    touching.clear();
    begun.clear();
    for (const Entry& entry : entries)
        if (entry.collider)
            FindContacts(entry);
    // FindContacts searches this list by halves in the next step, which needs it in order.
    std::ranges::sort(touching);

    // Of contacts at the same moment the nearest comes first, so a blast that closes after one takes what it aimed at.
    std::ranges::sort(begun, {}, [](const Contact& contact) {
        return std::tuple(contact.time, contact.distance, contact.seeker.serial, contact.target.serial);
    });
    for (const Contact& contact : begun)
        if (IsPresent(contact.seeker) && IsPresent(contact.target))
            Announce(contact);
}

CollisionWorld::Layer& CollisionWorld::LayerNamed(std::string_view name)
{
    for (const auto& layer : layers)
        if (layer->name == name)
            return *layer;

    layers.push_back(std::make_unique<Layer>());
    layers.back()->name = name;
    return *layers.back();
}

// The tag stands in for an empty layer name. The body is looked up only when the collider enters a
// layer, not in each step.
void CollisionWorld::File(Entry& entry)
{
    const Node& node = entry.collider->GetNode();
    const std::string& name = node.layer.empty() ? node.tag : node.layer;
    if (entry.layer && entry.layer->name == name)
        return;

    // Has to run while the entry still points to its old layer, whose tree holds the proxy.
    Unfile(entry);
    entry.layer = &LayerNamed(name);
    entry.body = node.Find<Body>();
}

void CollisionWorld::Unfile(Entry& entry)
{
    // Resetting the number makes a second call harmless, and without a proxy the layer is not
    // touched, so it may be null.
    if (entry.proxy != b2_nullNode)
        entry.layer->tree.DestroyProxy(std::exchange(entry.proxy, b2_nullNode));
}

void CollisionWorld::Index(Entry& entry)
{
    // Searches go only through the trees of targets, so other layers need no proxies.
    if (!entry.layer->isTarget)
        return;

    const b2AABB bounds = BoundsOfPath(entry.box, entry.Path());
    if (entry.proxy == b2_nullNode)
        entry.proxy = entry.layer->tree.CreateProxy(bounds, entry.collider);
    else
        entry.layer->tree.MoveProxy(entry.proxy, bounds, {entry.travel.x, entry.travel.y});
}

void CollisionWorld::Follow(Entry& entry, float seconds)
{
    const Vec2 before = entry.box.centre;
    entry.box = BoxOf(*entry.collider);
    entry.solid = !entry.collider->trigger;
    // The first step after Add or ForgetPath has no earlier place to measure from, so its travel
    // is zero.
    entry.travel = std::exchange(entry.placed, true) ? entry.box.centre - before : Vec2(0);

    if (!entry.body) {
        if (Length(entry.travel) > LongestStride)
            entry.travel = Vec2(0);
    } else if (const Vec2 flight = entry.body->velocity * seconds; flight != Vec2(0)) {
        // Node, box and travel change together, so the centre less the travel is still where the
        // step began. A body moved by 1 that also flies 3 the same way has a travel of 4.
        Shift(entry.collider->GetNode(), flight);
        entry.box.centre += flight;
        entry.travel += flight;
    }
}

// Visits candidates by their bounds alone, so the visitor must do the exact test. A collider whose
// layer seeks itself may also be handed its own entry.
template <class Visit>
void CollisionWorld::ForEachNear(const Entry& seeker, Visit visit) const
{
    struct Search {
        const b2DynamicTree& tree;
        const std::vector<Entry>& entries;
        Visit& visit;

        bool QueryCallback(int proxy)
        {
            visit(entries[static_cast<const BoxCollider*>(tree.GetUserData(proxy))->slot]);
            // True lets the tree go on searching.
            return true;
        }
    };

    const b2AABB bounds = BoundsOfPath(seeker.box, seeker.Path());
    for (const Layer* layer : seeker.layer->targets) {
        Search search{layer->tree, entries, visit};
        layer->tree.Query(&search, bounds);
    }
}

// Replays the mover's step as a point among walls grown by its reach. A wall reaching 2 by 0.5 and
// a mover reaching 0.5 each way give 2.5 by 1, thin along y. Only layers that the mover's own
// layer seeks can hold it.
void CollisionWorld::Hold(Entry& mover)
{
    walls.clear();
    ForEachNear(mover, [&](const Entry& other) {
        if (const Vec2 reach = other.box.Reach(); other.solid && !other.body)
            walls.push_back({other.box.centre, reach + mover.box.Reach(), other.travel, reach.y < reach.x ? 1 : 0});
    });
    if (walls.empty())
        return;

    const Vec2 correction = MoveAmong(walls, mover.box.centre - mover.travel, mover.box.centre) - mover.box.centre;
    Shift(mover.collider->GetNode(), correction);
    mover.box.centre += correction;
    mover.travel += correction;
}

void CollisionWorld::FindContacts(const Entry& seeker)
{
    ForEachNear(seeker, [&](const Entry& target) {
        // Within one layer both sides find each other, so only the lower serial reports: 4 and 7
        // meet once, as 4 with 7. This also drops a collider that finds itself.
        if (seeker.layer == target.layer && seeker.serial >= target.serial)
            return;

        // A held body has slid and not come straight, so solid boxes count only where they stand.
        const bool solid = seeker.solid && target.solid;
        // Without travel the overlap runs from 0 to 1, so a solid contact has time 0 and sorts
        // ahead of those struck later on the way.
        const auto overlap = solid ? seeker.box.Sweep(Vec2(0), target.box, TouchMargin)
                                   : seeker.box.Sweep(seeker.Path() - target.Path(), target.box, 0);
        if (!overlap)
            return;

        // The seeker's serial fills the upper half, so serials 2 and 5 make 8589934597.
        const std::uint64_t pair = std::uint64_t{seeker.serial} << 32 | target.serial;
        // Only what still overlaps at the end of the step is remembered. A trigger passed from 0.4
        // to 0.6 of the way is announced, yet can begin again in the next step.
        if (overlap->end >= 1)
            touching.push_back(pair);
        if (!std::ranges::binary_search(touched, pair))
            begun.push_back({overlap->begin,
                             Length(seeker.box.centre - target.box.centre),
                             {seeker.collider->slot, seeker.serial},
                             {target.collider->slot, target.serial}});
    });
}

void CollisionWorld::Announce(const Contact& contact)
{
    // Copies, since a callback that switches a collider on may move the entries.
    const Entry seeker = entries[contact.seeker.slot];
    const Entry target = entries[contact.target.slot];
    const bool solid = seeker.solid && target.solid;

    // What flies is shown to the listeners where it struck, and flies on unless they have dealt with it.
    Node& node = seeker.collider->GetNode();
    const Vec3 arrival = node.LocalPosition();
    const bool flies = !solid && seeker.body && seeker.body->velocity != Vec2(0);
    // Goes back by the part of the way after the strike: at time 0.25 of a travel of 4, that is 3
    // units.
    if (flies)
        Shift(node, seeker.travel * (contact.time - 1));
    // Read back from the node, so that the exact comparison below fails only if a listener has
    // moved it.
    const Vec3 shown = node.LocalPosition();

    Tell(contact.seeker, *target.collider, solid);
    Tell(contact.target, *seeker.collider, solid);

    // Presence is asked first, because a listener may have despawned the node.
    if (flies && IsPresent(contact.seeker) && node.LocalPosition() == shown)
        node.SetLocalPosition(arrival);
}

void CollisionWorld::Tell(Party party, BoxCollider& other, bool solid) const
{
    // Entry and components are fetched anew in each round, as a callback may change either. The
    // loop ends once the party's collider is gone.
    for (std::size_t index = 0; IsPresent(party); ++index) {
        const auto components = entries[party.slot].collider->GetNode().Components();
        if (index == components.size())
            return;
        if (auto* listener = dynamic_cast<ContactListener*>(components[index].get());
            listener && components[index]->IsRunning())
            Guarded([&] { solid ? listener->OnCollisionBegin(other) : listener->OnTriggerBegin(other); });
    }
}

}
