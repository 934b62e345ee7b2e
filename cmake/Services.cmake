# The hosts and identifiers of the outside services. Set them with -D, as in -DSHUTTERGUARD_PROJECT_ID=...
# They reach the code through a generated header, as `settings::ProjectId` and so on.
set(service_settings "#pragma once\n\nnamespace settings {\n")

macro(service_setting constant name default description)
    set(SHUTTERGUARD_${name} "${default}" CACHE STRING "${description}")
    string(APPEND service_settings "inline constexpr const char* ${constant} = R\"(${SHUTTERGUARD_${name}})\";\n")
endmacro()

# Scheme, host and port. Without a host no request is made.
service_setting(ConfigHost CONFIG_HOST "" "The configuration service")
service_setting(TestConfigHost TEST_CONFIG_HOST "" "The configuration service of the debug run mode")
service_setting(EventHost EVENT_HOST "" "The service that takes feedback")
service_setting(TestEventHost TEST_EVENT_HOST "" "The service that takes feedback in the debug run mode")

# The defaults have the right form, and belong to no account.
service_setting(ProjectId PROJECT_ID "shutterguard00000000000000000001" "The game's id on our own web services")
service_setting(CrashReporterId CRASH_REPORTER_ID "0000000001" "Its id with the crash reporter")
service_setting(AttributionKey ATTRIBUTION_KEY "NoDeveloperKey00000000" "The developer key of the attribution service")
service_setting(AttributionAppId ATTRIBUTION_APP_ID "" "The game's id with the attribution service")
service_setting(AnalyticsId ANALYTICS_ID "000000000000000000000001" "Its id with our own analytics")
service_setting(AdAppId AD_APP_ID "AD000000000000000000000000000000" "Its id with the ad network")
service_setting(AdVideoUnit AD_VIDEO_UNIT "AD000000000000000000000000000001" "The ad unit of rewarded videos")
service_setting(AdInterstitialUnit AD_INTERSTITIAL_UNIT "AD000000000000000000000000000002" "That of interstitials")
service_setting(AdBannerUnit AD_BANNER_UNIT "AD000000000000000000000000000003" "That of the banner")
service_setting(AdSplashUnit AD_SPLASH_UNIT "AD000000000000000000000000000004" "That of the splash ad")
service_setting(AdSourceAppId AD_SOURCE_APP_ID "app-0000000000000000~0000000001" "The id with a network behind it")

file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/generated/BuildSettings.h" CONTENT "${service_settings}}\n")
