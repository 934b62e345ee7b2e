#pragma once

#include "screens/Prelude.h"

#include <functional>
#include <memory>

namespace framework {
class PanelBase;
}

namespace screens {

// What a dialog gives for a video. It is paid once however often it was asked for, and also when the dialog has closed
// by the time the video is reported as watched.
class VideoOffer {
public:
    // Pays, then closes the dialog. `pay` may outlive the dialog, and so must not refer to it.
    void Play(PanelBase& dialog, std::string_view placement, std::function<void()> pay) const;

private:
    std::shared_ptr<bool> isPaid = std::make_shared<bool>(false);
};

}
