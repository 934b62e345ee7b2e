/*
 * Adds defaults that are stored on first reading, and types that are packed into text, on top of
 * Prefs.
 */
#include "sdk/config/PrefsData.h"

#include "engine/core/Strings.h"

namespace sdk {

std::string PrefsData::GetString(std::string_view key, std::string_view fallback) const
{
    // Once stored, the first default stays: a later call with another fallback still returns the
    // first.
    if (!HasKey(key))
        SetString(key, fallback);
    return Prefs::GetString(key, fallback);
}

bool PrefsData::GetBool(std::string_view key, bool fallback) const
{
    if (!HasKey(key))
        SetBool(key, fallback);
    return Prefs::GetInt(key) == 1;
}

BigInt PrefsData::GetBigInt(std::string_view key, std::string_view defaultText) const
{
    return ParseBigInt(Prefs::GetString(key, defaultText));
}

void PrefsData::SetIntList(std::string_view key, int addValue) const
{
    // With "3" stored, adding 7 stores "3,7".
    SetString(key, HasKey(key) ? fmt::format("{},{}", Prefs::GetString(key), addValue) : std::to_string(addValue));
}

std::vector<int> PrefsData::GetIntList(std::string_view key) const
{
    std::vector<int> list;
    // Without this check, an absent key would reach Parse as an empty piece.
    if (HasKey(key))
        for (const std::string& piece : Split(Prefs::GetString(key), ','))
            list.push_back(Parse<int>(piece));
    return list;
}

}
