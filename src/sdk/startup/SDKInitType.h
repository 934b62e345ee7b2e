#pragma once

namespace sdk {

// An event of the bus, raised with an SDKInitSuccessType.
enum class SDKInitType { InitSuccess };

enum class SDKInitSuccessType {
    AfInitSuccess = 0, // Attribution has answered.
    RewardInitSuccess = 2,
    InsertInitSuccess = 3,
    BannerInitSuccess = 4,
};

}
