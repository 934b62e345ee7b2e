/*
 * Gives access to the preferences through one shared object and packs the types they lack into
 * those they have. A boolean becomes the integer 1 or 0, while a big integer and a list of
 * integers become text. The object holds no data of its own, which is why even the setters are
 * const.
 */
#pragma once

#include "engine/data/BigInt.h"
#include "engine/prefs/Prefs.h"
#include "framework/util/SingleTon.h"
#include "sdk/Prelude.h"

namespace sdk {

// The preferences, with a few more types. Of the getters, GetString and GetBool store the default of an absent key.
class PrefsData : public SingleTon<PrefsData> {
public:
    void SetInt(std::string_view key, int value) const { Prefs::SetInt(key, value); }
    int GetInt(std::string_view key, int fallback) const { return Prefs::GetInt(key, fallback); }

    void SetFloat(std::string_view key, float value) const { Prefs::SetFloat(key, value); }
    float GetFloat(std::string_view key, float fallback) const { return Prefs::GetFloat(key, fallback); }

    void SetString(std::string_view key, std::string_view value) const { Prefs::SetString(key, value); }
    std::string GetString(std::string_view key, std::string_view fallback) const;

    // Shares its storage with SetInt, so a boolean and an integer under one key overwrite each
    // other.
    void SetBool(std::string_view key, bool value) const { SetInt(key, value ? 1 : 0); }
    bool GetBool(std::string_view key, bool fallback) const;

    void SetBigInt(std::string_view key, const BigInt& value) const { SetString(key, ToString(value)); }
    // The default is given as text because it takes the same way through the parser as a stored
    // value.
    BigInt GetBigInt(std::string_view key, std::string_view defaultText) const;

    // Appends to the list.
    void SetIntList(std::string_view key, int addValue) const;
    std::vector<int> GetIntList(std::string_view key) const;

    void Delete(std::string_view key) const { Prefs::Delete(key); }
    bool HasKey(std::string_view key) const { return Prefs::HasKey(key); }
};

}
