#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Every piece, empty ones too: the empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

// Only the letters A to Z change.
std::string ToLower(std::string_view text);

// The whole text must be the number, and a finite one. No locale plays a part.
template <class Number>
std::optional<Number> TryParse(std::string_view text)
{
    Number value{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}

[[noreturn]] void ThrowNotANumber(std::string_view text);

template <class Number>
Number Parse(std::string_view text)
{
    if (const auto value = TryParse<Number>(text))
        return *value;
    ThrowNotANumber(text);
}

// Lets a hash table keyed by std::string be asked with a view.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

}
