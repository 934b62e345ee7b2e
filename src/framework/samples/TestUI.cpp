/*
 * Lets a test screen step through three lists of pictures and load or unload one model, each load
 * being synchronous. A picture handler moves its own index on through LoadNext() and shows what it
 * gets. The two model handlers share m_ModelResource, which is set just while the model is loaded.
 */
#include "framework/samples/TestUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/resources/ResourceManager.h"

namespace framework {
namespace {

// Both ends are included: "Background/Background_{:02}.jpg" from 1 to 2 gives the addresses that
// end in "Background_01.jpg" and "Background_02.jpg".
std::vector<std::string> Numbered(fmt::format_string<int&> pattern, int first, int last)
{
    std::vector<std::string> addresses;
    for (int number = first; number <= last; ++number)
        addresses.push_back("Assets/AssetBundle/" + fmt::format(pattern, number));
    return addresses;
}

// The reference that this takes is never given back.
Ref<IResource> LoadNext(const std::vector<std::string>& addresses, int& index)
{
    if (addresses.empty())
        return nullptr;
    // The index goes round: with 8 addresses, 7 becomes (7 + 1) % 8 = 0.
    index = (index + 1) % static_cast<int>(addresses.size());
    return ResourceManager::Instance().Load(addresses[static_cast<std::size_t>(index)], false);
}

}

TestUI::TestUI()
    : m_Backgrounds(Numbered("Background/Background_{:02}.jpg", 1, 2)),
      m_Bears(Numbered("Atlas/Bear/Bear_{}.png", 1, 8)), m_Icons(Numbered("Icon/INV_Weapon_Shortblade_{}.png", 40, 49))
{
}

void TestUI::ReadFields(Fields& fields)
{
    fields.Need("m_RawImage_Background", m_RawImage_Background);
    fields.Need("m_Image_Bear", m_Image_Bear);
    fields.Need("m_RawImage_Icon", m_RawImage_Icon);
    fields.Need("m_ModelRoot", m_ModelRoot);
}

void TestUI::ListHandlers(Handlers& handlers)
{
    handlers.Add("OnChangeBackground", &TestUI::OnChangeBackground);
    handlers.Add("OnChangeBear", &TestUI::OnChangeBear);
    handlers.Add("OnChangeIcon", &TestUI::OnChangeIcon);
    handlers.Add("OnLoadModel", &TestUI::OnLoadModel);
    handlers.Add("OnUnloadModel", &TestUI::OnUnloadModel);
}

void TestUI::OnStart()
{
    // LoadNext() steps before it loads, so -1 makes the first picture shown the one at 0.
    m_BackgourndIndex = m_BearIndex = m_IconIndex = -1;
}

void TestUI::OnChangeBackground()
{
    if (const Ref<IResource> picture = LoadNext(m_Backgrounds, m_BackgourndIndex))
        m_RawImage_Background->SetTexture(picture->GetAsset<Texture>());
}

void TestUI::OnChangeBear()
{
    if (const Ref<IResource> picture = LoadNext(m_Bears, m_BearIndex))
        m_Image_Bear->SetSprite(picture->GetAsset<Sprite>());
}

void TestUI::OnChangeIcon()
{
    if (const Ref<IResource> picture = LoadNext(m_Icons, m_IconIndex))
        m_RawImage_Icon->SetTexture(picture->GetAsset<Texture>());
}

void TestUI::OnLoadModel()
{
    // A second load would take another reference, while OnUnloadModel() gives back one.
    if (m_ModelResource)
        return;

    m_ModelResource = ResourceManager::Instance().Load(m_ModelUrl, false);
    m_ModelGO = m_ModelResource->Instantiate(*m_ModelRoot, false);
    m_ModelGO->SetAngles({0, 180, 0});
}

void TestUI::OnUnloadModel()
{
    if (!m_ModelResource)
        return;

    // Clearing the field lets OnLoadModel() work again. The manager destroys nothing before its
    // LateUpdate(), so the copy can still be removed after its resource is given back.
    ResourceManager::Instance().Unload(std::exchange(m_ModelResource, nullptr));
    if (const Ref<Node> model = std::exchange(m_ModelGO, nullptr))
        model->Destroy();
}

}
