/*
 * Checks what the native layer does on a desktop, where the log and the engine's own system data
 * stand in for a phone's services.
 */
#include "engine/Application.h"
#include "engine/prefs/Prefs.h"
#include "sdk/native/DeviceUtils.h"
#include "support/TestEngine.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

using namespace sdk;
using namespace support;

TEST(Native, VibrationObeysItsSwitchAndAReviewRunsToItsEnd)
{
    TestGame game;
    std::string heard;
    // The default filter holds back even warnings, so it is opened before the listener can hear
    // anything.
    Log::SetFilter(LogLevel::Info);
    const Log::Listener listener([&](LogLevel, std::string_view line) { heard += line; });

    NativeController::PlayVibrate(VibrateType::Long);
    Prefs::SetInt("VibratorEnable", 2);
    NativeController::PlayVibrate(VibrateType::Short);
    // Lines are joined without a break, so this exact match also shows that the short vibration
    // added nothing once the switch was changed.
    EXPECT_EQ(heard, "The phone vibrates for 500 ms.");

    NativeController::OpenReview();
    game.Step(3);
    EXPECT_NE(heard.find("open review over !"), std::string::npos);
}

TEST(Native, WithoutABridgeTheEngineAnswers)
{
    for (const float height : {1440.0f, 1920.0f}) {
        const TestEngine engine({.screenHeight = height});
        Application::System().reachable = false;

        EXPECT_EQ(DeviceUtils::GetIsTablet(), height == 1440);
        // -1 stands for no network, which is why the system is made unreachable first.
        EXPECT_EQ(DeviceUtils::GetDeviceData()["network"].AsInt(), -1);
        EXPECT_EQ(DeviceUtils::GetCountry(), "China");
    }
}

}
