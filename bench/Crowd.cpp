#include "engine/core/Random.h"
#include "engine/draw/Renderer.h"
#include "engine/host/Screenshot.h"
#include "engine/physics/Body.h"
#include "game/battle/Bullet.h"
#include "game/battle/EffectFactory.h"
#include "game/battle/Monster.h"
#include "support/Arena.h"

#include <benchmark/benchmark.h>

namespace {

using namespace game;
using support::Arena;

// A battle far heavier than any level's, and one that never ends: monsters too tough to die walk up the street and are
// put back, while every bullet that is spent on them is replaced.
class Crowd {
public:
    explicit Crowd(std::int64_t monsterCount)
    {
        constexpr std::string_view kinds[] = {"Bucket", "Broom", "Iron", "Safe", "Kettle"};
        for (std::int64_t index = 0; index < monsterCount; ++index) {
            MonsterConfigExcelItem row = Arena::Dummy(kinds[index % std::ssize(kinds)]);
            row.MoveSpeed = Random::Range(1.2f, 2.4f);
            monsters.push_back(&Arena::Spawn(row, {Random::Range(FrontX, BackX), RandomLane()}));
        }

        // The pools fill under a heavier fire than is measured.
        Fight(2 * BulletCount, 4);
        Fight(BulletCount, 6);
        hits = 0;
    }

    void Frame(std::size_t bulletCount = BulletCount)
    {
        for (const Monster* monster : monsters)
            if (monster->GetNode().LocalPosition().x < FrontX)
                monster->GetNode().Get<Body>().Teleport({BackX, RandomLane(), 0});

        std::erase_if(shots, [this](const Shot& shot) {
            hits += !shot.flight.Alive() && !shot.bullet->IsAlive();
            return !shot.flight.Alive();
        });
        for (std::size_t fired = 0; shots.size() < bulletCount && fired < bulletCount / 35; ++fired)
            Fire();

        bulletFrames += shots.size();
        arena.Step();
    }

    std::size_t hits = 0;
    std::size_t bulletFrames = 0;

private:
    static constexpr std::size_t BulletCount = 300;
    static constexpr float FrontX = 2;
    static constexpr float BackX = 10;

    // They take 0.88 s to reach the crowd, which makes 340 hits a second.
    static constexpr float MuzzleX = -11;
    static constexpr float BulletSpeed = 13.4f;

    struct Shot {
        const Bullet* bullet;
        Lifetime flight;
    };

    static float RandomLane() { return Random::Range(GameConstant::MonsterBornMinY, GameConstant::MonsterBornMaxY); }

    void Fight(std::size_t bulletCount, int seconds)
    {
        for (int frame = 0; frame < seconds * arena.options.frameRate; ++frame)
            Frame(bulletCount);
        bulletFrames = 0;
    }

    void Fire()
    {
        Bullet& bullet =
            *EffectFactory::SpawnBullet(BulletType::玩家子弹, 1, {MuzzleX, Random::Range(0.5f, 7.0f)}, {1, 0}, 0);
        bullet.SetProperties(35, 1, 0.1f);
        bullet.GetNode().Get<Body>().velocity = {BulletSpeed, 0};
        shots.push_back({&bullet, bullet.Work()});
    }

    Arena arena;
    std::vector<const Monster*> monsters;
    std::vector<Shot> shots;
};

// One iteration is one whole frame of a sixtieth of a second, without drawing.
void BM_Crowd(benchmark::State& state)
{
    Crowd crowd(state.range(0));
    const std::size_t warmNodes = Scene::Current().NodeCount();
    for ([[maybe_unused]] auto frame : state)
        crowd.Frame();

    const auto frames = static_cast<double>(state.iterations());
    state.counters["bullets"] = static_cast<double>(crowd.bulletFrames) / frames;
    state.counters["hits_per_game_second"] = static_cast<double>(crowd.hits) / frames * 60;
    state.counters["new_objects"] = static_cast<double>(Scene::Current().NodeCount() - warmNodes);
}
BENCHMARK(BM_Crowd)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

// The drawing alone. Its time is that of whatever GL there is, and its counts hold everywhere.
void BM_DrawCrowd(benchmark::State& state)
{
    const Crowd crowd(state.range(0));
    DrawCounts counts = DrawOffscreen();
    for ([[maybe_unused]] auto frame : state)
        counts = DrawOffscreen();

    state.counters["draw_calls"] = counts.drawCalls;
    state.counters["quads"] = counts.quads;
}
BENCHMARK(BM_DrawCrowd)->Arg(30)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}
