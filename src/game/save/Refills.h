#pragma once

#include "game/save/RewardData.h"

// Money for a video, as the bars, the board and the shop offer it. Each has its own title and its own placement.
namespace game {

RewardPanelData CoinRefill(std::string_view titleTerm, std::string source);
RewardPanelData DiamondRefill(std::string_view titleTerm, std::string source);

}
