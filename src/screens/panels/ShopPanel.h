#pragma once

#include "framework/ui/PanelBase.h"
#include "game/data/GameEnums.h"
#include "screens/Prelude.h"

namespace engine {
class Button;
class ScrollView;
class Template;
}

namespace screens {

// Sells heroes and props, on a page each. Opened with a ShopPage. In a level there are only the props, and the game
// stands still until the shop closes.
class ShopPanel final : public PanelBase {
public:
    // Names to the renderer all that the shop shows when it is opened at the page, and what it can turn to then: the
    // rows, with every hero's portrait and price, or the props alone, as a level opens it.
    static void Foresee(ShopPage page);

    // Points at that prop's row, and at no other.
    void SetGuideProp(PropType type);

    void OnClickRoleButton();
    void OnClickPropButton();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void OnInit() override;
    void OnShow(const PanelArgs& para) override;
    void OnClose() override;

    void SelectTab(const Button& selected);
    void HideTabs();
    void ShowList(const ScrollView& shown);
    void BuildRoleRows();
    void BuildPropRows();
    void ScrollToPlayersLevel();

    Ref<ScrollView> roleScrollRect;
    Ref<ScrollView> propScrollRect;
    Ref<Node> buttonBg;
    Ref<Button> roleButton;
    Ref<Button> propButton;
    Color buttonTextColor;
    Ref<Template> roleItemPrefab;
    Ref<Template> propItemPrefab;
    bool roleInited = false;
    bool propInited = false;
};

}
