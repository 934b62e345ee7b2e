#pragma once

#include "game/Prelude.h"

namespace engine {
class Image;
class Sprite;
class Text;
}

namespace framework {
class ButtonBase;
}

namespace game {

class SlotTouch;

// The board as the player sees and touches it. It lives on the home screen, and the board earns only while it does.
// The dragging is in MergeRootDrag.cpp.
class MergeRoot final : public Component {
public:
    // The first four hold a child to each slot, in slot order.
    Ref<Node> mergeSlotRoot;
    Ref<Node> mergeItemRoot;
    Ref<Node> mergeItemLevelTextRoot;
    Ref<Node> floatingWordTextRoot;
    Ref<Image> moveItemImage;
    Ref<Node> mergeEffectRoot;
    Ref<Image> trashIcon;
    Ref<ButtonBase> speedUpButton;
    Ref<ButtonBase> buyButton;
    Ref<ButtonBase> shopButton;

    // Shows the saved board.
    void InitMergeStage();

    // Pops a new token in, and saves the board.
    void AddMergeItem(int slotIndex, int level);

    // Ends the drag, if there is one, by the rule of the place under the pointer.
    void OnTouchUp();

    void OnClickBuyButton();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;
    void Validate() const override;

private:
    static constexpr Color normalColor{1, 1, 1, 1};
    static constexpr Color halfTransparentColor{1, 1, 1, 0.5f};
    static constexpr Color transparentColor{1, 1, 1, 0};

    void OnCreate() override;
    void FitScreen();
    void FitShortScreen(float missingHeight);
    void InitTouch();

    void SetSlotItem(int slotIndex, int level);
    void ResetSlotItem(int slotIndex);
    void PopIn(int slotIndex);
    void UpdateBuyButton();
    void UpdateProfitTime();
    void UpdateFlotingWordTime();
    void FloatingWord(Node& item);

    void Update() override;
    void OnTouchDown();
    void OnTouchDrag();
    void Drop(int moveIdx, int targetIdx);
    void Sell(int slotIndex);
    void MergeItems(int targetIdx, int moveIdx);
    void ExchangeItems(int idx1, int idx2);
    void SetHighLightSameItems(bool enable);
    void SetHighLightTrash(bool enable);
    static bool CheckInTrash();
    static bool CheckInSlot();
    static int LevelAt(int slotIndex);

    std::vector<Ref<Sprite>> slotSprites; // Normal, then highlighted.
    std::vector<Ref<Image>> itemImages;
    std::vector<Ref<Text>> levelTextList;
    std::vector<Ref<Node>> floatingWordItemList;
    std::vector<Ref<SlotTouch>> mergeSlots;
    float itemScale = 1;
    Vec2 lastMousePos{0};
    Vec2 currentMousePos{0};
};

}
