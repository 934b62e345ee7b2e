#pragma once

#include "game/save/RewardData.h"
#include "screens/Prelude.h"

namespace engine {
class Image;
class Text;
}

namespace screens {

// A pooled cell, 210 by 222, with the picture and the amount of one resolved reward.
class RewardItem final : public Component {
public:
    // Puts a cell for each reward under the parent, whose layout places them, in place of those that were there.
    // A dialog gives them back with Rows::RecycleAll as it closes.
    static void LayOut(Node& parent, const std::vector<RewardData>& records);

    // How a reward looks anywhere: its picture at its natural size, and its amount.
    static void Depict(const RewardData& record, Image& picture, Text& amount);

    // Names to the renderer how cells of these rewards look, so that a dialog that lays them out opens whole.
    static void Foresee(const std::vector<RewardData>& records);

    // A record of each look of a reward that is not a hero: few coins and many, diamonds, and each prop.
    static std::vector<RewardData> EveryLook();

    RewardData rewardData;

    void Init(const RewardData& record);

    void ReadFields(Fields& fields) override;

private:
    Ref<Image> image;
    Ref<Text> desc;
};

}
