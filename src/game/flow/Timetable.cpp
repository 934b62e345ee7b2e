/*
 * Turns the texts of a level's row into a flat list of monsters with spawn times. WaveColumns::Of
 * picks the columns of a wave, GetWaveSpawnDatas splits them into groups at the semicolons, and
 * GetMonsterSpawnDatas makes one entry for each monster of a group.
 */
#include "game/flow/Timetable.h"

#include "engine/core/Strings.h"
#include "game/data/DesignTables.h"

namespace game {

SpawnPoint SpawnPoint::Parse(std::string_view text)
{
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != 3)
        throw Error("\"{}\" is not a spawn point of three parts.", text);

    SpawnPoint point{.x = engine::Parse<float>(parts[0]), .drop = engine::Parse<float>(parts[2])};
    // A "?" leaves the lane without a value: "1,?,0" gives x 1, no lane and drop 0.
    if (parts[1] != "?")
        point.lane = engine::Parse<float>(parts[1]);
    return point;
}

WaveColumns WaveColumns::Of(const LevelConfigExcelItem& row, int wave)
{
    // The result holds views, so the row must outlive it.
    switch (wave) {
    case 1:
        return {row.Phase1Monster, row.Phase1XYZPoint, row.Phase1MonsterCount, row.Phase1StartTime, row.Phase1CDTime};
    case 2:
        return {row.Phase2Monster, row.Phase2XYZPoint, row.Phase2MonsterCount, row.Phase2StartTime, row.Phase2CDTime};
    case 3:
        return {row.Phase3Monster, row.Phase3XYZPoint, row.Phase3MonsterCount, row.Phase3StartTime, row.Phase3CDTime};
    default:
        return {};
    }
}

std::vector<MonsterSpawnData> GetWaveSpawnDatas(const WaveColumns& wave)
{
    // A wave without names is empty and no error, whatever the other lists hold.
    if (wave.monsterNames.empty())
        return {};

    const auto names = Split(wave.monsterNames, ';');
    const auto points = Split(wave.bornPoints, ';');
    const auto counts = Split(wave.monsterCount, ';');
    const auto starts = Split(wave.startTimes, ';');
    const auto gaps = Split(wave.cdTimes, ';');
    // The loop below indexes all five lists by the number of names, so a shorter one would be read
    // past its end.
    for (const auto* list : {&points, &counts, &starts, &gaps})
        if (list->size() != names.size())
            throw Error("The five lists of the wave differ in length.");

    std::vector<MonsterSpawnData> timetable;
    for (std::size_t group = 0; group < names.size(); ++group) {
        const auto entries = GetMonsterSpawnDatas(names[group], Parse<float>(starts[group]), Parse<float>(gaps[group]),
                                                  Parse<int>(counts[group]), SpawnPoint::Parse(points[group]));
        timetable.insert(timetable.end(), entries.begin(), entries.end());
    }
    return timetable;
}

std::vector<MonsterSpawnData> GetMonsterSpawnDatas(const std::string& name, float startTime, float cdTime, int count,
                                                   const SpawnPoint& xyz)
{
    // A negative count becomes 0 here, as the cast would turn it into a huge size.
    std::vector<MonsterSpawnData> entries(static_cast<std::size_t>(std::max(count, 0)), {startTime, name, xyz});
    // A start of 2, a gap of 0.5 and a count of 3 give the times 2, 2.5 and 3.
    for (std::size_t index = 0; index < entries.size(); ++index)
        entries[index].time += static_cast<float>(index) * cdTime;
    return entries;
}

}
