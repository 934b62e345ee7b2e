#pragma once

namespace engine {

class Node;

// Whether a walk through the scene, parents before their children, meets `first` before `second`.
bool ComesBefore(const Node& first, const Node& second);

}
