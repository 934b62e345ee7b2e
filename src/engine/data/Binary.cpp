/*
 * Packs counts, texts and 16-bit numbers into bytes, and reads counts and texts back. Reading goes
 * through Take, which checks the length first. A text that was read is a view into the source
 * bytes, which must outlive it.
 */
#include "engine/data/Binary.h"

#include "engine/core/Error.h"

namespace engine {

void BinaryWriter::Count(std::size_t count)
{
    // 300 becomes two bytes: its low seven bits, 0x2c, with the top bit set give 0xac, and the
    // remaining 2 follows.
    for (; count >= 0x80; count >>= 7)
        bytes += static_cast<char>((count & 0x7f) | 0x80);
    bytes += static_cast<char>(count);
}

void BinaryWriter::Text(std::string_view text)
{
    Count(text.size());
    bytes += text;
}

void BinaryWriter::U16(std::uint16_t value)
{
    bytes += static_cast<char>(value & 0xff);
    bytes += static_cast<char>(value >> 8);
}

std::size_t BinaryReader::Count()
{
    std::size_t count = 0;
    // Five bytes at most, so 35 bits; a fifth byte that still announces another is refused.
    for (int shift = 0; shift < 35; shift += 7) {
        const auto byte = static_cast<std::uint8_t>(Take(1)[0]);
        count |= static_cast<std::size_t>(byte & 0x7f) << shift;
        if (byte < 0x80)
            return count;
    }
    throw Error("a count is too large");
}

std::string_view BinaryReader::Text()
{
    return Take(Count());
}

std::string_view BinaryReader::Take(std::size_t size)
{
    if (size > rest.size())
        throw Error("the data ends too soon");
    const std::string_view taken = rest.substr(0, size);
    rest.remove_prefix(size);
    return taken;
}

}
