/*
 * Carries a token to another slot or to the trash by polling the pointer. A press on a filled slot
 * puts its index into MergeManager's moveSlotIndex, holding moves the carried picture, and the
 * release sells, merges or swaps by the place in enterSlotIndex, which SlotTouch keeps. While
 * moveSlotIndex is NoSlot there is no drag, and the drag and release steps do nothing. The board
 * is saved once, at the end of the release.
 */
#include "game/merge/MergeRoot.h"

#include "engine/assets/Sprite.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventCenter.h"
#include "game/Ports.h"
#include "game/battle/EffectFactory.h"
#include "game/data/GameConstant.h"
#include "game/data/GlobalExcelData.h"
#include "game/items/MergeEffect.h"
#include "game/merge/MergeManager.h"
#include "game/merge/SlotTouch.h"
#include "game/save/LocalData.h"

namespace game {

bool MergeRoot::CheckInTrash()
{
    return MergeManager::Instance().enterSlotIndex == MergeManager::TrashSlot;
}

bool MergeRoot::CheckInSlot()
{
    return MergeManager::Instance().enterSlotIndex >= 0;
}

int MergeRoot::LevelAt(int slotIndex)
{
    return MergeManager::Instance().mergeItemInfos.at(slotIndex).level;
}

// In this order a press and a release reported in the same frame still start and end a drag.
void MergeRoot::Update()
{
    if (Input::PointerPressed())
        OnTouchDown();
    if (Input::PointerHeld())
        OnTouchDrag();
    if (Input::PointerReleased())
        OnTouchUp();
}

void MergeRoot::OnTouchDown()
{
    MergeManager& board = MergeManager::Instance();
    // CheckInSlot comes before LevelAt, whose at() throws on the negative indices that stand for
    // no slot and for the trash.
    if (board.mergeRoot.Get() != this || board.moveSlotIndex >= 0 || !CheckInSlot() ||
        LevelAt(board.enterSlotIndex) == 0)
        return;

    board.moveSlotIndex = board.enterSlotIndex;
    Image& token = *itemImages[board.moveSlotIndex];
    token.SetColor(halfTransparentColor);
    moveItemImage->SetSprite(token.GetSprite());
    moveItemImage->SetColor(normalColor);
    SetHighLightSameItems(true);
    SetHighLightTrash(true);

    lastMousePos = Input::PointerPosition();
    moveItemImage->GetNode().SetPosition({lastMousePos, 0});
}

void MergeRoot::OnTouchDrag()
{
    if (MergeManager::Instance().moveSlotIndex == MergeManager::NoSlot)
        return;

    Node& carried = moveItemImage->GetNode();
    currentMousePos = Input::PointerPosition();
    carried.SetPosition(carried.Position() + Vec3(currentMousePos - lastMousePos, 0));
    lastMousePos = currentMousePos;
}

void MergeRoot::OnTouchUp()
{
    MergeManager& board = MergeManager::Instance();
    // Cleared while it is read: SlotTouch calls this method for the same release, and the second
    // caller finds NoSlot and leaves.
    const int from = std::exchange(board.moveSlotIndex, MergeManager::NoSlot);
    if (from == MergeManager::NoSlot)
        return;

    SetHighLightSameItems(false);
    SetHighLightTrash(false);
    // Before Sell, which makes the emptied slot's image transparent; afterwards this would undo
    // that.
    itemImages[from]->SetColor(normalColor);
    moveItemImage->SetSprite(nullptr);
    moveItemImage->SetColor(transparentColor);

    if (CheckInTrash())
        Sell(from);
    else if (CheckInSlot() && board.enterSlotIndex != from)
        Drop(from, board.enterSlotIndex);
    LocalData::SetSlotItemLevels();
}

void MergeRoot::Drop(int moveIdx, int targetIdx)
{
    const int targetLevel = LevelAt(targetIdx);
    if (targetLevel > 0 && !itemImages[targetIdx]->GetSprite())
        return;
    // A 3 dropped on a 3 merges, on a 5 it changes places, and on an empty slot, level 0, it moves
    // by the same exchange. Two tokens of the highest level change places too.
    if (targetLevel != LevelAt(moveIdx) || targetLevel >= GameConstant::MaxMergeLevel)
        return ExchangeItems(targetIdx, moveIdx);

    MergeItems(targetIdx, moveIdx);
    EventCenter::Broadcast(GameEvent::场上合成状态变化);
}

// For the base price, however dear the token has become.
void MergeRoot::Sell(int slotIndex)
{
    const int level = LevelAt(slotIndex);
    Service<AnalyticsPort>().UploadDeleteRoleEvent(level);
    const BigInt amount = ParseBigInt(GlobalExcelData::GetShopCameraConfigByLevel(level)->PriceCoin);
    LocalData::SetCoinCount(LocalData::CoinCount() + amount);

    const Node& trash = trashIcon->GetNode();
    EffectFactory::SpawnSaleEffect(trash.Position(), *mergeEffectRoot);
    EffectFactory::SpawnCoinFlyText(amount, *trash.Parent(), 0.3f);
    ResetSlotItem(slotIndex);
    EventCenter::Broadcast(GameEvent::场上合成状态变化);
    AudioManager::Instance().Play(AudioName::删除);
}

void MergeRoot::ExchangeItems(int idx1, int idx2)
{
    const int firstLevel = LevelAt(idx1);
    SetSlotItem(idx1, LevelAt(idx2));
    SetSlotItem(idx2, firstLevel);
}

void MergeRoot::MergeItems(int targetIdx, int moveIdx)
{
    const int level = LevelAt(targetIdx);
    if (level >= GameConstant::MaxMergeLevel)
        return;

    ResetSlotItem(moveIdx);
    SetSlotItem(targetIdx, level + 1);
    LocalData::AddTaskProgressCountByType(TaskType::合成x次角色);

    // The new token stays hidden until the effect's two halves meet.
    Node& token = itemImages[targetIdx]->GetNode();
    MergeEffect& effect = EffectFactory::SpawnMergeEffect(token.LocalPosition(), level, *mergeEffectRoot, itemScale);
    effect.showNewImageAction = {this, [this, targetIdx] { PopIn(targetIdx); }};
    // A pop-in still running would go on scaling the token up from 0.
    Tween::KillAll(token);
    token.SetScale(0);

    // With 5 as the highest level so far, two 4s make a known 5 and only play the sound; two 5s
    // make a 6, which is saved and shown as a new hero.
    if (LocalData::MergeLevel() > level) {
        AudioManager::Instance().Play(AudioName::合成);
        return;
    }
    LocalData::SetMergeLevel(level + 1);
    Service<ScreenPort>().OpenNewHero(level + 1);
    EventCenter::Broadcast(GameEvent::解锁新角色);
}

void MergeRoot::SetHighLightSameItems(bool enable)
{
    const int dragged = MergeManager::Instance().moveSlotIndex;
    for (int slot = 0; slot < GameConstant::SlotCount; ++slot) {
        // With enable false the test must stop before LevelAt(dragged): OnTouchUp has already set
        // the index to NoSlot, and at() would throw.
        const bool isMatch = enable && slot != dragged && LevelAt(slot) == LevelAt(dragged);
        mergeSlots[slot]->GetNode().Get<Image>().SetSprite(slotSprites[isMatch ? 1 : 0]);
    }
}

void MergeRoot::SetHighLightTrash(bool enable)
{
    // Ends the opposite tween, so a quick grab and release does not leave two pulling at the
    // icon's scale.
    Tween::KillAll(trashIcon->GetNode());
    Tween::Scale(trashIcon->GetNode(), enable ? 1.3f : 1.0f, 0.25f);
}

}
