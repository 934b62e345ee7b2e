/*
 * Offers independent helpers for UTF-8 text: colour tags, shortening, random strings, character
 * conversion, emoji filtering and splitting. Those that judge single characters decode the text to
 * code points first and encode the result afterwards, since a character may take several bytes.
 */
#include "framework/util/StringUtility.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <locale>

namespace framework {

using namespace engine;

namespace {

std::u32string Decode(std::string_view text)
{
    // Invalid bytes become replacement characters first, because utf8to32 throws on them.
    return utf8::utf8to32(utf8::replace_invalid(text));
}

std::string Encode(std::u32string_view characters)
{
    return utf8::utf32to8(characters);
}

bool IsChinese(char32_t character)
{
    return character >= 0x4E00 && character <= 0x9FBB;
}

// Unassigned here means neither printable nor a control character. The locale is built once, and
// its constructor throws on a system without "C.UTF-8".
bool IsUnassigned(char32_t character)
{
    static const std::locale unicode("C.UTF-8");
    return !std::isprint(static_cast<wchar_t>(character), unicode) &&
           !std::iscntrl(static_cast<wchar_t>(character), unicode);
}

bool IsEmoji(char32_t character)
{
    // Takes in everything that needs two UTF-16 units, so rare ideographs above 0xFFFF count as
    // emoji too.
    const bool needsSurrogates = character > 0xFFFF;
    const bool isPrivate = character >= 0xE000 && character <= 0xF8FF;
    const bool isDingbat = character >= 0x2702 && character <= 0x27B0;
    return needsSurrogates || isPrivate || isDingbat || IsUnassigned(character);
}

}

std::string StringUtility::WrapInColor(Color color, Text text)
{
    // Clamped so that each channel fits two hex digits; 0.5 becomes 128, written as 80.
    const auto byte = [](float share) { return std::lround(std::clamp(share, 0.0f, 1.0f) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a), text);
}

// Chinese characters count as two. With length 5, "ab" and three of them reach widths 1, 2, 4 and
// 6, so "ab" and one remain. The postfix comes on top of the length, and a length of 0 or less
// returns the text whole.
std::string StringUtility::AbbrevStringWithinLength(Text text, int length, Text postfix)
{
    const std::u32string characters = Decode(text);
    int width = 0;
    for (std::size_t index = 0; length > 0 && index < characters.size(); ++index) {
        width += IsChinese(characters[index]) ? 2 : 1;
        if (width > length)
            return Encode(characters.substr(0, index)).append(postfix);
    }
    return std::string(text);
}

std::string StringUtility::GetRandomString(int length)
{
    constexpr Text Alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string text;
    for (int count = 0; count < length; ++count)
        text += Alphabet[static_cast<std::size_t>(Random::Range(0, static_cast<int>(Alphabet.size())))];
    return text;
}

std::string StringUtility::ToDBC(Text text)
{
    std::u32string characters = Decode(text);
    for (char32_t& character : characters) {
        // The full-width space lies outside the block below, where a fixed offset leads to ASCII:
        // 0xFF21 less 0xFEE0 is 0x41, "A".
        if (character == 0x3000)
            character = U' ';
        else if (character >= 0xFF01 && character <= 0xFF5E)
            character -= 0xFEE0;
    }
    return Encode(characters);
}

int StringUtility::Asc(Text character)
{
    // The size counts bytes, so a character of several bytes is refused. The cast matters where
    // char is signed, as bytes from 0x80 up would be negative.
    if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x80)
        return character[0];
    Log::Error("Character is not valid.");
    return -1;
}

// Codes from 0x80 to 0xFF yield two bytes of UTF-8, which Asc does not take back.
std::string StringUtility::Chr(int code)
{
    if (code >= 0 && code <= 0xFF)
        return Encode(std::u32string(1, static_cast<char32_t>(code)));
    Log::Error("ASCII Code is not valid.");
    return {};
}

std::string StringUtility::FilterEmoji(Text text)
{
    std::u32string characters = Decode(text);
    std::erase_if(characters, IsEmoji);
    return Encode(characters);
}

// True when the text holds at least one character that FilterEmoji would remove.
bool StringUtility::IsFilterEmoji(Text text)
{
    return std::ranges::any_of(Decode(text), IsEmoji);
}

std::optional<std::array<std::string, 3>> StringUtility::Get3Segment(Text key, char separator)
{
    const std::vector<std::string> segments = Split(key, separator);
    if (segments.size() != 3)
        return std::nullopt;
    return std::array{segments[0], segments[1], segments[2]};
}

}
