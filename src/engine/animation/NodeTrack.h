#pragma once

#include "engine/animation/Keyframes.h"

#include <variant>

namespace engine {

class CanvasGroup;
class Graphic;
class SpriteRenderer;
class WorldText;

// What one state of an animator does to one node. It writes only the channels that it keys.
class NodeTrack {
public:
    // The key of the data is the node's path from the animator's.
    NodeTrack(const Data& channels, Fields& animatorFields);

    void RememberRest();
    void Show(float time) const;
    void ReturnToRest() const;

private:
    struct Look {
        Vec2 position{0};
        float angle = 0;
        Vec2 scale{1};
        Color color;
        bool active = true;
    };

    void ReadColor(const Data& keyList, Fields& fields);
    void FindSurface(const Data& channels);
    void Write(const Look& look) const;
    void WriteColor(Color value) const;
    Color CurrentColor() const;

    Ref<Node> node;
    std::variant<std::monostate, CanvasGroup*, Graphic*, SpriteRenderer*, WorldText*> surface;
    Look rest;

    TransformKeys transform;
    Curve red;
    Curve green;
    Curve blue;
    Curve alpha;
    Curve active;
};

}
