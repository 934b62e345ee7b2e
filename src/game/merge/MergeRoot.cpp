/*
 * Lays out the merge board, shows its tokens and pays its income while the view lives. OnCreate
 * places the nodes and gathers them into lists indexed by slot, and InitMergeStage needs those
 * lists to show the saved levels. A slot changes through SetSlotItem or ResetSlotItem, which set
 * the picture, the level badge and the level in MergeManager together, so that view and model stay
 * in step. Neither of them saves; AddMergeItem does so after its change. Two timers run beside
 * this: one pays the coins each second, the other lets the profit texts rise.
 */
#include "game/merge/MergeRoot.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventCenter.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/timer/Timer.h"
#include "framework/ui/ButtonBase.h"
#include "framework/ui/Toast.h"
#include "framework/util/NumberUtils.h"
#include "framework/util/TimeUtils.h"
#include "game/Ports.h"
#include "game/battle/EffectFactory.h"
#include "game/data/GameConstant.h"
#include "game/data/Terms.h"
#include "game/merge/MergeManager.h"
#include "game/merge/SlotTouch.h"
#include "game/save/LocalData.h"
#include "game/save/Refills.h"

namespace game {
namespace {

constexpr int Columns = 4;
constexpr float ColumnPitch = 256;
constexpr float RowPitch = 190;
// The offsets are added to a slot's centre unscaled, even where itemScale is not 1. On a screen of
// the reference height slot 0 is centred at (-384, 190), which puts its badge at (-294, 140).
constexpr Vec3 BadgeOffset{90, -50, 0};
constexpr Vec3 FloatingWordOffset{-36, 0, 0};
// Both the timer's period and the time added at each tick. A slot's floatingTime counts seconds
// only while the two use the same constant.
constexpr float FloatingWordTick = 0.1f;

void Place(Node& node, Vec3 position, float scale)
{
    node.SetLocalPosition(position);
    node.SetScale(scale);
}

}

void MergeRoot::ReadFields(Fields& fields)
{
    fields.Need("mergeSlotRoot", mergeSlotRoot);
    fields.Need("mergeItemRoot", mergeItemRoot);
    fields.Need("mergeItemLevelTextRoot", mergeItemLevelTextRoot);
    fields.Need("floatingWordTextRoot", floatingWordTextRoot);
    fields.Need("moveItemImage", moveItemImage);
    fields.Need("mergeEffectRoot", mergeEffectRoot);
    fields.Need("trashIcon", trashIcon);
    fields.Need("speedUpButton", speedUpButton);
    fields.Need("buyButton", buyButton);
    fields.Need("shopButton", shopButton);
    fields.Need("slotSprites", slotSprites);
}

void MergeRoot::ListHandlers(Handlers& handlers)
{
    handlers.Add("OnClickBuyButton", &MergeRoot::OnClickBuyButton);
}

// Later code indexes without asking: SetHighLightSameItems takes slotSprites 0 and 1, and
// FitScreen and InitTouch take a child for each slot from all four roots.
void MergeRoot::Validate() const
{
    if (slotSprites.size() != 2)
        throw Error("slotSprites must name a normal and a highlighted sprite");
    for (const auto& root : {mergeSlotRoot, mergeItemRoot, mergeItemLevelTextRoot, floatingWordTextRoot})
        if (root->ChildCount() != GameConstant::SlotCount)
            throw Error("{} must have a child to each slot", root->name);
}

// The listener and both timers end with this view.
void MergeRoot::OnCreate()
{
    EventCenter::AddListener(GameEvent::更新购买按钮, {this, &MergeRoot::UpdateBuyButton});
    Timer::SetInterval(1, {this, &MergeRoot::UpdateProfitTime});
    Timer::SetInterval(FloatingWordTick, {this, &MergeRoot::UpdateFlotingWordTime});
    FitScreen();
    InitTouch();
}

// Centres four columns around x = 0, 256 apart, with row 0 above the root's origin, row 1 on it
// and later rows below. Slot 6 is column 2 of row 1, so it stands at (128, 0). A tenth of the
// extra height goes into the row pitch: 100 more than the reference makes it 200, 100 less makes
// it 180.
void MergeRoot::FitScreen()
{
    const float extraHeight = GameConstant::ScreenHeight - GameConstant::ReferenceHeight;
    itemScale = GameConstant::ShortScreenScale(-0.5f);
    if (extraHeight < 0)
        FitShortScreen(-extraHeight);

    for (int slot = 0; slot < GameConstant::SlotCount; ++slot) {
        const int row = slot / Columns;
        const Vec3 center((static_cast<float>(slot % Columns) - 1.5f) * ColumnPitch,
                          (extraHeight / 10 + RowPitch) * static_cast<float>(1 - row), 0);
        Place(mergeSlotRoot->Child(slot), center, itemScale);
        Place(mergeItemRoot->Child(slot), center, itemScale);
        Place(mergeItemLevelTextRoot->Child(slot), center + BadgeOffset, 1);
        Place(floatingWordTextRoot->Child(slot), center + FloatingWordOffset, 1);
    }
}

// The shifts start from the current positions, so a second call would move everything again. With
// 150 missing, the controls go down by 10 and the four slot roots by 7.5.
void MergeRoot::FitShortScreen(float missingHeight)
{
    // The trash is scaled by its parent, because SetHighLightTrash tweens the icon's own scale to
    // fixed values and would undo a scale set there.
    for (Node* control :
         {trashIcon->GetNode().Parent(), &speedUpButton->GetNode(), &buyButton->GetNode(), &shopButton->GetNode()}) {
        control->SetAnchoredPosition(control->AnchoredPosition() - Vec2(0, missingHeight / 15));
        control->SetScale(itemScale);
    }
    for (const auto& root : {mergeSlotRoot, mergeItemRoot, mergeItemLevelTextRoot, floatingWordTextRoot})
        root->SetLocalY(root->LocalPosition().y - missingHeight / 20);
    moveItemImage->GetNode().SetScale(itemScale);

    // Effects are placed by the tokens' local positions, so their root goes along.
    mergeEffectRoot->SetLocalPosition(mergeItemRoot->LocalPosition());
}

// Filled in slot order, so one index finds a slot's touch area, picture, level text and profit
// text in the four lists.
void MergeRoot::InitTouch()
{
    for (int slot = 0; slot < GameConstant::SlotCount; ++slot) {
        mergeSlots.emplace_back(&mergeSlotRoot->Child(slot).Get<SlotTouch>());
        itemImages.emplace_back(&mergeItemRoot->Child(slot).Get<Image>());
        levelTextList.emplace_back(&mergeItemLevelTextRoot->Child(slot).GetInChildren<Text>());
        floatingWordItemList.emplace_back(&floatingWordTextRoot->Child(slot));
    }
}

void MergeRoot::InitMergeStage()
{
    int slot = 0;
    for (const int level : LocalData::GetSlotItemLevels())
        SetSlotItem(slot++, level);
}

// Level 0 means empty and is handed to ResetSlotItem, so callers can pass a saved or swapped level
// as it is.
void MergeRoot::SetSlotItem(int slotIndex, int level)
{
    if (level == 0)
        return ResetSlotItem(slotIndex);

    itemImages[slotIndex]->SetSprite(ResourceLoader::LoadHeroHeaderByLevel(level));
    itemImages[slotIndex]->SetColor(normalColor);
    levelTextList[slotIndex]->GetNode().Parent()->SetActive(true);
    levelTextList[slotIndex]->SetText(std::to_string(level));
    MergeManager::Instance().SetSlotLevel(slotIndex, level);
}

void MergeRoot::ResetSlotItem(int slotIndex)
{
    itemImages[slotIndex]->SetSprite(nullptr);
    itemImages[slotIndex]->SetColor(transparentColor);
    levelTextList[slotIndex]->GetNode().Parent()->SetActive(false);
    MergeManager::Instance().SetSlotLevel(slotIndex, 0);
}

// Grows the token from its present scale to itemScale, overshooting a little before it settles.
// Callers set the scale to 0 first.
void MergeRoot::PopIn(int slotIndex)
{
    Tween::Scale(itemImages[slotIndex]->GetNode(), itemScale, 0.3f).Eased(Ease::OutBack);
}

void MergeRoot::AddMergeItem(int slotIndex, int level)
{
    // The checked at() stops a bad index before the board has changed.
    Node& token = itemImages.at(slotIndex)->GetNode();
    SetSlotItem(slotIndex, level);
    token.SetScale(0);
    PopIn(slotIndex);
    EffectFactory::SpawnBuyEffect(token.LocalPosition(), *mergeEffectRoot);

    EventCenter::Broadcast(GameEvent::场上合成状态变化);
    // Saves the levels held by MergeManager, so it has to follow SetSlotItem.
    LocalData::SetSlotItemLevels();
}

void MergeRoot::OnClickBuyButton()
{
    MergeManager& board = MergeManager::Instance();
    const int slot = board.GetNullSlotIndex();
    const int level = board.recommendBuyLevel();

    // Settled before BuyMergeItem, which takes the payment: a full board must not cost anything.
    if (slot == MergeManager::NoSlot) {
        AudioManager::Instance().Play(AudioName::按钮点击);
        ToastManager::ShowToast(Localization::Translate(Terms::BoardFull));
    } else if (board.BuyMergeItem(level, BuyType::金币)) {
        AddMergeItem(slot, level);
        AudioManager::Instance().Play(AudioName::购买角色);
        Service<AnalyticsPort>().UploadBuyRoleEvent("主界面", level, BuyType::金币, LocalData::GetLevelBuyCount(level));
    } else {
        // The placement: a coin refill, from the home screen's buy button.
        Service<ScreenPort>().OpenReward(CoinRefill(Terms::NotEnoughCoins, "补充金币(首页购买按钮)"));
        AudioManager::Instance().Play(AudioName::按钮点击);
    }
}

void MergeRoot::UpdateBuyButton()
{
    const MergeManager& board = MergeManager::Instance();
    const int level = board.recommendBuyLevel();
    Node& priceRow = buyButton->GetNode().At("CoinLayout");

    buyButton->GetNode().At("Icon").Get<Image>().SetSprite(ResourceLoader::LoadHeroHeaderByLevel(level));
    priceRow.GetInChildren<Text>().SetText(NumberUtils::BigIntegerToShowString(board.GetCoinBuyPriceByLevel(level)));
    priceRow.Get<Layout>().RebuildNow();
}

// The last second of a speed-up already pays single.
void MergeRoot::UpdateProfitTime()
{
    if (LocalData::SpeedUpTime() > 0)
        LocalData::SetSpeedUpTime(LocalData::SpeedUpTime() - 1);

    // With 3 seconds left, the next ticks leave 2, 1 and 0 and pay double, double and single.
    const int ratio = LocalData::SpeedUpTime() > 0 ? 2 : 1;
    LocalData::SetCoinCount(LocalData::CoinCount() + MergeManager::Instance().GetTotalCoinProfit() * ratio);
    LocalData::SetLastOnLineTime(TimeUtils::GetUTCTime());
}

// A speed-up shows the same amount twice as often.
void MergeRoot::UpdateFlotingWordTime()
{
    MergeManager& board = MergeManager::Instance();
    const float interval = GameConstant::FloatingWordInterval * (LocalData::SpeedUpTime() > 0 ? 0.5f : 1);

    for (MergeItemInfo& slot : board.mergeItemInfos) {
        if (slot.level == 0)
            continue;
        slot.floatingTime += FloatingWordTick;
        if (slot.floatingTime <= interval)
            continue;

        Node& word = *floatingWordItemList[slot.slotId];
        // Half the interval at double income comes to a whole one at single income, so the ratio
        // is not applied here.
        const BigInt earned = board.GetCoinProfitBuyLevel(slot.level) * GameConstant::FloatingWordInterval;
        word.GetInChildren<Text>().SetText("+" + NumberUtils::BigIntegerToShowString(earned));
        // Subtracted rather than set to 0, which keeps the excess for the next round and the slots
        // out of step with each other.
        slot.floatingTime -= interval;
        FloatingWord(word);
    }
}

void MergeRoot::FloatingWord(Node& item)
{
    // One that is still rising would take its place in mid-air for its home, and creep upward for good.
    if (item.IsActive())
        return;

    const Vec3 home = item.LocalPosition();
    item.SetActive(true);
    Tween::MoveY(item, home.y + 100, 0.5f).OnComplete({&item, [&item, home] {
                                                           item.SetLocalPosition(home);
                                                           item.SetActive(false);
                                                       }});
}

}
