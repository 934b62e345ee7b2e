/*
 * Shows the store's review dialog in two steps: it requests a review flow, then launches it with
 * the info received. An error in the first step is logged and ends the routine.
 */
#include "sdk/native/AppReview.h"

#include "device/StoreReview.h"
#include "sdk/native/NativeController.h"
#include "sdk/startup/SDKManager.h"

namespace sdk {
namespace {

Task<> Review()
{
    auto& store = Service<device::StoreReview>();
    auto request = co_await store.RequestReviewFlow();
    if (request.error != 0) {
        Log::Info("requestFlowOperation:{0}", request.error);
        co_return;
    }
    co_await store.LaunchReviewFlow(request.reviewInfo);
    Log::Info("open review over !");
}

}

void AppReview::OpenReview()
{
    NativeController::OpenReview();
}

void AppReview::OpenAndroidReview()
{
    SDKManager::Instance().Run(Review());
}

}
