/*
 * Checks the JSON writer's exact output, then what the reader accepts, answers and refuses.
 * Objects keep the order of their members, typed getters come back empty when the value does not
 * fit, and a failed parse returns nothing but explains itself in a problem text.
 */
#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(Json, WritesCompactAscii)
{
    // Characters beyond the basic plane become surrogate pairs, so 😀 takes two escapes. A stray
    // byte turns into one U+FFFD, and so does a character cut short after two bytes. 3.0 keeps its
    // decimal point, and NaN, which JSON cannot express, becomes null.
    const std::vector<std::pair<Json, std::string>> cases{
        {Json::Members{{"z", 4}, {"a", Json::Array{true, Json(), ""}}}, R"({"z":4,"a":[true,null,""]})"},
        {"\"\\/\b\t\n\f\r\x01\x7f", R"("\"\\/\b\t\n\f\r\u0001\u007F")"},
        {"复活😀", R"("\u590D\u6D3B\uD83D\uDE00")"},
        {"a\xff-\xe5\xa4", R"("a\uFFFD-\uFFFD")"},
        {3.0, "3.0"},
        {0.1f, "0.10000000149011612"},
        {1e30, "1e+30"},
        {std::nan(""), "null"},
    };
    for (const auto& [json, text] : cases)
        EXPECT_EQ(json.Write(), text);
    EXPECT_EQ(Json("复").Write(HexCase::Lower), R"("\u590d")");
}

TEST(Json, ReadsInOrderAndAnswersOnlyForTheRightType)
{
    Json json = Json::Parse(R"( {"code": 200, "big": 4294967296, "data": [{"k": "\ud83d\ude00"}, [], {}]} )").value();

    EXPECT_EQ(json["code"].AsInt(), 200);
    EXPECT_EQ(json["code"].ToText(), "200");
    EXPECT_FALSE(json["code"].AsString());
    // 4294967296 is 2 to the power of 32, too large for an int, so there is no answer rather than
    // a truncated one.
    EXPECT_FALSE(json["big"].AsInt());
    EXPECT_TRUE(json["missing"]["deeper"].IsNull());
    EXPECT_EQ(json["data"].AsArray()->front()["k"].ToText(), "😀");
    // Replacing a member keeps its place, while a new one goes to the end.
    EXPECT_EQ(json.Set("big", 1).Set("new", 2).Write(),
              R"({"code":200,"big":1,"data":[{"k":"\uD83D\uDE00"},[],{}],"new":2})");
}

TEST(Json, RefusesBadAndBottomlessInput)
{
    // Well formed, so it is the depth alone that must be refused; a reader that recursed without a
    // limit would exhaust its stack.
    const std::string bottomless = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& text :
         std::vector<std::string>{"", "<html>", "{\"a\":", "[1,]", "{} x", "1e999", "\"\xff\"", bottomless}) {
        std::string problem;
        EXPECT_FALSE(Json::Parse(text, &problem)) << text.substr(0, 20);
        EXPECT_NE(problem, "");
    }
}

}
}
