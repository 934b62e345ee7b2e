/*
 * Returns the text's MD5 digest in hex, computed by the engine.
 */
#pragma once

#include "engine/net/Md5.h"

namespace sdk {

struct MD5Utils {
    static std::string GetMD5Hash(std::string_view input) { return engine::Md5Hex(input); }
};

}
