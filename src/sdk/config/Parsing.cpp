#include "sdk/config/Parsing.h"

#include "sdk/Prelude.h"

namespace sdk {

std::optional<TimeUtils::DateTime> TryParseDate(std::string_view text)
{
    try {
        return TimeUtils::LocalTimeStringToDateTime(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string TextOf(const Json& value)
{
    return value.IsNull() ? "" : value.ToText();
}

std::string_view TrimNumber(std::string_view text)
{
    constexpr std::string_view Spaces = " \t\r\n";
    text = text.substr(0, text.find_last_not_of(Spaces) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(Spaces), text.size()));
    return text.substr(text.starts_with('+') ? 1 : 0);
}

}
