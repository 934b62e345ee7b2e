#pragma once

#include "screens/Prelude.h"
#include "sdk/startup/SDKInitType.h"

namespace engine {
class Text;
}

namespace screens {

// For trying the outside services on a device: shows which have started, and has a button for each thing they do.
// It knows only of the starts that it has heard itself.
class SDKDebugManager final : public Component {
public:
    void SetSDKState(SDKInitSuccessType adType);
    static void SetTextState(Text& comp, bool state);
    static void DebugDeviceInfos();

    void OnClickPlayShortVibrateButton();
    void OnClickPlayMidVibrateButton();
    void OnClickPlayLongVibrateButton();
    void OnClickPlayInsertAdButton();
    void OnClickPlayRewardAdButton();
    void OnClickGetNetworkButton();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    Ref<Text> buglyStateText;    // The crash reporter.
    Ref<Text> afStateText;       // Attribution.
    Ref<Text> firebaseStateText; // Event analytics.
    Ref<Text> qrvStateText;      // In-house analytics.
    Ref<Text> tpStateText;       // Ad mediation.
    Ref<Text> rewardAdStateText;
    Ref<Text> insertAdStateText;
    Ref<Text> bannerStateText;
    bool buglyState = false;
    bool afState = false;
    bool firebaseState = false;
    bool qrvState = false;
    bool tpState = false;
    bool rewardAdState = false;
    bool insertAdState = false;
    bool bannerState = false;
    bool isListening = false;
};

}
