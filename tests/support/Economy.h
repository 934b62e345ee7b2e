#pragma once

#include "engine/core/Strings.h"
#include "framework/util/NumberUtils.h"
#include "game/data/GlobalExcelData.h"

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
