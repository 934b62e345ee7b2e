/*
 * Looks over the current scene for text that does not fit or has shrunk too far, and for controls
 * that stick out of the screen. FindBlemishes passes one list through both checks, and an empty
 * result means that neither found anything.
 */
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "play/gallery/Gallery.h"

namespace gallery {

using namespace engine;

namespace {

// A style that is smaller than this is measured against its own size: 20 may not shrink at all,
// while 40 may go down to 24.
constexpr float SmallestReadable = 24;
constexpr float Tolerance = 2;

void CheckLabel(const Text& label, std::vector<std::string>& blemishes)
{
    if (!label.IsRunning() || label.GetText().empty())
        return;

    const TextLayout& layout = label.Arranged();
    const Vec2 room = label.GetNode().Size();
    // A size of 0 leaves that axis unchecked. In a room of 100, a text of 102 still passes and one
    // of 103 overflows.
    const auto overflows = [&](int axis) { return room[axis] > 0 && layout.Size()[axis] > room[axis] + Tolerance; };
    const std::string subject = fmt::format("{} (\"{}\")", label.GetNode().Path(), label.GetText());
    if (overflows(0) || overflows(1))
        blemishes.push_back(subject + " overflows");
    else if (layout.FontSize() < std::min(SmallestReadable, label.Style().size))
        blemishes.push_back(fmt::format("{} has shrunk to {:.0f}", subject, layout.FontSize()));
}

void CheckControl(const Control& control, std::vector<std::string>& blemishes)
{
    const Node& node = control.GetNode();
    const Rect screen{Vec2(-Tolerance), Vec2(Screen::Width, Screen::Height()) + Tolerance};
    const Rect rect = node.WorldRect();
    // What lies in a scroll view may rightly be out of sight until it is scrolled to.
    if (control.IsRunning() && !node.FindInParents<ScrollView>() &&
        !(screen.Contains(rect.min) && screen.Contains(rect.max)))
        blemishes.push_back(node.Path() + " is off the screen");
}

}

std::vector<std::string> FindBlemishes()
{
    std::vector<std::string> blemishes;
    for (const Text* label : Scene::Current().FindAll<Text>())
        CheckLabel(*label, blemishes);
    for (const Control* control : Scene::Current().FindAll<Control>())
        CheckControl(*control, blemishes);
    return blemishes;
}

}
