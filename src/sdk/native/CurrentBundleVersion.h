/*
 * Gives the app's version as text and as a number.
 */
#pragma once

#include "engine/Application.h"
#include "engine/core/Strings.h"

namespace sdk {

struct CurrentBundleVersion {
    static const std::string& version() { return engine::Application::Version(); }
    static int bunldeVersionCode() { return GetBundleVersionCode(); }

    // 123 for version 1.2.3.
    static int GetBundleVersionCode()
    {
        // A copy, because version() returns a constant reference and the dots are erased in place.
        std::string digits = version();
        std::erase(digits, '.');
        return engine::Parse<int>(digits);
    }
};

}
