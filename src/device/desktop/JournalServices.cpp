/*
 * Turns analytics and attribution calls into journal lines, each under the service name "inHouse",
 * "events" or "attribution". For attribution, Initialize must come before Start, which posts an
 * empty conversion result for the receiver to the game thread.
 */
#include "device/desktop/JournalServices.h"

#include "device/desktop/EventJournal.h"
#include "engine/core/GameThread.h"

namespace device {

void JournalInHouseAnalytics::OnNewEvent(std::string_view eventId, std::optional<std::string_view> jsonProperties)
{
    // An event without properties gets an empty object, since the journal line needs a value
    // there.
    journal->Append("inHouse", eventId, jsonProperties.value_or("{}"));
}

void JournalInHouseAnalytics::SetUserProperty(std::string_view key, std::string_view value)
{
    // Key "level" and value "5" become {"level":"5"}, written under the name "user".
    FlushCurrentUserInfo(Json().Set(key, value).Write());
}

void JournalInHouseAnalytics::FlushCurrentUserInfo(std::string_view jsonProperties)
{
    journal->Append("inHouse", "user", jsonProperties);
}

void JournalEventAnalytics::LogEvent(std::string_view name, const Json::Members& parameters)
{
    if (collects)
        journal->Append("events", name, Json(parameters).Write());
}

void JournalAttribution::Initialize(std::string_view /*devKey*/, std::string_view /*appId*/, Ref<Node> receiver)
{
    receiverNode = receiver;
}

void JournalAttribution::Start()
{
    SendEvent("start", {});
    GameThread::Current().Post(
        receiverNode.Life(), [node = receiverNode] { node->Get<ConversionReceiver>().onConversionDataSuccess("{}"); });
}

void JournalAttribution::SendEvent(std::string_view name, const Json::Members& values)
{
    journal->Append("attribution", name, Json(values).Write());
}

void JournalAttribution::WriteLog(std::string_view tag, std::string_view text)
{
    if (logs)
        Log::Info("{}: {}", tag, text);
}

Json::Members JournalAttribution::ParseCallback(std::string_view text) const
{
    // Text that does not parse and JSON that is no object both give empty members.
    const Json parsed = Json::Parse(text).value_or(Json());
    return parsed.AsObject() ? *parsed.AsObject() : Json::Members();
}

}
