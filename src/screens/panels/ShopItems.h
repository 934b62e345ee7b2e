/*
 * Declares the two kinds of shop row, one for a hero and one for a prop. Each is set up by Init,
 * after which its buttons act on the stored level or prop and the price that goes with it.
 */
#pragma once

#include "engine/data/BigInt.h"
#include "game/data/GameEnums.h"
#include "screens/Prelude.h"

namespace engine {
class Image;
class Text;
}

// The shop's pooled rows. Init sets all that an earlier use may have changed.
namespace screens {

class ShopRoleItem final : public Component {
public:
    void Init(int heroLevel);

    // Both buttons share one path, since costType, not the button pressed, decides the currency.
    void OnClickCoinButton() { TryBuy(); }
    void OnClickDiamondButton() { TryBuy(); }

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void CheckBuyType();
    void ShowPrice();
    void TryBuy();

    Ref<Text> levelText;
    // A text, unlike the portrait, whose place it takes for a level beyond the last hero.
    Ref<Text> lockThumbnail;
    Ref<Image> thumbnail;
    Ref<Node> coinButton;
    Ref<Node> diamondButton;
    Ref<Node> lockButton;
    int level = 0;
    BuyType costType = BuyType::不可购买;
    BigInt coinPrice;
    int diamondPrice = 0;
};

class ShopPropItem final : public Component {
public:
    void Init(PropType type);
    void TrySetGuide(PropType type);

    void OnClickDiamondButton();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void ShowCount();

    Ref<Image> thumbnail;
    Ref<Text> countText;
    Ref<Text> nameText;
    Ref<Text> descText;
    Ref<Node> diamondButton;
    Ref<Node> lockButton;
    Ref<Node> guideHand;
    PropType propType = PropType::空;
    int diamondPrice = 0;
};

}
