#pragma once

#include <string>
#include <string_view>

namespace engine {

// Saved values by key. Reading and writing touch only memory, so both are cheap enough for every frame; all that a
// frame changed then reaches the disk together or not at all.
// A value of another type, or beyond the range of the type asked for, reads as the fallback and is logged once.
class Prefs {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void Delete(std::string_view key);

private:
    friend class Engine;
    static void EndFrame();
};

}
