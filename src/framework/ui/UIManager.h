#pragma once

#include "framework/ui/PanelBase.h"
#include "framework/util/MonoSingleton.h"

#include <map>

namespace framework {

// Keeps at most one screen of each class open, in one of two layers. A screen is made from its template at opening and
// destroyed at closing.
class UIManager final : public MonoSingleton<UIManager> {
public:
    // A screen that is open is only shown again, with the new arguments. One that is closing gets a successor.
    template <class T, class... Args>
    T& OpenPanel(Args&&... para)
    {
        return static_cast<T&>(OpenPanel(typeid(T), PanelArgs{std::any(std::forward<Args>(para))...}));
    }
    PanelBase& OpenPanel(const std::type_info& type, const PanelArgs& para);

    template <class T>
    void ClosePanel()
    {
        ClosePanel(typeid(T));
    }
    void ClosePanel(const std::type_info& type);

    template <class T>
    T* GetShowingPanel() const
    {
        return dynamic_cast<T*>(Find(TypeName<T>()));
    }

    template <class T>
    bool IsPanelShowing() const
    {
        return Find(TypeName<T>()) != nullptr;
    }

    // Names to the renderer all that a copy of the screen shows when it opens, its inactive parts too, so that it can
    // open whole at once. What its code chooses as it opens is for the screen to name.
    template <class T>
    static void ForeseePanel()
    {
        ForeseePanel(TypeName<T>());
    }
    static void ForeseePanel(std::string_view name);

    // Waits for a screen of the class to open, and then for it to close.
    template <class T>
    Task<bool> WaitPanelClose()
    {
        return WaitPanelClose(TypeName<T>());
    }

    void Validate() const override;

private:
    void OnCreate() override;
    PanelBase* Find(std::string_view key) const;
    PanelBase& CreatePanel(const std::type_info& type);
    Task<bool> WaitPanelClose(std::string_view key);

    std::map<std::string_view, Ref<PanelBase>> panels;
    std::map<PanelOrder, Ref<Node>> panelOrders;
};

}
