/*
 * Declares services that write down what they are told. Each holds a shared pointer to its
 * journal, which therefore lives until the last holder is gone. The switches for collecting and
 * logging start off.
 */
#pragma once

#include "device/Attribution.h"
#include "device/EventAnalytics.h"
#include "device/InHouseAnalytics.h"

// The desktop's analytics and attribution. They share a journal, and send nothing off the machine.
namespace device {

class EventJournal;

// Single properties and whole sets of user facts both end in FlushCurrentUserInfo, so they share
// one event name in the journal.
class JournalInHouseAnalytics final : public InHouseAnalytics {
public:
    explicit JournalInHouseAnalytics(std::shared_ptr<EventJournal> shared) : journal(std::move(shared)) {}

    void OnNewEvent(std::string_view eventId, std::optional<std::string_view> jsonProperties) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
    void FlushCurrentUserInfo(std::string_view jsonProperties) override;
    // No parameters are fetched here, so every key gets an empty answer.
    std::string GetOnlineParamByKey(std::string_view /*key*/) override { return ""; }

private:
    std::shared_ptr<EventJournal> journal;
};

class JournalEventAnalytics final : public EventAnalytics {
public:
    explicit JournalEventAnalytics(std::shared_ptr<EventJournal> shared) : journal(std::move(shared)) {}

    void SetCollectionEnabled(bool isEnabled) override { collects = isEnabled; }
    void LogEvent(std::string_view name, const Json::Members& parameters) override;

private:
    std::shared_ptr<EventJournal> journal;
    // LogEvent drops events while this is false, as it is until SetCollectionEnabled turns it on.
    bool collects = false;
};

// It cannot know how the game came here, so its answer names no source.
class JournalAttribution final : public Attribution {
public:
    explicit JournalAttribution(std::shared_ptr<EventJournal> shared) : journal(std::move(shared)) {}

    void SetDebugLog(bool isOn) override { logs = isOn; }
    std::string StandardHost() const override { return "localhost"; }
    // Nothing is sent, so there is no host to keep.
    void SetHost(std::string_view /*prefix*/, std::string_view /*host*/) override {}
    void Initialize(std::string_view devKey, std::string_view appId, Ref<Node> receiver) override;
    void Start() override;
    void SendEvent(std::string_view name, const Json::Members& values) override;
    void WriteLog(std::string_view tag, std::string_view text) override;
    Json::Members ParseCallback(std::string_view text) const override;

private:
    std::shared_ptr<EventJournal> journal;
    // Set by Initialize and used by Start, which must therefore come second.
    Ref<Node> receiverNode;
    bool logs = false;
};

}
