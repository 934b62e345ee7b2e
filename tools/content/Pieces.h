/*
 * Builds engine::Data trees from plain values, with numbers stored as their formatted text. The
 * larger pieces are made from TextPiece or from ready items, and none of them sets a file or line.
 */
#pragma once

#include "engine/data/Data.h"

// For putting data together in code.
namespace content {

template <class Value>
engine::Data TextPiece(std::string key, const Value& value)
{
    return {engine::Data::Kind::Text, std::move(key), fmt::format("{}", value)};
}

template <class Values>
engine::Data ListPiece(std::string key, const Values& values)
{
    // The elements get empty keys; only the list itself is named.
    engine::Data list{engine::Data::Kind::List, std::move(key)};
    for (const auto& value : values)
        list.items.push_back(TextPiece("", value));
    return list;
}

inline engine::Data PairPiece(std::string key, engine::Vec2 pair)
{
    return ListPiece(std::move(key), std::vector{pair.x, pair.y});
}

inline engine::Data MapPiece(std::vector<engine::Data> items = {})
{
    return {.kind = engine::Data::Kind::Map, .items = std::move(items)};
}

}
