#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class HexCase { Upper, Lower };

// A JSON value whose objects keep their members in the order given:
// `Json(Json::Members{{"type", 4}, {"name", "x"}}).Write()`.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;

    static constexpr int MaxDepth = 64;

    // Null.
    Json() = default;
    Json(bool flag);
    template <std::integral Integer>
    Json(Integer number);
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Members members);

    // Nothing, and the reason if it is wanted, for a text that is no JSON or is nested beyond MaxDepth.
    static std::optional<Json> Parse(std::string_view text, std::string* problem = nullptr);

    // Without spaces and in printable ASCII: all else becomes an escape. A real number keeps a point or an exponent.
    std::string Write(HexCase hexCase = HexCase::Upper) const;

    // A string's own characters, and any other value as it is written: both 200 and "200" give 200.
    std::string ToText() const;

    // Each answers nothing for a value of another type. An integer is also a number.
    bool IsNull() const { return value.index() == 0; }
    std::optional<bool> AsBool() const;
    std::optional<int> AsInt() const;
    std::optional<double> AsNumber() const;
    const std::string* AsString() const { return std::get_if<std::string>(&value); }
    const Array* AsArray() const { return std::get_if<Array>(&value); }
    const Members* AsObject() const { return std::get_if<Members>(&value); }

    // Null for a member that is not there, so lookups chain: `answer["data"]["count"].AsInt()`.
    const Json& operator[](std::string_view key) const;

    // Replaces the member or adds it at the end. A value that is no object first becomes an empty one.
    Json& Set(std::string_view key, Json member);

private:
    friend class JsonWriter;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value;
};

struct Json::Member {
    std::string key;
    Json value;
};

// Only here, since making a value needs Member to be complete.
inline Json::Json(bool flag) : value(flag) {}
template <std::integral Integer>
Json::Json(Integer number) : value(static_cast<std::int64_t>(number))
{
}
inline Json::Json(double number) : value(number) {}
inline Json::Json(const char* text) : value(std::string(text)) {}
inline Json::Json(std::string_view text) : value(std::string(text)) {}
inline Json::Json(std::string text) : value(std::move(text)) {}

}
