/*
 * Fills the shop's rows for heroes and props and carries out their purchases. Init gives a row its
 * hero or prop and draws it; a click then checks that the purchase can be made, pays, hands over
 * the goods, refreshes the row and reports the event. When the currency falls short, both kinds of
 * row open a RewardPanel with a refill of that currency instead. The balances, counts and levels
 * are read from the saved data or the managers at each use, while the row keeps its price and its
 * way of payment.
 */
#include "screens/panels/ShopItems.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "framework/util/NumberUtils.h"
#include "game/data/Terms.h"
#include "game/flow/GameManager.h"
#include "game/merge/MergeManager.h"
#include "game/save/LocalData.h"
#include "game/save/Refills.h"
#include "screens/panels/RewardPanel.h"
#include "sdk/analytics/AnalyticsController.h"

namespace screens {
namespace {

// Tints the portrait of a hero above the best level reached, so that it shows as a dark shape.
constexpr Color Silhouette{0, 0, 0, 0.8f};

// The two best heroes can only be merged. From level 6 on, the two below them cost diamonds.
BuyType BuyTypeOf(int level, int mergeLevel)
{
    // With a best level of 8, levels 7 and up are not for sale, 5 and 6 cost diamonds, and 4 and
    // below cost coins. With 5, levels 1 to 3 cost coins and nothing costs diamonds. With 1 or 2
    // nothing is for sale at all.
    if (level > mergeLevel - 2)
        return BuyType::不可购买;
    return mergeLevel >= 6 && level > mergeLevel - 4 ? BuyType::钻石 : BuyType::金币;
}

// Whatever is not coins is treated as diamonds, so the caller must pass one of the two currencies.
void OfferForVideo(BuyType lacking, std::string placement)
{
    UIManager::Instance().OpenPanel<RewardPanel>(lacking == BuyType::金币
                                                     ? CoinRefill(Terms::NotEnoughCoins, std::move(placement))
                                                     : DiamondRefill(Terms::NotEnoughDiamonds, std::move(placement)));
    AudioManager::Instance().Play(AudioName::按钮点击);
}

void AnnouncePurchase()
{
    AudioManager::Instance().Play(AudioName::购买角色);
    ToastManager::ShowToast(Localization::Translate(Terms::Bought));
}

}

void ShopRoleItem::ReadFields(Fields& fields)
{
    fields.Need("levelText", levelText);
    fields.Need("lockThumbnail", lockThumbnail);
    fields.Need("thumbnail", thumbnail);
    fields.Need("coinButton", coinButton);
    fields.Need("diamondButton", diamondButton);
    fields.Need("lockButton", lockButton);
}

void ShopRoleItem::ListHandlers(Handlers& handlers)
{
    handlers.Add("OnClickCoinButton", &ShopRoleItem::OnClickCoinButton);
    handlers.Add("OnClickDiamondButton", &ShopRoleItem::OnClickDiamondButton);
}

// A level above MaxMergeLevel is the mystery row: it shows the lock text in place of a portrait,
// and no portrait is loaded for it. The level is set first because the choice of button and price
// below depends on it.
void ShopRoleItem::Init(int heroLevel)
{
    level = heroLevel;
    levelText->SetText(fmt::format("Lv.{}", level));

    const bool exists = level <= GameConstant::MaxMergeLevel;
    lockThumbnail->GetNode().SetActive(!exists);
    thumbnail->GetNode().SetActive(exists);
    if (exists) {
        thumbnail->SetSprite(ResourceLoader::LoadHeroHeaderByLevel(level));
        thumbnail->SetColor(level <= LocalData::MergeLevel() ? Color::White : Silhouette);
    }
    CheckBuyType();
}

// Just one of the three buttons is left active. The way of payment is kept in costType, where
// ShowPrice and TryBuy read it, so it has to be settled before the price is shown.
void ShopRoleItem::CheckBuyType()
{
    costType = BuyTypeOf(level, LocalData::MergeLevel());
    coinButton->SetActive(costType == BuyType::金币);
    diamondButton->SetActive(costType == BuyType::钻石);
    lockButton->SetActive(costType == BuyType::不可购买);
    ShowPrice();
}

// Asks MergeManager for the price again at each call. A row that is not for sale keeps its old
// numbers, whose buttons are hidden.
void ShopRoleItem::ShowPrice()
{
    if (costType == BuyType::金币) {
        coinPrice = MergeManager::Instance().GetCoinBuyPriceByLevel(level);
        coinButton->GetInChildren<Text>().SetText(NumberUtils::BigIntegerToShowString(coinPrice));
    } else if (costType == BuyType::钻石) {
        diamondPrice = MergeManager::Instance().GetDiamondBuyPriceByLevel(level);
        diamondButton->GetInChildren<Text>().SetText(std::to_string(diamondPrice));
    }
}

void ShopRoleItem::TryBuy()
{
    MergeManager& board = MergeManager::Instance();
    // The slot is looked up before anything is bought, so a full board ends in a toast with
    // nothing spent. The same slot takes the hero once the purchase has gone through.
    const int slot = board.GetNullSlotIndex();
    if (slot == MergeManager::NoSlot) {
        AudioManager::Instance().Play(AudioName::按钮点击);
        return ToastManager::ShowToast(Localization::Translate(Terms::BoardFull));
    }
    // The placements: topping up diamonds, or coins, to buy a hero at home.
    if (!board.BuyMergeItem(level, costType))
        return OfferForVideo(costType, costType == BuyType::钻石 ? "补充钻石(首页购买角色)" : "补充金币(首页购买角色)");

    AnnouncePurchase();
    board.AddMergeItem(slot, level);
    // The price is asked for again, so that one which changed with this purchase shows at once.
    ShowPrice();
    AnalyticsController::UploadBuyRoleEvent("商店内", level, costType,
                                            LocalData::GetLevelBuyCount(level)); // In the shop.
}

void ShopPropItem::ReadFields(Fields& fields)
{
    fields.Need("thumbnail", thumbnail);
    fields.Need("countText", countText);
    fields.Need("nameText", nameText);
    fields.Need("descText", descText);
    fields.Need("diamondButton", diamondButton);
    fields.Need("lockButton", lockButton);
    fields.Need("guideHand", guideHand);
}

void ShopPropItem::ListHandlers(Handlers& handlers)
{
    handlers.Add("OnClickDiamondButton", &ShopPropItem::OnClickDiamondButton);
}

void ShopPropItem::Init(PropType type)
{
    propType = type;
    const int number = static_cast<int>(type);
    // Props are numbered from 1 and the term tables from 0, so prop 3 takes entry 2. A number
    // outside a table makes at() throw.
    const auto index = static_cast<std::size_t>(number - 1);
    nameText->SetTerm(Terms::PropNames.at(index));
    thumbnail->SetSprite(ResourceLoader::LoadPropSprite(type));
    guideHand->SetActive(false);
    ShowCount();

    // The prop's number is also the level that unlocks it: prop 3 can be bought from level 3 on. A
    // locked row names that level in place of its description and returns before a price is set.
    const bool isUnlocked = GameManager::Instance().level >= number;
    diamondButton->SetActive(isUnlocked);
    lockButton->SetActive(!isUnlocked);
    if (!isUnlocked)
        return descText->SetTerm(Terms::UnlocksAtLevel, number);

    descText->SetTerm(Terms::PropDescriptions.at(index));
    diamondPrice = GameConstant::DiamondCostByProp;
    diamondButton->GetInChildren<Text>().SetText(std::to_string(diamondPrice));
}

void ShopPropItem::ShowCount()
{
    countText->SetTerm(Terms::PropsOwned, LocalData::GetPropCount(propType));
}

// A row whose prop is a different one hides its hand, so calling this on all rows moves the hand
// to a single row. It must follow Init, which hides the hand.
void ShopPropItem::TrySetGuide(PropType type)
{
    guideHand->SetActive(propType == type);
}

void ShopPropItem::OnClickDiamondButton()
{
    guideHand->SetActive(false);
    const bool isInBattle = GameManager::Instance().state == GameState::战斗;
    // The placements: topping up diamonds to buy a prop in a level, or at home.
    if (LocalData::DiamondCount() < diamondPrice)
        return OfferForVideo(BuyType::钻石, isInBattle ? "补充钻石(关卡内购买道具)" : "补充钻石(首页购买道具)");

    // Reached only when the diamonds cover the price; having just the price is enough and leaves
    // 0.
    LocalData::SetDiamondCount(LocalData::DiamondCount() - diamondPrice);
    LocalData::AddPropCount(propType, 1);
    AnnouncePurchase();
    ShowCount();
    AnalyticsController::UploadBuyPropEvent(isInBattle ? "关卡内" : "主界面", static_cast<int>(propType));
}

}
