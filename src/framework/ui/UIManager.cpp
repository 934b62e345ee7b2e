/*
 * Opens and closes panels by class, using the class's type name both as the registry key and to
 * find the template. Opening shows the registered panel again, or builds, checks and registers a
 * new one if there is none or it is closing. Closing marks the panel, runs its OnClose, removes
 * its registration and destroys its node. OnCreate has to fill the layer map before a panel can be
 * created.
 */
#include "framework/ui/UIManager.h"

#include "engine/draw/DrawAhead.h"
#include "engine/scene/Template.h"
#include "engine/ui/Entrance.h"
#include "framework/resources/ResourceLoader.h"

namespace framework {
namespace {

constexpr PanelOrder Layers[] = {PanelOrder::UIRoot, PanelOrder::WindowRoot};

}

void UIManager::Validate() const
{
    for (const PanelOrder layer : Layers)
        GetNode().At(NameOf(layer));
}

void UIManager::OnCreate()
{
    for (const PanelOrder layer : Layers)
        panelOrders[layer] = &GetNode().At(NameOf(layer));
}

PanelBase* UIManager::Find(std::string_view key) const
{
    const auto found = panels.find(key);
    return found != panels.end() ? found->second.Get() : nullptr;
}

PanelBase& UIManager::OpenPanel(const std::type_info& type, const PanelArgs& para)
{
    PanelBase* panel = Find(TypeName(type));
    if (!panel || panel->closing)
        panel = &CreatePanel(type);
    panel->OnShow(para);
    return *panel;
}

PanelBase& UIManager::CreatePanel(const std::type_info& type)
{
    const std::string_view key = TypeName(type);
    const Ref<Template> prefab = ResourceLoader::LoadPanel(key);
    if (!prefab)
        throw Error("The screen {} has no template.", key);

    Node& node = prefab->Instantiate();
    node.name = key;
    auto* panel = node.Find<PanelBase>();
    // The class must match exactly, so a derived panel is refused too. The copy is destroyed
    // before the throw, or it would stay behind unregistered.
    if (!panel || typeid(*panel) != type) {
        node.Destroy();
        throw Error("The template of the screen {} is another screen's.", key);
    }

    // A dialog shows nothing of itself, its cover included, until all of it can be drawn.
    if (panel->panelOrder == PanelOrder::WindowRoot && !node.Find<Entrance>())
        node.Add<Entrance>();

    // Registered before OnInit, so that the panel can already be found there. This may replace the
    // entry of a predecessor that is still closing.
    panels[key] = panel;
    panel->OnInit();
    node.SetParent(panelOrders.at(panel->panelOrder).Get());
    return *panel;
}

void UIManager::ForeseePanel(std::string_view name)
{
    if (const Ref<Template> prefab = ResourceLoader::LoadPanel(name))
        DrawAhead::Template(*prefab);
}

// There is no collection to run afterwards: the screen's memory goes with its node, and assets are counted.
void UIManager::ClosePanel(const std::type_info& type)
{
    const std::string_view key = TypeName(type);
    PanelBase* panel = Find(key);
    // The mark is set before OnClose runs, so a second close from inside it returns here.
    if (!panel || std::exchange(panel->closing, true))
        return;

    Guarded([panel] { panel->OnClose(); });
    // OnClose may have opened a successor under the same key, and that entry must stay.
    if (Find(key) == panel)
        panels.erase(key);
    panel->GetNode().Destroy();
}

// Looks once a frame until the panel is registered, then awaits its own copy of the completion,
// not the panel. The key is a view that is read after suspensions, so its characters must outlive
// the wait.
Task<bool> UIManager::WaitPanelClose(std::string_view key)
{
    std::optional<Completion<bool>> closed;
    while (!closed) {
        if (const PanelBase* panel = Find(key))
            closed = panel->closed;
        co_await NextFrame();
    }
    const bool result = co_await *closed;
    co_return result;
}

}
