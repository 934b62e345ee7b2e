/*
 * Plays the part of an ad network: Load records a unit for its kind, waits, and reports the
 * outcome; Show then puts up a card or the banner, or reports why it cannot. Reports go through
 * Notify, which builds the notice and hands it to Deliver, either at once or on a worker thread.
 * Deliver calls the listeners under the mutex that also guards their replacement.
 */
#include "device/desktop/HouseAds.h"

#include "device/desktop/AdCard.h"
#include "device/desktop/WorkerThread.h"
#include "engine/assets/Assets.h"
#include "engine/draw/DrawAhead.h"
#include "engine/scene/Template.h"
#include "engine/tasks/Waits.h"

namespace device {
namespace {

using enum AdNotice::Type;

constexpr float UnitsPerPoint = 2;

std::size_t Index(AdKind kind)
{
    return static_cast<std::size_t>(kind);
}

// The template of an ad of the kind.
std::string_view TemplateOf(AdKind kind)
{
    switch (kind) {
    case AdKind::RewardedVideo:
        return "VideoCard";
    case AdKind::Interstitial:
        return "InterstitialCard";
    case AdKind::Banner:
        return "AdBanner";
    }
    return {};
}

Node& Create(std::string_view name)
{
    Node& node = Assets::Need<Template>(fmt::format("Ads/{}", name)).Instantiate();
    node.name = name;
    node.survivesSceneLoads = true;
    return node;
}

}

HouseAds::HouseAds(Behaviour initial) : behaviour(std::move(initial)) {}

// Defined here, where AdCard and WorkerThread are complete types. The thread is the last member,
// so it is joined before the listeners and their mutex are gone.
HouseAds::~HouseAds() = default;

void HouseAds::SetListener(AdKind kind, Listener listener)
{
    const std::lock_guard lock(listenerMutex);
    listeners[Index(kind)] = std::move(listener);
}

void HouseAds::SetImpressionListener(ImpressionListener listener)
{
    const std::lock_guard lock(listenerMutex);
    impressionListener = std::move(listener);
}

void HouseAds::RemoveListeners()
{
    const std::lock_guard lock(listenerMutex);
    listeners = {};
    impressionListener = nullptr;
}

void HouseAds::Load(AdKind kind, std::string_view adUnitId, const AdOptions& options)
{
    // Replacing the whole unit also clears isLoaded, so the kind is not ready until a wait ends.
    units[Index(kind)] = {std::string(adUnitId), options};
    if (kind == AdKind::Banner)
        Foresee(kind);
    Run(Life(), FinishLoading(kind));
}

Task<> HouseAds::FinishLoading(AdKind kind)
{
    co_await Delay(std::chrono::duration<double>(behaviour.loadSeconds), Clock::Unscaled);
    // Set for an empty load too, because IsReady checks isEmpty itself when it is asked.
    units[Index(kind)].isLoaded = true;
    if (behaviour.isEmpty)
        Notify(kind, LoadFailed, "no fill");
    else
        Notify(kind, Loaded);
}

bool HouseAds::IsReady(AdKind kind, std::string_view adUnitId) const
{
    const Unit& unit = units[Index(kind)];
    return unit.isLoaded && unit.id == adUnitId && !behaviour.isEmpty;
}

void HouseAds::Show(AdKind kind, std::string_view adUnitId, std::string_view /*scene*/)
{
    if (!IsReady(kind, adUnitId))
        Notify(kind, ShowFailed, "not ready");
    else if (behaviour.failsToShow)
        Notify(kind, ShowFailed, "cannot be played");
    else if (kind == AdKind::Banner)
        ShowBanner();
    else if (card)
        Notify(kind, ShowFailed, "another ad is playing");
    else
        ShowCard(kind);
}

void HouseAds::ShowCard(AdKind kind)
{
    card = &Create(TemplateOf(kind)).Get<AdCard>();
    Notify(kind, Impression);
    card->Play({this, [this, kind](bool isRewarded) {
                    // Cleared before the notices, so that the card no longer counts as playing
                    // when they go out. Reward comes before Closed.
                    card = nullptr;
                    if (isRewarded)
                        Notify(kind, Reward);
                    Notify(kind, Closed);
                }});
}

void HouseAds::ShowBanner()
{
    // A banner that exists is only shown again: it keeps its first size and reports no new
    // impression.
    if (banner)
        return banner->SetActive(true);

    const AdOptions& options = units[Index(AdKind::Banner)].options;
    banner = &Create(TemplateOf(AdKind::Banner));
    // Options of 320 by 50 points give a strip of 640 by 100 units.
    banner->At("Strip").SetSize(UnitsPerPoint * Vec2(options.width, options.height));
    Notify(AdKind::Banner, Impression);
}

void HouseAds::HideBanner(std::string_view /*adUnitId*/)
{
    if (banner)
        banner->SetActive(false);
}

void HouseAds::Foresee(AdKind kind)
{
    if (DrawAhead::IsListening())
        DrawAhead::Template(Assets::Need<Template>(fmt::format("Ads/{}", TemplateOf(kind))));
}

void HouseAds::Notify(AdKind kind, AdNotice::Type type, std::string_view problem)
{
    const std::string& id = units[Index(kind)].id;
    const Json::Members adInfo{
        {"tpAdUnitId", id}, {"ecpm", behaviour.price}, {"adSourceName", "House"}, {"isBiddingNetwork", false}};
    const AdNotice notice{kind, type, id, adInfo, problem.empty() ? Json() : Json().Set("message", problem)};

    // Once made, the thread carries all later notices, even if hasOwnThread is switched off, which
    // keeps them in order.
    if (behaviour.hasOwnThread && !thread)
        thread = std::make_unique<WorkerThread>();
    if (thread)
        thread->Post([this, notice] { Deliver(notice); });
    else
        Deliver(notice);
}

void HouseAds::Deliver(const AdNotice& notice)
{
    // Holding the lock makes RemoveListeners wait for a running listener. The mutex is not
    // recursive, so a listener must not set or remove listeners itself, nor cause another delivery
    // on the same thread.
    const std::lock_guard lock(listenerMutex);
    if (notice.type == Impression && impressionListener)
        impressionListener(notice.adInfo);
    if (const Listener& listener = listeners[Index(notice.kind)])
        listener(notice);
}

}
