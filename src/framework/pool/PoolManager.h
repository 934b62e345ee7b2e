#pragma once

#include "framework/util/MonoSingleton.h"

#include <unordered_map>

namespace framework {

class Pool;

// One pool to a template, made when its first copy is asked for. Put a spawned copy wherever it is needed, and give it
// back with Despawn. Misuse is logged and changes nothing.
class PoolManager final : public MonoSingleton<PoolManager> {
public:
    // Null only from a limited pool. A copy keeps the scale, name and state of its last use.
    static Node* Spawn(Template& prefab, Vec3 position = Vec3(0), float angle = 0);
    static void Despawn(Node& copy, float delay = 0);

    // Takes back every copy of the template.
    static void DeactivatePool(const Template& prefab);

    static void CreatePool(Template& prefab, int preLoad, bool limit, int maxCount);
    static void Add(Pool& pool);
    static Pool* GetPool(const Node& copy);

    static void DestroyPool(const Template& prefab);
    static void DestroyAllPools();
    static void DestroyAllInactive(bool limitToPreLoad);

private:
    static Pool* Find(const Template& prefab);

    std::unordered_map<const Template*, Ref<Pool>> Pools;
};

}
