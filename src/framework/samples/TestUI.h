/*
 * Declares a component whose public methods serve as button handlers. Three of them work on a
 * picture each, and every picture has its own list of strings and its own index; the other two
 * work on a model, for which the url, two nodes and the resource are kept.
 */
#pragma once

#include "framework/resources/IResource.h"

namespace engine {
class Image;
class RawImage;
}

namespace framework {

// The samples' screen: its buttons step through pictures, and load and unload a model.
class TestUI final : public Component {
public:
    TestUI();

    void OnChangeBackground();
    void OnChangeBear();
    void OnChangeIcon();
    void OnLoadModel();
    void OnUnloadModel();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void OnStart() override;

    std::vector<std::string> m_Backgrounds;
    std::vector<std::string> m_Bears;
    std::vector<std::string> m_Icons;
    // An index of -1 lies before the first entry, so it must not be used to read a list.
    int m_BackgourndIndex = -1;
    int m_BearIndex = -1;
    int m_IconIndex = -1;
    Ref<RawImage> m_RawImage_Background;
    Ref<Image> m_Image_Bear;
    Ref<RawImage> m_RawImage_Icon;

    std::string m_ModelUrl = "Assets/AssetBundle/Model/GeBuLin/GeBuLin.prefab";
    Ref<Node> m_ModelRoot;
    Ref<Node> m_ModelGO;
    Ref<IResource> m_ModelResource;
};

}
