/*
 * Pins down the small helpers for time, colour, coordinates, lists and strings, mostly at their
 * edges: rounding, malformed text and characters of several bytes. Helpers that depend on the
 * clock or the screen run under a TestEngine set up with known values.
 */
#include "engine/draw/Camera.h"
#include "framework/Prelude.h"
#include "framework/util/ColorUtils.h"
#include "framework/util/ListExtensions.h"
#include "framework/util/PositionConvert.h"
#include "framework/util/StringUtility.h"
#include "framework/util/TimeUtils.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

using namespace std::chrono_literals;

support::TestEngine EngineAt(double unixTime)
{
    EngineOptions options;
    options.virtualUnixTime = unixTime;
    return support::TestEngine(options);
}

TEST(TimeUtils, TheStampLagsEightHoursAndRoundsHalvesToEven)
{
    // Eight hours are 28800 seconds, which leaves 1700000000.5. Rounding the half to the even
    // neighbour gives 1700000000, where rounding up would give 1700000001.
    const auto engine = EngineAt(1'700'028'800.5);
    EXPECT_EQ(TimeUtils::GetUTCTime(), "1700000000");
}

TEST(TimeUtils, LocalTimesReadBackAndImpossibleOnesAreRefused)
{
    auto engine = EngineAt(1'700'000'000.25);
    const std::string start = TimeUtils::GetLocalNowTimeString();
    engine.Advance(3);
    EXPECT_EQ(TimeUtils::GetTimeIntervalFromNow(start), 3s);

    EXPECT_EQ(TimeUtils::LocalTimeStringToDateTime("2024-03-05-07-08-09"),
              std::chrono::local_days(2024y / 3 / 5) + 7h + 8min + 9s);
    // In turn: empty, without leading zeros, 29 February outside a leap year, hour 24, and a date
    // without a time.
    for (const char* text : {"", "2024-3-5-7-8-9", "2023-02-29-00-00-00", "2024-03-05-24-00-00", "2024-03-05"})
        EXPECT_THROW(TimeUtils::LocalTimeStringToDateTime(text), Error) << text;
}

TEST(ColorUtils, ReadsSixDigitsAsAnOpaqueColour)
{
    EXPECT_EQ(ColorUtils::HexToColor("#FF0033"), (Color{1, 0, 0.2f, 1}));
    // The mark and upper case are optional, and the digits after the sixth are ignored: 80 does
    // not make the red translucent.
    EXPECT_EQ(ColorUtils::HexToColor("ff000080"), Color::Red);
    EXPECT_THROW(ColorUtils::HexToColor("#FF003"), Error);
    EXPECT_THROW(ColorUtils::HexToColor("GG0033"), Error);
}

TEST(PositionConvert, AgreesWithTheCameraOnATallScreen)
{
    const support::TestEngine engine({.screenHeight = 2400});
    const Camera& camera = Node::Create("Camera").Add<Camera>();

    EXPECT_LT(Length(PositionConvert::ConvertUITo2D(120, 2250) - camera.ScreenToWorld({120, 2250})), 0.001f);
    // One world unit is 60 units of the UI, so -2 becomes -120 and 3 becomes 180.
    EXPECT_EQ(PositionConvert::Convert2DToUI(-2, 3), Vec2(-120, 180));
}

TEST(ListExtensions, ShufflingMovesEveryElementOver)
{
    const support::TestEngine engine;
    const std::vector ordered{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector list = ordered;
    const std::vector shuffled = ListExtensions::ShuffleList(list);

    // The list passed in is emptied, so a caller must go on with the returned one.
    EXPECT_TRUE(list.empty());
    EXPECT_NE(shuffled, ordered);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, ordered));
}

TEST(StringUtility, WorksOnCharactersRatherThanBytes)
{
    support::LogWatch log;
    // A Chinese character counts as two, so the whole text measures 1 + 2 + 2 + 1 = 6. Within 4, a
    // second one would reach 5 and is cut off.
    EXPECT_EQ(StringUtility::AbbrevStringWithinLength("a英雄b", 4, "…"), "a英…");
    EXPECT_EQ(StringUtility::AbbrevStringWithinLength("a英雄b", 6, "…"), "a英雄b");
    EXPECT_EQ(StringUtility::ToDBC("Ａ１\u3000英！"), "A1 英!");
    // Symbols, private use and unassigned code points are dropped, while accented letters and line
    // breaks stay.
    EXPECT_EQ(StringUtility::FilterEmoji("é\U0001F600英\u2702\uE000\u0378\n"), "é英\n");
    EXPECT_FALSE(StringUtility::IsFilterEmoji("英雄 é"));
    EXPECT_EQ(StringUtility::Chr(233), "é");
    EXPECT_EQ(StringUtility::Asc("英"), -1);
    EXPECT_EQ(log.TakeErrors("Character is not valid."), 1);
    EXPECT_EQ(StringUtility::AddColor(Color::Red, "Lv.", 3), "<color=#FF0000FF>Lv.3</color>");
}

TEST(StringUtility, WhatCannotBeParsedBecomesZero)
{
    // An & separates rows and a | separates numbers, so the doubled && yields an empty row in
    // between.
    const auto rows = StringUtility::StringToIntArray2D("1| 2&&x|3");
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].array, (std::vector{1, 2}));
    EXPECT_TRUE(rows[1].array.empty());
    EXPECT_EQ(rows[2].array, (std::vector{0, 3}));
    EXPECT_EQ(StringUtility::StringToArray<Vec2>("1,2.5|7"), (std::vector{Vec2(1, 2.5f), Vec2(0)}));
    // 300 does not fit a byte and becomes 0 instead of being clamped to 255.
    EXPECT_EQ(StringUtility::StringToColor32("1,300,3"), (StringUtility::Color32{1, 0, 3, 255}));

    const std::map<std::string, int> entries{{"ui.a.b.c", 1}, {"ui.a.b", 2}, {"fx.a.b.d", 3}};
    // Once the prefix is gone, a.b.c is split into three levels. The entry with two levels and the
    // one under fx do not appear here.
    EXPECT_EQ(StringUtility::GetValuesWithoutPrefix(entries, "ui.").at("a").at("b"),
              (std::map<std::string, int>{{"c", 1}}));
}

}
}
