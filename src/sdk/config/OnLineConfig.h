#pragma once

#include "sdk/Prelude.h"

namespace sdk {

struct CommonConfigData {
    std::string configKey;
    std::string configValue;
};

// Fetches the remote configuration, once in a run. Without a host, or without a good answer, the local one applies.
class OnLineConfig final : public Component {
public:
    // Whether the server's configuration was applied.
    Task<bool> InitCommonConfig();

private:
    void OnCreate() override { InitUrl(); }
    void OnStart() override;

    void InitUrl();
    Task<std::string> GetCommonConfig() const;
    bool AnalysisCommonConfig(std::string_view text);
    void LoadServerConfig() const;
    static void LoadLocalConfig();

    std::string url;
    std::vector<CommonConfigData> commonConfigDatas;
};

}
