#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A count takes seven bits to a byte, low group first, with the top bit set while another byte follows.
// A text is the count of its bytes, then those bytes.
class BinaryWriter {
public:
    void Count(std::size_t count);
    void Text(std::string_view text);
    void U16(std::uint16_t value); // Low byte first.

    std::string bytes;
};

// Throws an Error rather than read past the end.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : rest(bytes) {}

    std::size_t Count();
    std::string_view Text();

    std::size_t Remaining() const { return rest.size(); }

private:
    std::string_view Take(std::size_t size);

    std::string_view rest;
};

}
