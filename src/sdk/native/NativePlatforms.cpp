/*
 * Works out the platform answers that take more than a line. The base asks the engine, while the
 * Android side turns to the bridge or the store's review.
 */
#include "sdk/native/NativePlatforms.h"

#include "engine/Application.h"
#include "engine/core/Screen.h"
#include "sdk/Prelude.h"
#include "sdk/native/AppReview.h"

namespace sdk {
namespace {

// Just under 16:9, which is 1.778, so such a screen is a phone's, while 4:3 at 1.33 is a tablet's.
constexpr float LeastPhoneAspect = 1.77f;

int Milliseconds(VibrateType type)
{
    switch (type) {
    case VibrateType::Short:
        return 30;
    case VibrateType::Medium:
        return 100;
    case VibrateType::Long:
        return 500;
    }
    // Reached just by a value outside the enum.
    return 0;
}

}

std::string NativePlatformBase::DeviceId() const
{
    return Application::System().deviceUniqueId;
}

std::string NativePlatformBase::DeviceModel() const
{
    return Application::System().deviceModel;
}

bool NativePlatformBase::IsTablet() const
{
    return Screen::Height() / Screen::Width < LeastPhoneAspect;
}

std::string NativePlatformBase::Network() const
{
    // Callers of NativeController::GetNetwork rely on this exact spelling of "notReachable".
    return Application::IsNetworkReachable() ? "reachable" : "notReachable";
}

void AndroidNativePlatform::PlayVibrate(VibrateType type)
{
    Bridge().DoVibrator(Milliseconds(type));
}

void AndroidNativePlatform::OpenReview()
{
    AppReview::OpenAndroidReview();
}

device::NativeBridge& AndroidNativePlatform::Bridge()
{
    return Service<device::NativeBridge>();
}

}
