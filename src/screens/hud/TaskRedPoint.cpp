/*
 * Checks the task table on a one-second timer and shows the red point if some task's saved
 * progress has reached its count. The timer runs from OnEnable to OnDisable, so nothing is polled
 * while the component is disabled.
 */
#include "screens/hud/TaskRedPoint.h"

#include "engine/scene/Fields.h"
#include "framework/timer/Timer.h"
#include "game/data/GlobalExcelData.h"
#include "game/save/LocalData.h"

namespace screens {

void TaskRedPoint::ReadFields(Fields& fields)
{
    fields.Need("redPoint", redPoint);
}

void TaskRedPoint::OnEnable()
{
    timerId = Timer::SetInterval(1, {this, &TaskRedPoint::CheckAllTaskCompletedState}, true);
}

void TaskRedPoint::OnDisable()
{
    Timer::ClearTimer(timerId);
}

bool TaskRedPoint::IsTaskCompleted(const TaskConfigExcelItem& task)
{
    return LocalData::GetTaskProgressCountByType(static_cast<TaskType>(task.Type)) >= task.Count;
}

void TaskRedPoint::CheckAllTaskCompletedState()
{
    // An empty table hides the point.
    redPoint->SetActive(std::ranges::any_of(GlobalExcelData::GetTaskConfig(), IsTaskCompleted));
}

}
