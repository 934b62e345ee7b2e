/*
 * Builds the reward dialog's data for coins or diamonds paid for with a video; one helper
 * translates the title and picks the button.
 */
#include "game/save/Refills.h"

#include "engine/text/Localization.h"
#include "game/Prelude.h"
#include "game/data/GameConstant.h"

namespace game {
namespace {

RewardPanelData ForVideo(RewardData reward, std::string_view titleTerm, std::string source)
{
    return {.rewardDatas = {std::move(reward)},
            .titleDesc = Localization::Translate(titleTerm),
            .buttonType = RewardButtonType::广告领取,
            .source = std::move(source)};
}

}

RewardPanelData CoinRefill(std::string_view titleTerm, std::string source)
{
    // The 1 does not set the amount: FormatRewardData replaces the whole record with a coin text.
    return ForVideo({RewardType::大量金币, 1}, titleTerm, std::move(source));
}

RewardPanelData DiamondRefill(std::string_view titleTerm, std::string source)
{
    return ForVideo({RewardType::钻石, GameConstant::DiamondCountByAds}, titleTerm, std::move(source));
}

}
