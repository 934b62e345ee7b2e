/*
 * Gives the framework the prefab and icon names of heroes from the game's table, so that it need
 * not know the table.
 */
#include "app/Wiring.h"
#include "framework/resources/HeroAssetNames.h"
#include "game/data/GlobalExcelData.h"

namespace app {
namespace {

using namespace game;

class HeroTable final : public HeroAssetNames {
    std::string_view Prefab(int level) const override { return RowOf(level).Prefab; }
    std::string_view Icon(int level) const override { return RowOf(level).Icon; }

    static const HeroConfigExcelItem& RowOf(int level)
    {
        // A null row means that the level is not in the table. Throwing here lets Prefab and Icon
        // use the row unchecked.
        if (const HeroConfigExcelItem* row = GlobalExcelData::GetHeroConfig(level))
            return *row;
        throw Error("There is no hero of level {}.", level);
    }
};

}

void WireTables()
{
    ProvideDefault<HeroAssetNames, HeroTable>();
}

}
