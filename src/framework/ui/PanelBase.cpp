/*
 * Sends a panel's closing through UIManager and lets tasks wait for it.
 */
#include "framework/ui/PanelBase.h"

#include "engine/scene/Fields.h"
#include "framework/ui/UIManager.h"

namespace framework {

// typeid(*this) gives the derived class, which is what the manager registers panels by.
void PanelBase::Close()
{
    // By now the name may be that of a successor.
    if (!closing)
        UIManager::Instance().ClosePanel(typeid(*this));
}

Task<bool> PanelBase::IsClosed()
{
    const bool result = co_await closed;
    co_return result;
}

void PanelBase::ReadFields(Fields& fields)
{
    fields.Read("panelOrder", panelOrder);
}

void PanelBase::ListHandlers(Handlers& handlers)
{
    handlers.Add("Close", &PanelBase::Close);
}

}
