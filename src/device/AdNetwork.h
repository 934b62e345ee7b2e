#pragma once

#include "device/Prelude.h"
#include "engine/data/Json.h"

namespace device {

enum class AdKind { RewardedVideo, Interstitial, Banner };

struct AdNotice {
    enum class Type { Loaded, LoadFailed, Impression, ShowFailed, Clicked, Reward, Closed };

    AdKind kind = AdKind::RewardedVideo;
    Type type = Type::Loaded;
    std::string adUnitId;
    Json adInfo;
    Json error; // Of the two failures.
};

struct AdOptions {
    bool isSimpleListener = true;

    // Of a banner: its size in the phone's points, and the network's code for its place.
    int width = 0;
    int height = 0;
    int position = 0;
};

// Loads ads and shows them over the game. It is called on the game thread, but may call its listeners on any.
class AdNetwork {
public:
    using Listener = std::function<void(const AdNotice&)>;
    using ImpressionListener = std::function<void(const Json& adInfo)>;

    virtual ~AdNetwork() = default;

    virtual void SetListener(AdKind kind, Listener listener) = 0;

    // Hears of every ad that is shown, with "tpAdUnitId", "ecpm", "adSourceName" and "isBiddingNetwork".
    virtual void SetImpressionListener(ImpressionListener listener) = 0;

    // Once this has returned, no listener is running and none will run again.
    virtual void RemoveListeners() = 0;

    // Once is enough: the network keeps an ad ready from then on.
    virtual void Load(AdKind kind, std::string_view adUnitId, const AdOptions& options) = 0;
    virtual bool IsReady(AdKind kind, std::string_view adUnitId) const = 0;
    virtual void Show(AdKind kind, std::string_view adUnitId, std::string_view scene) = 0;
    virtual void HideBanner(std::string_view adUnitId) = 0;

    // Readies what an ad of the kind shows, for a network that draws its ads in the game's own window, so that the ad
    // comes whole at once.
    virtual void Foresee(AdKind /*kind*/) {}
};

}
