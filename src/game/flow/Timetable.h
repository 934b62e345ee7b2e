#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LevelConfigExcelItem;

// Where a monster appears, written in the tables as "x,lane,drop".
struct SpawnPoint {
    float x = 1;               // In tens of world units; 1 is just outside the view.
    std::optional<float> lane; // From -1 at the bottom to 1 at the top. Written "?", it is drawn for each monster.
    float drop = 0;            // 1 lifts it high enough to drop in.

    // Any other text is an Error.
    static SpawnPoint Parse(std::string_view text);
};

struct MonsterSpawnData {
    float time = 0; // On the wave's clock.
    std::string name;
    SpawnPoint xyz;
};

// The five lists of one wave, as the level's row has them.
struct WaveColumns {
    static constexpr int MaxWaves = 3;

    std::string_view monsterNames;
    std::string_view bornPoints;
    std::string_view monsterCount;
    std::string_view startTimes;
    std::string_view cdTimes;

    // Waves count from 1. All five are empty for one that the level does not have.
    static WaveColumns Of(const LevelConfigExcelItem& row, int wave);
};

// Group by group, not sorted by time. Lists that cannot be read, or differ in length, are an Error.
std::vector<MonsterSpawnData> GetWaveSpawnDatas(const WaveColumns& wave);
std::vector<MonsterSpawnData> GetMonsterSpawnDatas(const std::string& name, float startTime, float cdTime, int count,
                                                   const SpawnPoint& xyz);

}
