/*
 * Nothing runs in the background: IsDone only compares frame numbers, and the work happens inside
 * Take or Result.
 */
#include "engine/assets/Requests.h"

#include "engine/core/Time.h"

#include <utility>

namespace engine {

Request::Request() : startFrame(Time::Frame()) {}

bool Request::IsDone() const
{
    return finished || Time::Frame() > startFrame;
}

std::unique_ptr<BundleFile> BundleRequest::Take()
{
    // The flag is set before opening, so a Take that throws cannot be repeated.
    return std::exchange(finished, true) ? nullptr : BundleFile::Open(path, offset);
}

Asset* AssetRequest::Result()
{
    finished = true;
    return store ? store->Load(address, kind) : nullptr;
}

}
