/*
 * Turns a tap on the bubble into the use of its prop. The bubble works with its own copy of the
 * saved count, which is read again when it is enabled and when the count of its prop changes.
 * Update finds the tap, and OnPointerClick chooses between the shop, direct use and the prop's
 * button.
 */
#include "game/battle/PropTip.h"

#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Pointer.h"
#include "framework/events/EventCenter.h"
#include "game/Ports.h"
#include "game/flow/GameManager.h"
#include "game/save/LocalData.h"

namespace game {

void PropTip::ReadFields(Fields& fields)
{
    fields.Need("type", type);
}

void PropTip::Validate() const
{
    GetNode().Get<BoxCollider>();
}

void PropTip::OnCreate()
{
    EventCenter::AddListener<PropType>(GameEvent::道具数量变化, {this, &PropTip::PropCountChanged});
}

void PropTip::UpdatePropCount()
{
    count = LocalData::GetPropCount(type);
}

void PropTip::PropCountChanged(PropType changed)
{
    // The event is sent for other props as well.
    if (changed == type)
        UpdatePropCount();
}

void PropTip::Update()
{
    // A tap on a dialog that lies over the bubble is not meant for the bubble.
    if (!Input::PointerPressed() || Pointer::HitAt(Input::PointerPosition()))
        return;

    const BoxCollider* tapped = Physics::ColliderAt(Camera::Main().ScreenToWorld(Input::PointerPosition()));
    // Another collider at that point takes the tap, and the bubble stays as it is.
    if (tapped && &tapped->GetNode() == &GetNode())
        OnPointerClick();
}

void PropTip::OnPointerClick()
{
    // This returns before the bubble is hidden, so it is still there after a visit to the shop.
    if (count == 0)
        return Service<ScreenPort>().OpenPropShop(type);

    // In a level the prop's button does the work, so that its cool-down starts.
    GetNode().SetActive(false);
    if (GameManager::Instance().state == GameState::合成)
        UseProp();
    else
        EventCenter::Broadcast(GameEvent::点击道具气泡, type);
}

void PropTip::UseProp()
{
    // The count is above 0 here, because OnPointerClick has sent an empty one to the shop. A count
    // of 3 is saved as 2 before the prop takes effect.
    LocalData::SetPropCount(type, --count);
    GameManager::Instance().UseProp(type);
}

}
