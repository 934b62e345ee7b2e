/*
 * Gathers preference values in a map and writes them to the engine when the object is called.
 * Setting a key again replaces its value, so chained calls override the defaults.
 */
#include "support/Save.h"

#include "engine/prefs/Prefs.h"
#include "game/data/GameConstant.h"
#include "game/save/SavedValues.h"

#include <fmt/core.h>

namespace support {

Save::Save()
{
    Group("A");
    for (const char* done :
         {"FirstStartGuider", "ShootButtonGuider", "BombPropGuider", "BuyButtonGuider", "MergeGuider", "UnlockHealProp",
          "SecondStartGuider", "UnlockBatteryProp", "UnlockRepelProp", "IsPraised"})
        Set(done, 1);
}

Save Save::NewPlayer()
{
    Save save;
    // This drops the constructor's tutorial flags and its group alike, so the group is set again
    // below.
    save.values.clear();
    return save.Group("A");
}

Save& Save::Props(game::PropType type, int count)
{
    return Set(fmt::format("Prop{}Count", static_cast<int>(type)), count);
}

Save& Save::Board(std::vector<int> levels)
{
    // A longer list is cut to SlotCount, and a shorter one is filled up with zeros.
    levels.resize(game::GameConstant::SlotCount);
    return Set("SlotItemLevels", game::saved::JoinNumbers(levels));
}

Save& Save::Set(const std::string& key, std::variant<int, std::string> value)
{
    values[key] = std::move(value);
    return *this;
}

void Save::operator()() const
{
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value))
            engine::Prefs::SetInt(key, *number);
        else
            engine::Prefs::SetString(key, std::get<std::string>(value));
    }
}

}
