#pragma once

#include "engine/core/Strings.h"
#include "framework/util/NumberUtils.h"
#include "game/data/GlobalExcelData.h"
#include "game/save/LocalData.h"

// What the table says of the first heroes, so that a test of the rules survives a retuning.
namespace support {

inline int BasePrice(int level)
{
    return engine::Parse<int>(game::GlobalExcelData::GetShopCameraConfigByLevel(level)->PriceCoin);
}

inline int Profit(int level)
{
    return engine::Parse<int>(game::GlobalExcelData::GetShopCameraConfigByLevel(level)->CoinProfit);
}

// Of all four kinds together.
inline int PropsOwned()
{
    using enum game::PropType;
    int count = 0;
    for (const game::PropType type : {炸弹, 医疗包, 能量电池, 击退波})
        count += game::LocalData::GetPropCount(type);
    return count;
}

inline std::string Shown(const engine::BigInt& coins)
{
    return framework::NumberUtils::BigIntegerToShowString(coins);
}

// A reward of coins pays what its text shows.
inline engine::BigInt AsShown(const engine::BigInt& coins)
{
    return framework::NumberUtils::ShowStringToBigInteger(Shown(coins));
}

}
