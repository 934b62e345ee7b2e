#pragma once

#include "engine/tasks/Waits.h"
#include "framework/Prelude.h"

#include <any>

namespace framework {

enum class PanelOrder {
    UIRoot,     // Full screens.
    WindowRoot, // Dialogs.
};

// What a screen is opened with. Each screen says what it expects.
using PanelArgs = std::vector<std::any>;

// The base of every screen and dialog. It sits on the root of the template that is named after its class.
class PanelBase : public Component {
public:
    PanelOrder panelOrder = PanelOrder::UIRoot;

    // Does nothing on a screen that is already closing.
    void Close();

    // Finishes, with true, inside the closing: the screen is still registered then, and its node still exists.
    Task<bool> IsClosed();

    // True from the moment its closing begins. The node lingers until the end of the frame.
    bool HasClosed() const { return closing; }

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

protected:
    // Once, before the screen is put into its layer.
    virtual void OnInit() {}
    // At every opening, also of a screen that is already open.
    virtual void OnShow(const PanelArgs& /*para*/) {}
    // An override must call this one, or those who await the closing wait for ever.
    virtual void OnClose() { closed.Complete(true); }

private:
    friend class UIManager;

    Completion<bool> closed;
    bool closing = false;
};

}
