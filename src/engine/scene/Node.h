#pragma once

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// What stays the same when a node gets another parent.
enum class Keep { Local, WorldPosition };

// Whether a search below a node also visits what is switched off.
enum class Among { Active, All };

// An object of the scene: a name, a place in the tree, a transform, and the components that give it behaviour.
// Below a canvas the "world" is the screen, in screen units, and a node's rectangle hangs on anchors in its parent's.
class Node final : public Object {
public:
    // The scene owns it.
    static Node& Create(std::string name, Node* parent = nullptr);

    // The node and all below it go at the end of the frame.
    void Destroy();
    // Whether that has been asked of this node or one above it.
    bool IsDoomed() const;

    std::string name;
    std::string tag;
    std::string layer;
    bool survivesSceneLoads = false;

    // Tweens and tasks last as long as this. DropWork ends those of the node and all below it.
    Lifetime Work() const { return work.Life(); }
    void DropWork();

    bool IsActive() const { return active; }
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool value);

    // The tree. Copy Children() before a loop that reparents.
    Node* Parent() const { return parent && parent->parent ? parent : nullptr; }
    void SetParent(Node* newParent, Keep keep = Keep::Local);
    std::span<Node* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const;
    bool IsWithin(const Node& ancestor) const;
    std::string Path() const;

    // By a path such as "Bg/Title" or "../Icon". Find may answer null; At is for what must be there.
    Node* Find(std::string_view path);
    Node& At(std::string_view path);

    // Components, likewise. A search "in children" starts at this node, and one "in parents" too.
    template <class T>
    T& Add();
    template <class T>
    T* Find() const;
    template <class T>
    T& Get() const;
    template <class T>
    T* FindInChildren(Among among = Among::Active) const;
    template <class T>
    T& GetInChildren(Among among = Among::Active) const;
    template <class T>
    std::vector<T*> AllInChildren(Among among = Among::Active) const;
    template <class T>
    T* FindInParents() const;
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    Vec3 LocalPosition() const { return offset + Vec3(anchorPoint, 0); }
    void SetLocalPosition(Vec3 position);
    void SetLocalX(float x);
    void SetLocalY(float y);
    void SetLocalZ(float z);

    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value);
    void SetScale(float uniform) { SetScale(Vec2(uniform)); }

    // Degrees, counter-clockwise. The view is flat, so a turn about x or y only foreshortens or mirrors.
    float Angle() const { return angles.z; }
    void SetAngle(float degrees) { SetAngles({angles.x, angles.y, degrees}); }
    Vec3 Angles() const { return angles; }
    void SetAngles(Vec3 degrees);

    const Pose& WorldPose() const;
    Vec3 Position() const { return {WorldPose().origin, WorldPose().z}; }
    void SetPosition(Vec3 world);

    // The rectangle. Anchors and pivot run from 0 to 1, and start at the centre.
    Vec2 Size() const { return size; }
    Rect LocalRect() const { return {-pivot * size, (1.0f - pivot) * size}; }
    Rect WorldRect() const { return WorldPose().Bounds(LocalRect()); }
    void SetSize(Vec2 value);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    const Rect& Anchors() const { return anchors; }
    void SetAnchors(const Rect& value);
    Vec2 AnchoredPosition() const { return Vec2(offset); }
    void SetAnchoredPosition(Vec2 position);

    // How far the rectangle's two corners lie from their anchors.
    Rect EdgeOffsets() const;
    void SetEdgeOffsets(const Rect& edges);

private:
    friend class Scene;
    friend class TemplateBuilder;

    Node() = default;

    Component& Adopt(std::unique_ptr<Component> component);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void RefreshRect();
    void MarkMoved();
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    template <class T>
    void Collect(Among among, std::vector<T*>& found) const;

    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;
    Scope work;
    std::size_t indexInScene = 0;
    bool active = true;
    bool activeInScene = false;
    bool doomed = false;

    Vec3 offset{0}; // From the anchor point.
    Vec3 angles{0};
    Vec2 scale{1};
    mutable Pose worldPose;
    mutable bool worldPoseIsStale = true;

    Rect anchors{Vec2(0.5f), Vec2(0.5f)};
    Vec2 pivot{0.5f};
    Vec2 extraSize{0}; // Beyond the span of the anchors.
    Vec2 size{0};
    Vec2 anchorPoint{0};
};

template <class T>
T& Node::Add()
{
    Component& component = Adopt(std::make_unique<T>());
    component.Reconcile();
    return static_cast<T&>(component);
}

template <class T>
T* Node::Find() const
{
    for (const auto& component : components)
        if (T* match = dynamic_cast<T*>(component.get()))
            return match;
    return nullptr;
}

template <class T>
T& Node::Get() const
{
    if (T* component = Find<T>())
        return *component;
    ThrowMissing(TypeName<T>());
}

template <class T>
T* Node::FindInChildren(Among among) const
{
    if (T* own = Find<T>())
        return own;
    for (const Node* child : children)
        if (child->active || among == Among::All)
            if (T* below = child->FindInChildren<T>(among))
                return below;
    return nullptr;
}

template <class T>
T& Node::GetInChildren(Among among) const
{
    if (T* component = FindInChildren<T>(among))
        return *component;
    ThrowMissing(TypeName<T>());
}

template <class T>
std::vector<T*> Node::AllInChildren(Among among) const
{
    std::vector<T*> found;
    Collect(among, found);
    return found;
}

template <class T>
void Node::Collect(Among among, std::vector<T*>& found) const
{
    for (const auto& component : components)
        if (T* match = dynamic_cast<T*>(component.get()))
            found.push_back(match);
    for (const Node* child : children)
        if (child->active || among == Among::All)
            child->Collect(among, found);
}

template <class T>
T* Node::FindInParents() const
{
    for (const Node* node = this; node; node = node->parent)
        if (T* match = node->Find<T>())
            return match;
    return nullptr;
}

}
