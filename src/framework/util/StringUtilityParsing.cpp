/*
 * Turns text into numbers, booleans, vectors, colours and arrays of these. The work is recursive:
 * StringToArray splits the text and hands each piece to ParseCell, which picks the reader for its
 * type, and the readers of vectors and colours call StringToArray again for their components.
 * Numbers end in NumberOrZero. No state is kept between calls, and text that cannot be read gives
 * a zero value.
 */
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/util/StringUtility.h"

namespace framework {

using namespace engine;

namespace {

template <class Number>
Number NumberOrZero(std::string_view text)
{
    return TryParse<Number>(StringUtility::Trim(text)).value_or(0);
}

// A component that cannot be read still counts, as zero; only a wrong number of components gives
// nothing. As a Vec3, "1,x,3" is (1, 0, 3) but "1,2" is nullopt.
template <class Vector>
std::optional<Vector> ParseVector(std::string_view text, char separator)
{
    const auto components = StringUtility::StringToArray<typename Vector::value_type>(text, separator);
    if (std::ssize(components) != Vector::length())
        return std::nullopt;

    Vector vector(0);
    for (int axis = 0; axis < Vector::length(); ++axis)
        vector[axis] = components[static_cast<std::size_t>(axis)];
    return vector;
}

// Three channels get the opaque value as their fourth, so "255,0,0" as a Color32 is {255, 0, 0,
// 255}. A count other than three or four gives zeros throughout, alpha included.
template <class Rgba, class Channel>
Rgba ParseColor(std::string_view text, char separator, Channel opaque)
{
    std::vector<Channel> channels = StringUtility::StringToArray<Channel>(text, separator);
    if (channels.size() == 3)
        channels.push_back(opaque);
    if (channels.size() != 4)
        return {0, 0, 0, 0};
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Strings are kept untrimmed. The test for bool must stand before is_arithmetic_v, which holds for
// bool too and would send "true" to the number parser. Vectors and colours are split at commas
// here, so the array's own separator has to be another character.
template <class T>
T ParseCell(const std::string& cell)
{
    if constexpr (std::is_same_v<T, std::string>)
        return cell;
    else if constexpr (std::is_same_v<T, bool>)
        return StringUtility::StringToBool(cell);
    else if constexpr (std::is_arithmetic_v<T>)
        return NumberOrZero<T>(cell);
    else if constexpr (std::is_same_v<T, Color>)
        return StringUtility::StringToColor(cell);
    else if constexpr (std::is_same_v<T, StringUtility::Color32>)
        return StringUtility::StringToColor32(cell);
    else if constexpr (std::is_same_v<T, Vec2>)
        return StringUtility::StringToVector2(cell);
    else
        return ParseVector<T>(cell, ',').value_or(T(0));
}

}

std::string_view StringUtility::Trim(Text text)
{
    constexpr std::string_view Spaces = " \t\r\n";
    // In blank text nothing is found: min cuts npos to the size, so all is removed, and npos + 1
    // below wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(Spaces), text.size()));
    return text.substr(0, text.find_last_not_of(Spaces) + 1);
}

std::uint8_t StringUtility::StringToByte(Text text)
{
    return NumberOrZero<std::uint8_t>(text);
}

int StringUtility::StringToInt(Text text)
{
    return NumberOrZero<int>(text);
}

float StringUtility::StringToFloat(Text text)
{
    return NumberOrZero<float>(text);
}

bool StringUtility::StringToBool(Text text)
{
    // " TRUE " is true, while "1" and "yes" are false.
    return ToLower(Trim(text)) == "true";
}

Vec2 StringUtility::StringToVector2(Text text, char separator)
{
    if (const auto vector = ParseVector<Vec2>(text, separator))
        return *vector;
    Log::Warning("String to Vector2 error");
    return Vec2(0);
}

Vec3 StringUtility::StringToVector3(Text text, char separator)
{
    return ParseVector<Vec3>(text, separator).value_or(Vec3(0));
}

glm::ivec2 StringUtility::StringToVector2Int(Text text, char separator)
{
    return ParseVector<glm::ivec2>(text, separator).value_or(glm::ivec2(0));
}

glm::ivec3 StringUtility::StringToVector3Int(Text text, char separator)
{
    return ParseVector<glm::ivec3>(text, separator).value_or(glm::ivec3(0));
}

Color StringUtility::StringToColor(Text text, char separator)
{
    return ParseColor<Color>(text, separator, 1.0f);
}

StringUtility::Color32 StringUtility::StringToColor32(Text text, char separator)
{
    // Channel is deduced from this argument, so it must be a std::uint8_t and not a plain 255.
    return ParseColor<Color32>(text, separator, std::uint8_t{255});
}

template <class T>
std::vector<T> StringUtility::StringToArray(Text text, char separator)
{
    std::vector<T> cells;
    if (!text.empty())
        for (const std::string& cell : Split(text, separator))
            cells.push_back(ParseCell<T>(cell));
    return cells;
}

// The template's body is visible in this source file alone, so a new cell type needs a line here
// as well as a branch in ParseCell.
template std::vector<std::string> StringUtility::StringToArray(Text, char);
template std::vector<std::uint8_t> StringUtility::StringToArray(Text, char);
template std::vector<int> StringUtility::StringToArray(Text, char);
template std::vector<float> StringUtility::StringToArray(Text, char);
template std::vector<bool> StringUtility::StringToArray(Text, char);
template std::vector<Vec2> StringUtility::StringToArray(Text, char);
template std::vector<Vec3> StringUtility::StringToArray(Text, char);
template std::vector<glm::ivec2> StringUtility::StringToArray(Text, char);
template std::vector<glm::ivec3> StringUtility::StringToArray(Text, char);
template std::vector<Color> StringUtility::StringToArray(Text, char);
template std::vector<StringUtility::Color32> StringUtility::StringToArray(Text, char);

}
