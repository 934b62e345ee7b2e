#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Control.h"

#include <string>

namespace engine {

class Text;
struct Keystroke;

// Takes typing from a tap on it until a press anywhere else.
//
// Fields: those of Control; `label`, the Text that shows what was typed, which shrinks as it fills; `placeholder`, a
// node that shows while there is nothing; `limit`, in 16-bit units; and `multiLine`.
class TextField final : public Control {
public:
    Signal<std::string> onValueChanged;

    // UTF-8. What does not fit the limit, or cannot be typed, is dropped.
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    // In 16-bit units, as the limit counts.
    int Length() const;

    void ReadFields(Fields& fields) override;

private:
    class Caret;

    void OnCreate() override;
    void OnDisable() override;
    void OnPointerDown() override;
    void Update() override;

    void SetHasCaret(bool value);
    void Apply(const Keystroke& keystroke);
    void Insert(std::string_view typed);
    void MoveCaretNear(Vec2 point);
    void Publish();

    Ref<Text> label;
    Ref<Node> placeholder;
    int limit = 0;
    bool multiLine = false;

    std::u32string letters;
    std::string text;
    std::size_t caret = 0;
    double caretMovedAt = 0;
    bool hasCaret = false;
};

}
