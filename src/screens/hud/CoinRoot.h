#pragma once

#include "engine/data/BigInt.h"
#include "screens/Prelude.h"

namespace engine {
class Image;
class Text;
}

namespace screens {

// The coin bar: the player's coins and, at home, what the board earns. It stands above the screens for the whole run.
class CoinRoot final : public Component {
public:
    // A pick-up has arrived: the coin pulses and the amount rises from it.
    void SpawnCoinFlyText(const BigInt& bigInteger);

    void OnClickBuyButton();

    void UpdateCoinCount();
    void UpdateCoinProfit();
    void ShowProfit();
    void HideProfit();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    Ref<Text> coinCountText;
    Ref<Text> coinProfitText;
    Ref<Image> coinIcon;
    Ref<Node> flyTextRoot;
    bool isSpeedUp = false;
};

}
