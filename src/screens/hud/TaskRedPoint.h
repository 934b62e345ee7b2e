#pragma once

#include "screens/Prelude.h"

namespace game {
struct TaskConfigExcelItem;
}

namespace screens {

// Lights the task button while some task is ready to be claimed. It looks once a second.
class TaskRedPoint final : public Component {
public:
    static bool IsTaskCompleted(const TaskConfigExcelItem& task);
    void CheckAllTaskCompletedState();

    void ReadFields(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Node> redPoint;
    int timerId = 0;
};

}
