#pragma once

#include "engine/core/Math.h"

#include <fmt/core.h>
#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_int3.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace framework {

// Text services for tools. All texts are UTF-8.
class StringUtility {
public:
    using Text = std::string_view;
    using Color32 = std::array<std::uint8_t, 4>;

    template <class T>
    struct Row {
        std::vector<T> array;
    };

    // Joins whatever can be formatted, and wraps it in a rich-text colour tag.
    template <class... Pieces>
    static std::string AddColor(engine::Color color, const Pieces&... pieces)
    {
        return WrapInColor(color, (fmt::format("{}", pieces) + ...));
    }

    // A Chinese character counts as two.
    static std::string AbbrevStringWithinLength(Text text, int length, Text postfix);

    // Without the spaces and line breaks around it.
    static Text Trim(Text text);

    // Each gives zero or false for what it cannot read.
    static std::uint8_t StringToByte(Text text);
    static int StringToInt(Text text);
    static float StringToFloat(Text text);
    static bool StringToBool(Text text);
    static engine::Vec2 StringToVector2(Text text, char separator = ',');
    static engine::Vec3 StringToVector3(Text text, char separator = ',');
    static glm::ivec2 StringToVector2Int(Text text, char separator = ',');
    static glm::ivec3 StringToVector3Int(Text text, char separator = ',');
    // Opaque unless there is a fourth component.
    static engine::Color StringToColor(Text text, char separator = ',');
    static Color32 StringToColor32(Text text, char separator = ',');

    // For std::string and each of the types above. The empty text has no cells; components are split at commas.
    template <class T>
    static std::vector<T> StringToArray(Text text, char separator = '|');

    template <class T>
    static std::vector<Row<T>> StringToArray2D(Text text, char rowSeparator = '&', char cellSeparator = '|')
    {
        std::vector<Row<T>> rows;
        for (const std::string& row : StringToArray<std::string>(text, rowSeparator))
            rows.push_back({StringToArray<T>(row, cellSeparator)});
        return rows;
    }

    static std::vector<int> StringToIntArray(Text text, char separator = '|')
    {
        return StringToArray<int>(text, separator);
    }

    static std::vector<Row<int>> StringToIntArray2D(Text text, char rowSeparator = '&', char cellSeparator = '|')
    {
        return StringToArray2D<int>(text, rowSeparator, cellSeparator);
    }

    // Letters and digits. Not for secrets.
    static std::string GetRandomString(int length);

    // Full-width characters become half-width.
    static std::string ToDBC(Text text);

    // On a wrong argument they log an error, and give -1 and the empty text.
    static int Asc(Text character);
    static std::string Chr(int code);

    static std::string FilterEmoji(Text text);
    static bool IsFilterEmoji(Text text);

    // Nothing unless the key has exactly three.
    static std::optional<std::array<std::string, 3>> Get3Segment(Text key, char separator = '.');

    // The entries whose keys are the prefix and then three segments, as result[first][second][third].
    template <class Value>
    static auto GetValuesWithoutPrefix(const std::map<std::string, Value>& entries, Text prefix, char separator = '.')
    {
        std::map<std::string, std::map<std::string, std::map<std::string, Value>>> groups;
        for (const auto& [key, value] : entries)
            if (key.starts_with(prefix))
                if (const auto segments = Get3Segment(Text(key).substr(prefix.size()), separator))
                    groups[(*segments)[0]][(*segments)[1]].emplace((*segments)[2], value);
        return groups;
    }

private:
    static std::string WrapInColor(engine::Color color, Text text);
};

}
