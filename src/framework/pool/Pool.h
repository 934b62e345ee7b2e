#pragma once

#include "framework/Prelude.h"

#include <deque>

namespace engine {
class Template;
}

namespace framework {

// The copies of one template: those handed out, and those waiting, inactive, below the pool's own node.
class Pool final : public Component {
public:
    Ref<Template> prefab;
    int preLoad = 0;
    bool limit = false;
    int maxCount = 0;

    // The pool that has handed this copy out, if any has.
    static Pool* Holding(const Node& copy);

    // Registers with the manager and preloads, once there is a template.
    void StartUp();
    void PreLoad();

    // Null when the pool is limited and exhausted.
    Node* Spawn(Vec3 position, float angle);

    // The copy drops its tweens and tasks.
    void Despawn(Node& copy);
    void Despawn(Node& copy, float time);
    void DespawnAll();

    void DestroyUnused(bool limitToPreLoad);
    void DestroyCount(int count);

    int totalCount() const { return static_cast<int>(active.size() + inactive.size()); }

    void ReadFields(Fields& fields) override;

private:
    class Membership;

    struct PoolTimeObject {
        Ref<Node> instance;
        float time = 0;
    };

    void OnCreate() override { StartUp(); }
    Node& CreateCopy();
    void KeepInactive(int count);
    Task<> DespawnInTime(PoolTimeObject delayed);

    std::deque<Node*> active;
    std::deque<Ref<Node>> inactive;
};

}
