#pragma once

#include "game/data/GameEnums.h"
#include "screens/Prelude.h"

namespace engine {
class Image;
class Sprite;
class Text;
}
namespace game {
struct TaskConfigExcelItem;
}

namespace screens {

// A pooled row of the task list, which follows its saved counter. A claim takes the target off the counter, so a task
// can be done again and again.
class TaskItem final : public Component {
public:
    // The row must outlast this use.
    void Init(const TaskConfigExcelItem& row);
    void RefreshUI();

    void OnClickReceiveButton();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void Update() override;

    void GetReward() const;

    Ref<Image> rewardIcon;
    Ref<Text> rewardText;
    Ref<Text> nameText;
    Ref<Text> progressText;
    Ref<Image> progressFillImage;
    Ref<Node> receiveButton;
    Ref<Node> unDownText;
    Ref<Sprite> surpriseSprite; // For a kind of reward that has no picture of its own.
    const TaskConfigExcelItem* config = nullptr;
    TaskType type = TaskType::无;
    int currentCount = 0;
    int completedCount = 0;
};

}
