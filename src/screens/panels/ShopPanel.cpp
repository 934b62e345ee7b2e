/*
 * Runs the shop dialog with its two lists, heroes and props. OnShow turns the page asked for into
 * a click on its tab, so opening and switching share one path: report the event, set the tabs,
 * build the rows on the first visit, then show one list and hide the other. With a HUD open the
 * prop page drops the tabs and stops time, which OnClose sets going again. The rows come from
 * pools whose templates OnInit loads, so it must run before the first page is shown.
 */
#include "screens/panels/ShopPanel.h"

#include "engine/draw/DrawAhead.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/ui/UIManager.h"
#include "game/flow/GameManager.h"
#include "game/save/LocalData.h"
#include "screens/panels/DialogMotion.h"
#include "screens/panels/Rows.h"
#include "screens/panels/ShopItems.h"
#include "sdk/analytics/AnalyticsController.h"

namespace screens {
namespace {

constexpr float RoleRowHeight = 233;
// The lower edge offset of the prop list once the tabs beneath it are hidden.
constexpr float ListBottomWithoutTabs = 100;

// One row more than there are heroes, which stays a mystery.
int RoleRows()
{
    return GameConstant::MaxMergeLevel + 1;
}

constexpr std::array PropRows{PropType::炸弹, PropType::医疗包, PropType::能量电池, PropType::击退波};

}

// Each row is filled as it will be, in a copy that is never shown.
void ShopPanel::Foresee(ShopPage page)
{
    UIManager::ForeseePanel<ShopPanel>();
    if (page == ShopPage::角色页) {
        Node& row = ResourceLoader::LoadItem("ShopRoleItem")->Dormant();
        // One copy serves for every row, so each level has to be drawn ahead before the next Init
        // overwrites it.
        for (int level = 1; level <= RoleRows(); ++level) {
            row.Get<ShopRoleItem>().Init(level);
            DrawAhead::Tree(row);
        }
    }
    Node& row = ResourceLoader::LoadItem("ShopPropItem")->Dormant();
    for (const PropType type : PropRows) {
        row.Get<ShopPropItem>().Init(type);
        DrawAhead::Tree(row);
    }
}

void ShopPanel::ReadFields(Fields& fields)
{
    PanelBase::ReadFields(fields);
    fields.Need("roleScrollRect", roleScrollRect);
    fields.Need("propScrollRect", propScrollRect);
    fields.Need("buttonBg", buttonBg);
    fields.Need("roleButton", roleButton);
    fields.Need("propButton", propButton);
    fields.Need("buttonTextColor", buttonTextColor);
}

void ShopPanel::ListHandlers(Handlers& handlers)
{
    PanelBase::ListHandlers(handlers);
    handlers.Add("OnClickRoleButton", &ShopPanel::OnClickRoleButton);
    handlers.Add("OnClickPropButton", &ShopPanel::OnClickPropButton);
}

void ShopPanel::OnInit()
{
    // Both templates are held from the start because OnClose hands both to the pool, even if one
    // list was never built.
    roleItemPrefab = ResourceLoader::LoadItem("ShopRoleItem");
    propItemPrefab = ResourceLoader::LoadItem("ShopPropItem");
    PanelBase::OnInit();
}

void ShopPanel::OnShow(const PanelArgs& para)
{
    DialogMotion::Fit(GetNode(), -0.5f);

    // The cast throws if the argument is not a ShopPage.
    const auto page = std::any_cast<ShopPage>(para.at(0));
    if (page == ShopPage::道具页)
        OnClickPropButton();
    else if (page == ShopPage::角色页)
        OnClickRoleButton();
}

void ShopPanel::OnClose()
{
    // Set on every close, though only the prop page in a level stops time; at home this changes
    // nothing that the shop did.
    Time::SetScale(1);
    PoolManager::DeactivatePool(*roleItemPrefab);
    PoolManager::DeactivatePool(*propItemPrefab);
    PanelBase::OnClose();
}

void ShopPanel::OnClickRoleButton()
{
    AnalyticsController::UploadOpenShopEvent("主界面角色页"); // Heroes, at home.
    SelectTab(*roleButton);
    // The exchange sets the flag and returns its former value, so the rows are built on the first
    // visit only. Later visits find the same rows and scroll position.
    if (!std::exchange(roleInited, true))
        BuildRoleRows();
    ShowList(*roleScrollRect);
}

void ShopPanel::OnClickPropButton()
{
    // An open HUD is what tells a level from home here.
    if (GameManager::Instance().OpenHud()) {
        AnalyticsController::UploadOpenShopEvent("关卡内道具页"); // Props, in a level.
        HideTabs();
        Time::SetScale(0);
    } else {
        AnalyticsController::UploadOpenShopEvent("主界面道具页"); // Props, at home.
        SelectTab(*propButton);
    }
    if (!std::exchange(propInited, true))
        BuildPropRows();
    ShowList(*propScrollRect);
}

// Works on rows that exist, so the prop page must have been shown first; before that there are
// none to mark.
void ShopPanel::SetGuideProp(PropType type)
{
    for (ShopPropItem* row : propScrollRect->Content().AllInChildren<ShopPropItem>())
        row->TrySetGuide(type);
}

// The selected tab gets a visible background and its own text colour, and is disabled, as its page
// is already open. The other tab's background turns fully transparent.
void ShopPanel::SelectTab(const Button& selected)
{
    for (Button* tab : {roleButton.Get(), propButton.Get()}) {
        const bool isSelected = tab == &selected;
        tab->GetNode().Get<Image>().SetColor(Color::White.WithAlpha(isSelected ? 1 : 0));
        tab->GetNode().GetInChildren<Text>().SetColor(isSelected ? buttonTextColor : Color::White);
        tab->SetEnabled(!isSelected);
    }
}

void ShopPanel::HideTabs()
{
    roleButton->GetNode().SetActive(false);
    propButton->GetNode().SetActive(false);
    buttonBg->SetActive(false);

    Node& list = propScrollRect->GetNode();
    // The offsets are read, changed and written back, so that the other three edges stay where
    // they are.
    Rect edges = list.EdgeOffsets();
    edges.min.y = ListBottomWithoutTabs;
    list.SetEdgeOffsets(edges);
}

void ShopPanel::ShowList(const ScrollView& shown)
{
    for (const ScrollView* list : {roleScrollRect.Get(), propScrollRect.Get()})
        list->GetNode().SetActive(list == &shown);
}

void ShopPanel::BuildRoleRows()
{
    for (int level = 1; level <= RoleRows(); ++level)
        Rows::Add<ShopRoleItem>(*roleItemPrefab, roleScrollRect->Content()).Init(level);
    // Comes after the loop, once the rows it scrolls past are in place.
    ScrollToPlayersLevel();
}

void ShopPanel::BuildPropRows()
{
    for (const PropType type : PropRows)
        Rows::Add<ShopPropItem>(*propItemPrefab, propScrollRect->Content()).Init(type);
}

// The best hero that coins can buy comes to the top.
void ShopPanel::ScrollToPlayersLevel()
{
    Node& content = roleScrollRect->Content();
    const auto& layout = content.Get<ColumnLayout>();
    // A best level of 10 gives 6, the best hero for coins; below 6 the result is held at 1, the
    // start of the list. The upper bound keeps the last rows together at the end.
    const int topLevel = std::min(std::max(LocalData::MergeLevel() - 4, 1), GameConstant::MaxMergeLevel - 2);
    const auto rowsAbove = static_cast<float>(topLevel - 1);
    // For topLevel 6 there are 5 rows above: 5 * 233, plus the top padding, plus 4 spacings.
    // Counting one spacing less leaves a gap in view above the top row. For level 1 this would
    // subtract a spacing, so 0 is used instead.
    const float y = rowsAbove * RoleRowHeight + layout.GetPadding().top + layout.Spacing().y * (rowsAbove - 1);
    content.SetAnchoredPosition({0, topLevel == 1 ? 0 : y});
}

}
