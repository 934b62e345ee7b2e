#pragma once

#include "device/StoreReview.h"

namespace device {

// A desktop has no store, so the log says when its dialog would have opened.
class LoggedReview final : public StoreReview {
public:
    Task<Request> RequestReviewFlow() override;
    Task<> LaunchReviewFlow(std::string reviewInfo) override;
};

}
