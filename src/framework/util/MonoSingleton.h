#pragma once

#include "engine/scene/Scene.h"
#include "framework/Prelude.h"

#include <mutex>

namespace framework {

// The base of a manager that is a component: the one in the scene, or else one made on first use.
template <class T>
class MonoSingleton : public Component {
public:
    // The lock is recursive, since a singleton may be asked for while it is being created.
    static T& Instance()
    {
        Slot& slot = Static<Slot>();
        const std::lock_guard lock(slot._lock);
        if (!slot._instance)
            slot._instance = &FindOrCreate();
        return *slot._instance;
    }

private:
    struct Slot {
        Ref<T> _instance;
        std::recursive_mutex _lock;
    };

    static T& FindOrCreate()
    {
        const std::vector<T*> found = Scene::Current().FindAll<T>();
        if (found.empty()) {
            Node& node = Node::Create(fmt::format("(Singleton) {}", TypeName<T>()));
            node.survivesSceneLoads = true;
            return node.Add<T>();
        }

        if (found.size() > 1)
            Log::Error("不能重复创建单例"); // A singleton must not be created twice.
        else
            Log::Info("单例已经创建过了 {}", found.front()->GetNode().name); // It had been created already.
        return *found.front();
    }
};

}
