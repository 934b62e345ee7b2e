/*
 * Writes JSON values as compact text and gives typed access to them. JsonWriter visits a value and
 * picks the Put for its type; those for arrays and objects call Write for what they hold, so the
 * recursion goes as deep as the nesting. The readers return an empty result for another type
 * instead of converting, except that AsNumber also takes integers and ToText takes anything.
 */
#include "engine/data/Json.h"

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

class JsonWriter {
public:
    explicit JsonWriter(HexCase digits) : hexCase(digits) {}

    void Write(const Json& json)
    {
        std::visit([this](const auto& value) { Put(value); }, json.value);
    }

    std::string out;

private:
    void Put(std::monostate) { out += "null"; }
    void Put(bool flag) { out += flag ? "true" : "false"; }
    void Put(std::int64_t number) { out += std::to_string(number); }

    void Put(double number)
    {
        // JSON has no infinity or NaN, so both become null.
        const std::string text = std::isfinite(number) ? fmt::format("{}", number) : "null";
        out += text;
        // Keeps a whole double recognisable as a real number: 3 is written as 3.0, while 1e+30
        // stays as it is.
        if (std::isfinite(number) && text.find_first_of(".e") == std::string::npos)
            out += ".0";
    }

    void Put(const std::string& text)
    {
        // The extra byte lets a sequence that is cut off at the end be replaced like any other bad one.
        std::u16string units = utf8::utf8to16(utf8::replace_invalid(text + ' '));
        // Takes off the added space, which is exactly one unit.
        units.pop_back();

        out += '"';
        for (const char16_t unit : units)
            PutCharacter(unit);
        out += '"';
    }

    void PutCharacter(char16_t unit)
    {
        // The two lists run in step: the newline is at index 4 in this one, and its letter n at
        // index 4 in the next. A change to one needs the same change in the other.
        constexpr std::u16string_view Special = u"\"\\\b\t\n\f\r";
        constexpr std::string_view Letters = "\"\\btnfr";

        if (const std::size_t index = Special.find(unit); index != std::u16string_view::npos)
            out += {'\\', Letters[index]};
        else if (unit >= ' ' && unit <= '~')
            out += static_cast<char>(unit);
        else if (hexCase == HexCase::Upper)
            out += fmt::format("\\u{:04X}", unsigned{unit});
        else
            out += fmt::format("\\u{:04x}", unsigned{unit});
    }

    void Put(const Json::Array& items)
    {
        out += '[';
        for (const Json& item : items) {
            // Compares addresses, not values, so that only the first item goes without a comma,
            // even if a later one equals it.
            if (&item != &items.front())
                out += ',';
            Write(item);
        }
        out += ']';
    }

    void Put(const Json::Members& members)
    {
        out += '{';
        for (const Json::Member& member : members) {
            if (&member != &members.front())
                out += ',';
            // The key takes the same path as a text value, and so gets quotes and escapes too.
            Put(member.key);
            out += ':';
            Write(member.value);
        }
        out += '}';
    }

    HexCase hexCase;
};

Json::Json(Array items) : value(std::move(items)) {}

Json::Json(Members members) : value(std::move(members)) {}

std::string Json::Write(HexCase hexCase) const
{
    JsonWriter writer(hexCase);
    writer.Write(*this);
    return std::move(writer.out);
}

std::string Json::ToText() const
{
    // A string comes out bare, without quotes or escapes; any other value comes out as JSON.
    return AsString() ? *AsString() : Write();
}

std::optional<bool> Json::AsBool() const
{
    const auto* flag = std::get_if<bool>(&value);
    return flag ? std::optional(*flag) : std::nullopt;
}

std::optional<int> Json::AsInt() const
{
    const auto* number = std::get_if<std::int64_t>(&value);
    // Empty for an integer that does not fit an int, and for a double even if it is whole.
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<double> Json::AsNumber() const
{
    // Integers beyond 2^53 may be rounded here, as a double cannot hold them all.
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*integer);
    const auto* real = std::get_if<double>(&value);
    return real ? std::optional(*real) : std::nullopt;
}

const Json& Json::operator[](std::string_view key) const
{
    // Shared by all failed lookups, so a missing key, or a value that is no object, still gives a
    // valid reference, and lookups can be chained.
    static const Json absent;
    const Json* found = &absent;
    if (const Members* members = AsObject())
        for (const Member& member : *members)
            if (member.key == key)
                found = &member.value; // Of two with one name, the later counts.
    return *found;
}

Json& Json::Set(std::string_view key, Json member)
{
    // A value that is not an object is replaced by an empty one, and its old content is lost.
    Members& members = AsObject() ? std::get<Members>(value) : value.emplace<Members>();
    // Searches from the end, so that among members with the same key it changes the one that
    // operator[] finds.
    const auto known = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.key == key; });
    if (known != members.rend())
        known->value = std::move(member);
    else
        members.push_back({std::string(key), std::move(member)});
    return *this;
}

}
