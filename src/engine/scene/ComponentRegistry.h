#pragma once

#include "engine/core/Static.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string_view>

namespace engine {

// The components that templates may name, each under the name of its class.
class ComponentRegistry {
public:
    template <class... Components>
    static void Add()
    {
        ((Static<ComponentRegistry>().makers[TypeName<Components>()] = &MakeOne<Components>), ...);
    }

    // Null for a name that is not known.
    static std::unique_ptr<Component> Make(std::string_view name)
    {
        const auto& makers = Static<ComponentRegistry>().makers;
        const auto maker = makers.find(name);
        return maker != makers.end() ? maker->second() : nullptr;
    }

private:
    template <class T>
    static std::unique_ptr<Component> MakeOne()
    {
        return std::make_unique<T>();
    }

    std::map<std::string_view, std::unique_ptr<Component> (*)()> makers;
};

// Those that the engine brings along.
void RegisterEngineComponents();

}
