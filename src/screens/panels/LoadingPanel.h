#pragma once

#include "framework/ui/PanelBase.h"
#include "screens/Prelude.h"

namespace engine {
class Image;
}

namespace screens {

// The first screen of a run. It applies the saved sound settings, fills its bar, and sends the game home.
class LoadingPanel final : public PanelBase {
public:
    void ReadFields(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow(const PanelArgs& para) override;
    void Update() override;

    void FitScreen();
    static void ForeseeHome();
    void Complete();

    Ref<Image> fillImage;
    Ref<Node> logo;
    Ref<Node> progressBar;
    float loadingTime = 2;
    float time = 0;
    bool loading = true;
};

}
