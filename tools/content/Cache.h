#pragma once

#include "content/Files.h"

#include <functional>

namespace content {

// Keeps what is slow to make under a hash of all that went into it. Any number of threads and builds may share one.
class Cache {
public:
    explicit Cache(Path cacheFolder) : folder(std::move(cacheFolder)) {}

    std::string Get(const std::vector<std::string>& ingredients, const std::function<std::string()>& make) const;

private:
    Path folder;
};

}
