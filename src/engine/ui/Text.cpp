/*
 * Shows a text that is either set outright or supplied by a function that is asked again whenever
 * the language changes. Changes of text or style throw away the arrangement, which is made again
 * when it is next drawn. A label with a width limit also resizes its node to the text. Fields are
 * only stored when read; OnCreate puts them to work.
 */
#include "engine/ui/Text.h"

#include "engine/draw/DrawAhead.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Running.h"

namespace engine {

void Text::SetText(std::string_view value)
{
    // Otherwise the next change of language would overwrite this text.
    translation = nullptr;
    Show(value);
}

void Text::Follow(std::function<std::string()> source)
{
    translation = std::move(source);
    // Subscribes once, however often the source is replaced.
    if (!std::exchange(hearsLanguage, true))
        Localization::Changed().Add({this, &Text::Retranslate});
    Retranslate();
}

void Text::Retranslate()
{
    if (translation)
        Show(translation());
}

void Text::Show(std::string_view value)
{
    if (value == text)
        return;
    text = value;
    arrangedIn.reset();
    FitWidth();
}

void Text::SetStyle(const TextStyle& value)
{
    style = value;
    arrangedIn.reset();
    FitWidth();
}

void Text::SetFontSize(float size)
{
    style.size = size;
    SetStyle(style);
}

float Text::PreferredWidth() const
{
    // The measuring below reuses the layout that is drawn from, so its arrangement no longer fits
    // the node's box.
    arrangedIn.reset();
    layout.Arrange(text, style, Rect());
    // Rounded up, so that 120.3 gives 121 and not a width too small for the text.
    return std::ceil(layout.Size().x);
}

void Text::FitWidth()
{
    // With a limit of 300, a text of 180 gets 180 and one of 420 gets 300. At 0 the node keeps its
    // width.
    if (widthLimit > 0)
        GetNode().SetSize({std::min(PreferredWidth(), widthLimit), GetNode().Size().y});
}

const TextLayout& Text::Arranged() const
{
    // Only the box is compared here, so whatever changes the text or the style must reset
    // arrangedIn.
    if (const Rect box = GetNode().LocalRect(); arrangedIn != box) {
        layout.Arrange(text, style, box);
        arrangedIn = box;
    }
    return layout;
}

// A template's label has yet to translate its term.
void Text::Foresee() const
{
    DrawAhead::Text(text.empty() && translation ? translation() : text);
}

void Text::ForeseeIn(std::string_view language)
{
    if (!DrawAhead::IsListening())
        return;
    // Has to outlive the loop, since the labels' sources are called in there.
    const Localization::Preview preview(language);
    for (const Canvas* canvas : Running<Canvas>::All())
        if (!canvas->GetNode().Parent() || !canvas->GetNode().Parent()->FindInParents<Canvas>())
            for (const Text* label : canvas->GetNode().AllInChildren<Text>())
                if (label->translation)
                    DrawAhead::Text(label->translation());
}

void Text::Draw(Painter& painter, Color tint) const
{
    if (!text.empty())
        Arranged().Draw(painter, GetNode().WorldPose(), MakeBrush(tint), look);
}

void Text::ReadFields(Fields& fields)
{
    Graphic::ReadFields(fields);
    look.ReadFields(fields);
    fields.Read("text", text);
    // Keeps the term and not its translation, so each call looks it up in the language of that
    // moment.
    if (std::string term; fields.ReadName("term", "term", term))
        translation = [term] { return Localization::Translate(term); };

    fields.Read("size", style.size);
    fields.Read("minSize", style.minSize);
    fields.Read("shrink", style.shrink);
    fields.Read("align", style.align);
    fields.Read("verticalAlign", style.verticalAlign);
    fields.Read("wrap", style.wrap);
    fields.Read("lineSpacing", style.lineSpacing);
    fields.Read("fitWidth", widthLimit);
    if (bool plain = false; fields.Read("plain", plain))
        style.rich = !plain;
}

void Text::OnCreate()
{
    // Translates for the first time and subscribes to changes of language.
    if (translation)
        Follow(translation);
    // A text read from a field has not been through Show, so its width is fitted here.
    FitWidth();
}

}
