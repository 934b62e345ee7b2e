/*
 * Draws the running drawables of the current scene through the main camera. DrawWorld gathers them
 * from the tree into a reused list, sorts it, draws each under the camera's view and then puts the
 * default view back. Without a main camera it draws nothing.
 */
#include "engine/draw/Drawable.h"

#include "engine/core/Screen.h"
#include "engine/core/Static.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {

// Kept from frame to frame for its memory.
struct DrawOrder {
    struct Entry {
        float depth;
        std::size_t placeInTree;
        Drawable* drawable;

        // std::sort may reorder equals, so the place in the tree settles ties. Depths 5, 2, 5 at
        // places 0, 1, 2 are drawn as 0, 2, 1.
        bool operator<(const Entry& other) const
        {
            return depth != other.depth ? depth > other.depth : placeInTree < other.placeInTree;
        }
    };

    std::vector<Entry> entries;

    void Collect(const Node& node)
    {
        // Returning here leaves out the whole subtree, whatever its children say.
        if (!node.IsActive())
            return;
        for (const auto& component : node.Components())
            if (auto* drawable = dynamic_cast<Drawable*>(component.get()); drawable && drawable->IsRunning())
                entries.push_back({drawable->Depth(), entries.size(), drawable});
        for (const Node* child : node.Children())
            Collect(*child);
    }
};

}

float Drawable::Depth() const
{
    return GetNode().WorldPose().z;
}

Pose Drawable::ArtPose() const
{
    constexpr float Unit = 1 / Screen::UnitsPerWorldUnit;
    // The scale stands on the right so that it applies to the art first, before the node's own
    // pose.
    return GetNode().WorldPose() * Pose{{Unit, 0}, {0, Unit}};
}

void DrawWorld(Painter& painter)
{
    const Camera* camera = Camera::FindMain();
    if (!camera)
        return;

    auto& order = Static<DrawOrder>();
    order.entries.clear();
    order.Collect(Scene::Current().Root());
    std::sort(order.entries.begin(), order.entries.end());

    painter.SetView(camera->View());
    for (const DrawOrder::Entry& entry : order.entries)
        Guarded([&] { entry.drawable->Draw(painter); });
    painter.SetView({});
}

}
