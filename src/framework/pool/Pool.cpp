/*
 * Lends copies of a prefab and takes them back for reuse instead of destroying them. Copies that
 * are out are in `active`, and resting ones in `inactive`; each carries a Membership whose
 * `lender` is set while it is out. Spawn takes a resting copy or makes one, and Despawn puts it
 * back to rest.
 */
#include "framework/pool/Pool.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/tasks/Waits.h"
#include "framework/pool/PoolManager.h"

namespace framework {

// Rides on every copy. It finds the way back without a search, and tells the pool when the copy is destroyed while it
// is out, as happens to one that was left on a closing screen.
class Pool::Membership final : public Component {
public:
    Ref<Pool> lender;

    void GiveBack()
    {
        // Clearing `lender` first makes a second call do nothing, as when a returned copy is
        // destroyed later. A set lender means that the copy is in `active`, which erase relies on.
        if (Pool* pool = std::exchange(lender, nullptr).Get())
            pool->active.erase(std::find(pool->active.begin(), pool->active.end(), &GetNode()));
    }

private:
    void OnDestroy() override { GiveBack(); }
};

Pool* Pool::Holding(const Node& copy)
{
    const auto* membership = copy.Find<Membership>();
    return membership ? membership->lender.Get() : nullptr;
}

void Pool::ReadFields(Fields& fields)
{
    fields.Read("prefab", prefab);
    fields.Read("preLoad", preLoad);
    fields.Read("limit", limit);
    fields.Read("maxCount", maxCount);
}

void Pool::StartUp()
{
    if (!prefab)
        return;
    PoolManager::Add(*this);
    PreLoad();
}

void Pool::PreLoad()
{
    if (!prefab)
        return Log::Warning("Prefab in pool empty! No Preload happening. Please check references.");
    while (totalCount() < preLoad)
        inactive.emplace_back(&CreateCopy());
}

Node& Pool::CreateCopy()
{
    Node& copy = prefab->InstantiateInactive(&GetNode());
    // With 4 copies counted, the new name ends in 005.
    copy.name += fmt::format("{:03}", totalCount() + 1);
    copy.Add<Membership>();
    return copy;
}

Node* Pool::Spawn(Vec3 position, float angle)
{
    Node* copy = nullptr;
    // The front leaves the queue after each look, even the one chosen. Empty references, left by
    // destroyed copies, are skipped.
    for (; !copy && !inactive.empty(); inactive.pop_front())
        copy = inactive.front().Get();

    // The limit only stops new copies: a resting one is lent whatever the count. Callers must
    // expect null.
    if (!copy && limit && std::ssize(active) >= maxCount)
        return nullptr;
    if (!copy)
        copy = &CreateCopy();

    copy->SetParent(&GetNode());
    copy->SetPosition(position);
    copy->SetAngles({0, 0, angle});
    // Set before SetActive, so that code woken by it already finds the copy placed and lent.
    copy->Get<Membership>().lender = this;
    active.push_back(copy);
    copy->SetActive(true);
    return copy;
}

void Pool::Despawn(Node& copy)
{
    auto* membership = copy.Find<Membership>();
    if (!membership || membership->lender.Get() != this)
        return Log::Warning("Can't despawn - Instance not found: {} in Pool {}", copy.name, GetNode().name);

    membership->GiveBack();
    copy.SetParent(&GetNode(), Keep::WorldPosition);
    inactive.emplace_back(&copy);
    copy.DropWork();
    copy.SetActive(false);
}

void Pool::Despawn(Node& copy, float time)
{
    // The wait is the copy's work, so it cannot outlast this use and return the next one.
    const PoolTimeObject delayed{&copy, time};
    engine::Run(copy.Work(), DespawnInTime(delayed));
}

Task<> Pool::DespawnInTime(PoolTimeObject delayed)
{
    const double end = Time::Now() + delayed.time;
    // Looks again every frame; a copy switched off meanwhile ends the wait and is not returned
    // from here.
    while (delayed.instance->IsActiveInScene() && Time::Now() < end)
        co_await NextFrame();
    if (delayed.instance->IsActiveInScene())
        Despawn(*delayed.instance);
}

void Pool::DespawnAll()
{
    // Each Despawn takes the front out of `active`, which ends the loop.
    while (!active.empty())
        Despawn(*active.front());
}

void Pool::DestroyUnused(bool limitToPreLoad)
{
    KeepInactive(limitToPreLoad ? preLoad : 0);
}

void Pool::DestroyCount(int count)
{
    const int pooled = static_cast<int>(inactive.size());
    if (count > pooled)
        Log::Warning("Destroy Count value: {} is greater than inactive Count: {}. Destroying all available inactive "
                     "objects of type: {}. Use DestroyUnused(false) instead to achieve the same.",
                     count, pooled, prefab->ShortName());
    // May be negative, which KeepInactive takes as 0: 5 resting and a count of 7 give -2.
    KeepInactive(pooled - count);
}

void Pool::KeepInactive(int count)
{
    // Trims at the back, while Spawn takes from the front.
    for (; std::ssize(inactive) > std::max(count, 0); inactive.pop_back())
        if (inactive.back())
            inactive.back()->Destroy();
}

}
