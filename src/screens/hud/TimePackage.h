#pragma once

#include "framework/util/MonoSingleton.h"
#include "screens/Prelude.h"

namespace engine {
class Text;
}

namespace screens {

// Stores the gift packages that monsters drop. One may be opened whenever its countdown has run out, or sooner for a
// video. The countdown is saved, and runs in game time only.
class TimePackage final : public MonoSingleton<TimePackage> {
public:
    static int Count();
    static int OpenTime(); // Seconds left.
    static bool IsUnlocked();

    // One more has arrived.
    void AddCount();

    void OnClickPackage();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void OnStart() override;

    void SetCount(int value);
    void SetOpenTime(int value);

    void Init();
    void SetTimePackageEnable();
    void SetShake(bool value);
    void UpdateTime();
    static std::string FormatTime();

    void ShowVideo();
    void ShowReward();
    static void GetReward();

    Ref<Node> itemRoot;
    Ref<Text> countText;
    Ref<Node> adIcon;
    Ref<Text> desc;
    bool canOpen = false;
};

}
