/*
 * Reports the slot under the pointer to the shared MergeManager, where the dragging code reads it,
 * and passes a release on to the attached MergeRoot.
 */
#include "game/merge/SlotTouch.h"

#include "engine/scene/Fields.h"
#include "game/merge/MergeManager.h"
#include "game/merge/MergeRoot.h"

namespace game {

void SlotTouch::OnPointerEnter()
{
    MergeManager::Instance().enterSlotIndex = slotIndex;
}

// The next slot may have been entered already.
void SlotTouch::OnPointerExit()
{
    if (int& entered = MergeManager::Instance().enterSlotIndex; entered == slotIndex)
        entered = MergeManager::NoSlot;
}

// MergeRoot also polls for the release; whichever call comes second finds no drag left.
void SlotTouch::OnPointerUp()
{
    if (MergeRoot* view = MergeManager::Instance().mergeRoot.Get())
        view->OnTouchUp();
}

void SlotTouch::ReadFields(Fields& fields)
{
    fields.Need("slotIndex", slotIndex);
}

void SlotTouch::ListHandlers(Handlers& handlers)
{
    handlers.Add("OnPointerEnter", &SlotTouch::OnPointerEnter);
    handlers.Add("OnPointerExit", &SlotTouch::OnPointerExit);
    handlers.Add("OnPointerUp", &SlotTouch::OnPointerUp);
}

}
