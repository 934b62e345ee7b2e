#pragma once

#include "device/AdNetwork.h"

#include <mutex>

namespace device {

class AdCard;
class WorkerThread;

// The desktop's ad network. It shows the game's own tips, and earns nothing.
class HouseAds final : public AdNetwork, public Object {
public:
    // The ways of a real network. Only the first is used in play; tests may change any of them at any time.
    struct Behaviour {
        bool hasOwnThread = false; // Otherwise it notifies inside the frame, so that a seed replays a run.
        double loadSeconds = 0;
        bool isEmpty = false;
        bool failsToShow = false;
        Json price = 0; // US dollars for a thousand impressions.
    };

    explicit HouseAds(Behaviour initial);
    ~HouseAds() override;

    void SetListener(AdKind kind, Listener listener) override;
    void SetImpressionListener(ImpressionListener listener) override;
    void RemoveListeners() override;

    void Load(AdKind kind, std::string_view adUnitId, const AdOptions& options) override;
    bool IsReady(AdKind kind, std::string_view adUnitId) const override;
    void Show(AdKind kind, std::string_view adUnitId, std::string_view scene) override;
    void HideBanner(std::string_view adUnitId) override;
    void Foresee(AdKind kind) override;

    Behaviour behaviour;

private:
    struct Unit {
        std::string id;
        AdOptions options;
        bool isLoaded = false;
    };

    Task<> FinishLoading(AdKind kind);
    void ShowCard(AdKind kind);
    void ShowBanner();
    void Notify(AdKind kind, AdNotice::Type type, std::string_view problem = "");
    void Deliver(const AdNotice& notice);

    std::array<Unit, 3> units;
    Ref<AdCard> card;
    Ref<Node> banner;

    std::mutex listenerMutex; // Held while they run.
    std::array<Listener, 3> listeners;
    ImpressionListener impressionListener;
    std::unique_ptr<WorkerThread> thread;
};

}
