/*
 * Edits text as a row of UTF-32 letters with a caret between them, and shows the result in a
 * label. Update passes the frame's keystrokes to Apply, which changes `letters` and `caret`;
 * Publish then derives the UTF-8 `text` and hands it to the label, the placeholder and the
 * listeners. One field at a time holds the caret, and a shared static remembers which. `caret`
 * stays between 0 and the number of letters, both included.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/draw/Painter.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

#include <utf8cpp/utf8.h>

namespace engine {
namespace {

struct Typing {
    Ref<TextField> field;
};

// Letters above 0xffff take a surrogate pair in UTF-16: U+1F600 counts 2, a plain `a` counts 1.
int UnitsOf(char32_t letter)
{
    return letter > 0xffff ? 2 : 1;
}

}

// Lives on the label's node, and so is drawn in its space.
class TextField::Caret final : public Graphic {
public:
    Ref<TextField> field;

    void Draw(Painter& painter, Color tint) const override
    {
        constexpr Vec2 HalfWidth(2, 0);
        // Lit for the first 0.55 of every second since the last move: after 2.3 seconds the
        // remainder 0.3 shows, after 2.7 it hides.
        if (!field || !field->hasCaret || std::fmod(Time::RealTime() - field->caretMovedAt, 1) > 0.55)
            return;
        const Rect line = field->label->Arranged().Caret(field->caret);
        painter.FillRect(GetNode().WorldPose(), {line.min - HalfWidth, line.max + HalfWidth},
                         MakeBrush(tint * field->label->GetColor()));
    }
};

void TextField::SetText(std::string_view value)
{
    letters.clear();
    caret = 0;
    Insert(value);
    Publish();
}

int TextField::Length() const
{
    int units = 0;
    for (const char32_t letter : letters)
        units += UnitsOf(letter);
    return units;
}

void TextField::ReadFields(Fields& fields)
{
    Control::ReadFields(fields);
    fields.Need("label", label);
    fields.Read("placeholder", placeholder);
    fields.Read("limit", limit);
    fields.Read("multiLine", multiLine);
}

void TextField::OnCreate()
{
    TextStyle style = label->Style();
    style.rich = false;
    style.wrap = multiLine;
    label->SetStyle(style);
    label->GetNode().Add<Caret>().field = this;
}

void TextField::OnDisable()
{
    SetHasCaret(false);
}

void TextField::OnPointerDown()
{
    if (!Interactable())
        return;
    SetHasCaret(true);
    MoveCaretNear(label->GetNode().WorldPose().Unapply(Input::PointerPosition()).value_or(Vec2(0)));
}

void TextField::Update()
{
    // A press on this node is left to OnPointerDown. Losing the caret here also drops this frame's
    // keystrokes.
    if (hasCaret && Input::PointerPressed() && Pointer::ReceiverAt(Input::PointerPosition()) != &GetNode())
        SetHasCaret(false);
    if (!hasCaret || Input::Typed().empty())
        return;

    // Enter or Escape may give the caret up midway, and the keystrokes after it are then ignored.
    for (const Keystroke& keystroke : Input::Typed())
        if (hasCaret)
            Apply(keystroke);
    caretMovedAt = Time::RealTime();
    Publish();
}

void TextField::SetHasCaret(bool value)
{
    // Without this, disabling a field that has no caret would take typing away from the one that
    // has.
    if (value == hasCaret)
        return;

    Ref<TextField>& holder = Static<Typing>().field;
    if (value && holder)
        holder->hasCaret = false;
    holder = value ? this : nullptr;
    hasCaret = value;
    Input::SetWantsTyping(value);
}

void TextField::Apply(const Keystroke& keystroke)
{
    switch (keystroke.key) {
    case Key::None:
        Insert(keystroke.text);
        break;
    case Key::Enter:
        multiLine ? Insert("\n") : SetHasCaret(false);
        break;
    case Key::Escape:
        SetHasCaret(false);
        break;
    case Key::LeftArrow:
        caret -= caret > 0 ? 1 : 0;
        break;
    case Key::RightArrow:
        caret = std::min(caret + 1, letters.size());
        break;
    case Key::Home:
        caret = 0;
        break;
    case Key::End:
        caret = letters.size();
        break;
    case Key::Delete:
        letters.erase(caret, 1);
        break;
    case Key::Backspace:
        if (caret > 0)
            letters.erase(--caret, 1);
        break;
    case Key::UpArrow:
    case Key::DownArrow:
        const Rect line = label->Arranged().Caret(caret);
        // One caret height up or down, with y growing upwards: from a centre at 50 and a height of
        // 20 to 70 or 30.
        MoveCaretNear(line.Center() + line.Size() * (keystroke.key == Key::UpArrow ? 1.0f : -1.0f));
        break;
    }
}

void TextField::Insert(std::string_view typed)
{
    int length = Length();
    // Broken UTF-8 is replaced first, since utf8to32 throws on it.
    for (const char32_t letter : utf8::utf8to32(utf8::replace_invalid(typed))) {
        if (letter < ' ' && letter != '\t' && !(letter == '\n' && multiLine))
            continue;
        length += UnitsOf(letter);
        // The first letter that does not fit ends the insertion: at length 2 of 3 a pair would
        // make 4, and a narrower letter after it is lost too.
        if (limit > 0 && length > limit)
            return;
        letters.insert(caret++, 1, letter);
    }
}

// The nearest line first, and then the nearest place in it.
void TextField::MoveCaretNear(Vec2 point)
{
    const auto distance = [&](std::size_t index) {
        const Vec2 way = label->Arranged().Caret(index).Center() - point;
        return std::pair(std::abs(way.y), std::abs(way.x));
    };
    caret = 0;
    for (std::size_t index = 1; index <= letters.size(); ++index)
        if (distance(index) < distance(caret))
            caret = index;
    caretMovedAt = Time::RealTime();
}

void TextField::Publish()
{
    std::string typed = utf8::utf32to8(letters);
    // Mere caret moves end here without a signal, as does a listener that sets the same text
    // again.
    if (typed == text)
        return;

    text = std::move(typed);
    label->SetText(text);
    if (placeholder)
        placeholder->SetActive(text.empty());
    onValueChanged.Emit(text);
}

}
