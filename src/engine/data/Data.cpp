/*
 * Reads pieces of content as typed values. A reader checks the kind through AsList, AsMap or
 * AsText, then the contents, and whatever does not fit ends in Refuse, which throws. A piece of
 * kind Nothing passes as an empty list or map, but not as a text.
 */
#include "engine/data/Data.h"

#include "engine/core/Strings.h"

namespace engine {
namespace {

template <class T>
T Expect(const Data& data, const std::optional<T>& value, std::string_view expected)
{
    // Refuse does not return, so the value is present below.
    if (!value)
        data.Refuse(fmt::format("\"{}\" is not {}", data.text, expected));
    return *value;
}

}

const Data* Data::Find(std::string_view name) const
{
    // The first of two items with the same key counts.
    for (const Data& item : AsMap())
        if (item.key == name)
            return &item;
    return nullptr;
}

const Data& Data::At(std::string_view name) const
{
    if (const Data* item = Find(name))
        return *item;
    Refuse(fmt::format("\"{}\" is missing", name));
}

const std::vector<Data>& Data::AsList() const
{
    if (kind != Kind::List && kind != Kind::Nothing)
        Refuse("expected a list");
    return items;
}

const std::vector<Data>& Data::AsMap() const
{
    if (kind != Kind::Map && kind != Kind::Nothing)
        Refuse("expected a map");
    return items;
}

const std::string& Data::AsText() const
{
    if (kind != Kind::Text)
        Refuse("expected a single value");
    return text;
}

bool Data::AsBool() const
{
    // AsText has thrown by now if this is no text, so the field can be read directly after it.
    if (AsText() != "true" && text != "false")
        Refuse(fmt::format("\"{}\" is neither true nor false", text));
    return text == "true";
}

int Data::AsInt() const
{
    return Expect(*this, TryParse<int>(AsText()), "a whole number");
}

float Data::AsFloat() const
{
    return Expect(*this, TryParse<float>(AsText()), "a number");
}

Vec2 Data::AsVec2() const
{
    if (kind == Kind::Text)
        return Vec2(AsFloat());
    if (AsList().size() != 2)
        Refuse("expected [x, y]");
    // Each item parses itself, so a bad number is reported with the item's own line.
    return {items[0].AsFloat(), items[1].AsFloat()};
}

Vec3 Data::AsVec3() const
{
    // AsList comes first because it checks the kind; it returns items, so the second test looks at
    // the same list. With two items, z is 0.
    if (AsList().size() != 2 && items.size() != 3)
        Refuse("expected [x, y] or [x, y, z]");
    return {items[0].AsFloat(), items[1].AsFloat(), items.size() == 3 ? items[2].AsFloat() : 0};
}

Color Data::AsColor() const
{
    return Expect(*this, Color::FromHex(AsText()), "a colour");
}

void Data::Refuse(std::string_view reason) const
{
    throw ContentError("{}:{}: {}{}{}", file ? *file : "content", line, key, key.empty() ? "" : ": ", reason);
}

}
