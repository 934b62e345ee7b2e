#pragma once

#include "engine/core/Static.h"

#include <vector>

namespace engine {

// The components of a class that are running. Each enters in OnEnable and leaves in OnDisable, which spares the frame
// a search of the scene.
template <class T>
class Running {
public:
    static const std::vector<T*>& All() { return Static<Running>().members; }

    static void Enter(T* member) { Static<Running>().members.push_back(member); }
    static void Leave(T* member) { std::erase(Static<Running>().members, member); }

private:
    std::vector<T*> members;
};

}
