/*
 * Hashes bytes with OpenSSL and spells the 16-byte digest as 32 lowercase hex digits, or throws
 * when the hashing fails.
 */
#include "engine/net/Md5.h"

#include "engine/core/Error.h"

#include <openssl/evp.h>

#include <array>

namespace engine {

std::string Md5Hex(std::string_view bytes)
{
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw Error("This system offers no MD5.");

    std::string hex;
    // Two digits for each byte, so 10 gives 0a and no zero is lost.
    for (const unsigned char byte : digest)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

}
