/*
 * Answers a review request with error 0 and only logs a launch; each waits for the next frame
 * before it ends.
 */
#include "device/desktop/LoggedReview.h"

#include "engine/tasks/Waits.h"

namespace device {

Task<StoreReview::Request> LoggedReview::RequestReviewFlow()
{
    co_await NextFrame();
    co_return Request();
}

Task<> LoggedReview::LaunchReviewFlow(std::string /*reviewInfo*/)
{
    Log::Info("The store is asked to show its review dialog.");
    co_await NextFrame();
}

}
