/*
 * Turns stored or received text into plain values, with an empty result where there is nothing to
 * read.
 */
#include "sdk/config/Parsing.h"

#include "framework/util/StringUtility.h"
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
    text = StringUtility::Trim(text);
    // Removes one plus sign at most: " +5 " becomes "5", but "++5" becomes "+5".
    return text.substr(text.starts_with('+') ? 1 : 0);
}

}
