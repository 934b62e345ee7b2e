#pragma once

#include "engine/tasks/Waits.h"
#include "screens/guide/GuideController.h"

namespace screens {

// A step that points at one control of a screen, and covers all the others until the player has used it.
// It is a child of that screen, and goes with it.
class Guider : public Component {
public:
    // The sorting orders of what is lifted. The cover is at 1, and dialogs lie above all of these.
    static constexpr int ControlLayer = 2;
    static constexpr int TokenLayer = 3;
    static constexpr int DragLayer = 4;

    GuideType Type() const { return type; }
    bool HasEnded() const { return closed.IsCompleted(); }

    // Finishes inside the step's ending: with true if it was done, with false if it was withdrawn.
    Task<bool> IsClosed();

    // Stays out of sight until the other step has ended.
    Task<> Follow(Ref<Guider> earlier);

    void Validate() const override;

protected:
    explicit Guider(GuideType step) : type(step) {}

    // Finds the target and points at it, once, before the step's first frame.
    virtual void GuideStart() = 0;

    // The player has done it, and will not be asked again.
    virtual void GuideOver();

    // It cannot be done just now. The step gets out of the way, and comes back when its moment next comes.
    void Withdraw();

    // Puts the hand on a control, and lifts that above the cover.
    void PointAt(Node& control);

    // What has been lifted is lowered again when the step ends.
    void SetGameObjectTop(Node& go, int layer);
    static void SetGameObjectDown(Node& go);

    Ref<Node> guideHand;

private:
    void OnCreate() override;
    void OnStart() override;
    void End(bool isDone);

    GuideType type;
    Completion<bool> closed;
    std::vector<Ref<Node>> lifted;
};

}
