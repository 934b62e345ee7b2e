/*
 * Builds a TaskItem row for each entry of the task table whenever the panel is shown, and recycles
 * the rows when it closes. Rows under `content` thus serve one showing. Foresee goes through the
 * same table beforehand, so that the renderer has met each row's contents.
 */
#include "screens/panels/TaskPanel.h"

#include "engine/draw/DrawAhead.h"
#include "engine/scene/Fields.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/ui/UIManager.h"
#include "game/data/GlobalExcelData.h"
#include "screens/panels/DialogMotion.h"
#include "screens/panels/Rows.h"
#include "screens/panels/TaskItem.h"

namespace screens {

// The rows are filled as they will be, in a copy that is never shown.
void TaskPanel::Foresee()
{
    UIManager::ForeseePanel<TaskPanel>();
    // One dormant row serves every task in turn, so it must be drawn ahead before the next Init
    // overwrites it.
    Node& row = ResourceLoader::LoadItem("TaskItem")->Dormant();
    for (const TaskConfigExcelItem& task : GlobalExcelData::GetTaskConfig()) {
        row.Get<TaskItem>().Init(task);
        DrawAhead::Tree(row);
    }
}

void TaskPanel::ReadFields(Fields& fields)
{
    PanelBase::ReadFields(fields);
    fields.Need("content", content);
}

void TaskPanel::OnShow(const PanelArgs& /*para*/)
{
    FitScreen();
    Rows::RecycleAll(*content); // Of an earlier showing.

    const Ref<Template> prefab = ResourceLoader::LoadItem("TaskItem");
    for (const TaskConfigExcelItem& row : GlobalExcelData::GetTaskConfig())
        Rows::Add<TaskItem>(*prefab, *content).Init(row);
}

void TaskPanel::OnClose()
{
    PanelBase::OnClose();
    Rows::RecycleAll(*content);
}

void TaskPanel::FitScreen()
{
    DialogMotion::Unfold(DialogMotion::Fit(GetNode(), -0.5f), DialogMotion::Gentle);
}

}
