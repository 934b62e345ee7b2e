#pragma once

namespace sdk {

// Asks the store for its review dialog. Each call starts a routine of its own.
class AppReview {
public:
    static void OpenReview();
    static void OpenAndroidReview();
};

}
