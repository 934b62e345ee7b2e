/*
 * Fetches a list of key and value pairs and applies the one setting it knows, the switch for
 * interstitial ads. OnCreate builds the address, then OnStart runs the fetch, which needs that
 * address. An answer passes through AnalysisCommonConfig, which checks and stores it, before
 * LoadServerConfig applies it. Each way of failing ends in LoadLocalConfig, so the switch gets a
 * value then too.
 */
#include "sdk/config/OnLineConfig.h"

#include "engine/core/Strings.h"
#include "sdk/ads/AdsController.h"
#include "sdk/config/NetworkController.h"
#include "sdk/config/Parsing.h"
#include "sdk/config/ServiceAddress.h"
#include "sdk/native/CurrentBundleVersion.h"
#include "sdk/startup/GameConfig.h"
#include "sdk/startup/SDKID.h"

namespace sdk {
namespace {

constexpr std::string_view InterstitialSwitch = "interstitial_ad_switch";

std::optional<int> IntegerOf(const CommonConfigData& pair)
{
    // Tolerates spaces and a plus sign: " +1 " is read as 1, while "on" gives nothing.
    return TryParse<int>(TrimNumber(pair.configValue));
}

bool IsTextOrAbsent(const Json& value)
{
    return value.IsNull() || value.AsString();
}

// Nothing unless all of it can be applied.
std::optional<std::vector<CommonConfigData>> ReadPairs(const Json& data)
{
    if (!data.AsArray())
        return std::nullopt;

    std::vector<CommonConfigData> pairs;
    for (const Json& item : *data.AsArray()) {
        // One bad item rejects the whole list, so a configuration is never applied in part. An
        // absent key or value is accepted and becomes an empty text.
        if (!item.AsObject() || !IsTextOrAbsent(item["configKey"]) || !IsTextOrAbsent(item["configValue"]))
            return std::nullopt;
        pairs.push_back({TextOf(item["configKey"]), TextOf(item["configValue"])});
        // Checked while reading, so that LoadServerConfig can rely on finding an integer here.
        if (pairs.back().configKey == InterstitialSwitch && !IntegerOf(pairs.back()))
            return std::nullopt;
    }
    return pairs;
}

}

void OnLineConfig::OnStart()
{
    // Bound to the lifetime that Work() gives, unlike the POST requests, which run under
    // Lifetime::Forever().
    engine::Run(Work(), InitCommonConfig());
}

void OnLineConfig::InitUrl()
{
    const std::string path = fmt::format("/api/vorel/game/config/v1/{}/{}/prefix", SDKID::Current().ProjectId,
                                         CurrentBundleVersion::version());
    url = ServiceAddress::OfConfig(path).ForThisRun();
}

Task<bool> OnLineConfig::InitCommonConfig()
{
    if (url.empty()) {
        LoadLocalConfig();
        co_return false;
    }

    // Fetching the configuration, from the production or the test server.
    Log::Info("获取在线配置（{}）", GameConfig::Instance().runMode == RunMode::Release ? "正式服" : "测试服");
    auto answer = co_await GetCommonConfig();
    if (!AnalysisCommonConfig(answer)) {
        Log::Error("获取在线配置失败，使用本地配置！"); // It failed, so the local one is used.
        LoadLocalConfig();
        co_return false;
    }

    Log::Info("获取在线配置成功！"); // It succeeded.
    LoadServerConfig();
    co_return true;
}

Task<std::string> OnLineConfig::GetCommonConfig() const
{
    return NetworkController::Get(url);
}

bool OnLineConfig::AnalysisCommonConfig(std::string_view text)
{
    if (text.empty())
        return false;

    const Json answer = Json::Parse(text).value_or(Json());
    const Json& code = answer["code"];
    // Compared as text, so the number 200 and the string "200" both pass. A missing code is left
    // for the check below, which reports it as a matter of form and not as a refusal.
    if (!code.IsNull() && code.ToText() != "200") {
        Log::Error("配置获取失败，错误码：{}", code.ToText()); // The service refused, with this code.
        return false;
    }

    std::optional<std::vector<CommonConfigData>> pairs = ReadPairs(answer["data"]);
    if (code.IsNull() || !pairs) {
        Log::Error("配置解析失败，请检查配置格式"); // The configuration cannot be read; check its form.
        return false;
    }
    // Replaced only after all checks have passed, so a bad answer leaves the earlier pairs alone.
    commonConfigDatas = std::move(*pairs);
    return true;
}

void OnLineConfig::LoadServerConfig() const
{
    // Only 1 turns the ads on; 0 or 2 turns them off. If the key comes twice, the last one wins,
    // and if it is absent, the switch is not touched.
    for (const CommonConfigData& pair : commonConfigDatas)
        if (pair.configKey == InterstitialSwitch)
            AdsController::SetInsertAdSwitch(IntegerOf(pair) == 1);
}

void OnLineConfig::LoadLocalConfig()
{
    AdsController::SetInsertAdSwitch(true);
}

}
