#pragma once

#include <string>
#include <string_view>

// The ways from QRVController to the analytics plug-in, one to a platform.
namespace sdk {

struct Define {
    // Where a phone's device::InHouseAnalytics finds the plug-in.
    static constexpr std::string_view AndroidClassName = "com.qrvsdk.plug.QRVSDKPlug";
    static constexpr std::string_view EditorDefaultString = "DefaultString";
};

class QRVPlatformBase {
public:
    virtual ~QRVPlatformBase() = default;

    virtual std::string GetOnlineParamsByKey(std::string_view /*key*/) { return ""; }
    virtual void OnNewEvent(std::string_view /*eventId*/, std::string_view /*jsonProperties*/) {}
    virtual void SetUserProperty(std::string_view /*key*/, std::string_view /*value*/) {}
    virtual void FlushCurrentUserInfo(std::string_view /*json*/) {}

protected:
    QRVPlatformBase() = default;
};

// Only logs.
class QRVEditorPlatform : public QRVPlatformBase {
public:
    std::string GetOnlineParamsByKey(std::string_view key) override;
    void OnNewEvent(std::string_view eventId, std::string_view jsonProperties) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
    void FlushCurrentUserInfo(std::string_view json) override;
};

// Logs the same, and passes it on.
class QRVAndroidPlatform final : public QRVEditorPlatform {
public:
    std::string GetOnlineParamsByKey(std::string_view key) override;
    void OnNewEvent(std::string_view eventId, std::string_view jsonProperties) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
    void FlushCurrentUserInfo(std::string_view json) override;
};

class QRVAndroidSDK {
public:
    static std::string GetOnlineParamsByKey(std::string_view key);
    static void OnNewEvent(std::string_view eventId, std::string_view jsonProperties);
    static void OnNewEvent(std::string_view eventId);
    static void SetUserProperty(std::string_view key, std::string_view value);
    static void FlushCurrentUserInfo(std::string_view jsonProperties);
};

// The plug-in does not exist there.
class QRVIosPlatform final : public QRVPlatformBase {};
class QRVIosSDK {};

}
