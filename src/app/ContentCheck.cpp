/*
 * Runs the game's TableCheck over the given assets, with faults going to `report`.
 */
#include "app/ContentCheck.h"

#include "game/check/TableCheck.h"

namespace app {

void CheckContent(engine::AssetSource& assets, const std::function<void(const std::string&)>& report)
{
    game::TableCheck(assets, report).Run();
}

}
