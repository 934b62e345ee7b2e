#pragma once

#include "device/Prelude.h"

namespace device {

// The store's own dialog for rating the game.
class StoreReview {
public:
    struct Request {
        int error = 0;
        std::string reviewInfo;
    };

    virtual ~StoreReview() = default;

    virtual Task<Request> RequestReviewFlow() = 0;
    virtual Task<> LaunchReviewFlow(std::string reviewInfo) = 0;
};

}
