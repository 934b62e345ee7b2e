/*
 * Routes spawning and despawning to one pool per template, through a table keyed by the template's
 * address. Spawning goes from the template through Find, which the other template lookups share,
 * while despawning starts from the copy and asks Pool who holds it. CreatePool makes the pool on a
 * child node of the manager, and Add enters it in the table.
 */
#include "framework/pool/PoolManager.h"

#include "engine/scene/Template.h"
#include "framework/pool/Pool.h"

namespace framework {

Pool* PoolManager::Find(const Template& prefab)
{
    const auto& pools = Instance().Pools;
    const auto found = pools.find(&prefab);
    Pool* pool = found != pools.end() ? found->second.Get() : nullptr;

    // The address may once have been that of a template that has since been unloaded.
    return pool && pool->prefab ? pool : nullptr;
}

Node* PoolManager::Spawn(Template& prefab, Vec3 position, float angle)
{
    if (!Find(prefab))
        CreatePool(prefab, 0, false, 0);
    // This second lookup relies on CreatePool having registered the new pool through its StartUp.
    return Find(prefab)->Spawn(position, angle);
}

void PoolManager::Despawn(Node& copy, float delay)
{
    Pool* pool = GetPool(copy);
    if (!pool)
        Log::Info("PoolManager couldn't find Pool for instance: {}", copy.name);
    else if (delay > 0)
        pool->Despawn(copy, delay);
    else
        pool->Despawn(copy);
}

void PoolManager::DeactivatePool(const Template& prefab)
{
    if (Pool* pool = Find(prefab))
        pool->DespawnAll();
    else
        Log::Warning("PoolManager couldn't find Pool for prefab to deactivate: {}", prefab.ShortName());
}

void PoolManager::CreatePool(Template& prefab, int preLoad, bool limit, int maxCount)
{
    if (Find(prefab))
        return Log::Error("Pool Manager already contains Pool for prefab: {}", prefab.ShortName());

    auto& pool = Node::Create(prefab.ShortName() + "Pool", &Instance().GetNode()).Add<Pool>();
    // These fields are set before StartUp, which registers the pool and preloads from them.
    pool.prefab = &prefab;
    pool.preLoad = preLoad;
    pool.limit = limit;
    pool.maxCount = maxCount;
    pool.StartUp();
}

// Assigning through the subscript also replaces an entry that Find passes over because its pool or
// template is gone.
void PoolManager::Add(Pool& pool)
{
    if (!pool.prefab)
        Log::Error("Prefab of pool: {} is empty! Can't add pool to Pools Dictionary.", pool.GetNode().name);
    else if (Find(*pool.prefab))
        Log::Error("Pool with prefab {} has already been added to Pools Dictionary.", pool.prefab->ShortName());
    else
        Instance().Pools[pool.prefab.Get()] = &pool;
}

Pool* PoolManager::GetPool(const Node& copy)
{
    return Pool::Holding(copy);
}

void PoolManager::DestroyPool(const Template& prefab)
{
    Pool* pool = Find(prefab);
    if (!pool)
        return Log::Error("PoolManager couldn't find Pool for prefab to destroy: {}", prefab.ShortName());

    pool->GetNode().Destroy();
    Instance().Pools.erase(&prefab);
}

void PoolManager::DestroyAllPools()
{
    // The table is emptied before the first node is destroyed, so a lookup made meanwhile finds no
    // pool, and the map being walked stays unchanged.
    for (const auto& [prefab, pool] : std::exchange(Instance().Pools, {}))
        if (pool)
            pool->GetNode().Destroy();
}

void PoolManager::DestroyAllInactive(bool limitToPreLoad)
{
    for (const auto& [prefab, pool] : Instance().Pools)
        if (pool)
            pool->DestroyUnused(limitToPreLoad);
}

}
