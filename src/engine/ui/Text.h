#pragma once

#include "engine/draw/Material.h"
#include "engine/draw/TextLayout.h"
#include "engine/text/Localization.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A label, set in its node's rectangle. Besides the fields of Graphic:
//
//   text or term            a term follows the language
//   size, minSize           it shrinks to fit the rectangle unless `shrink` is off
//   align, verticalAlign    Left, Center, Right; Top, Middle, Bottom
//   wrap, lineSpacing
//   outline, drop           shares of the size; inked by default, and 0 for none. Also `outlineColor`.
//   plain                   <color=#rrggbb> tags are mere text, and the label turns grey with its button
//   fitWidth                the node is as wide as the text, up to this limit: for a label in a row
class Text : public Graphic {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    // Shows the translation, now and after every change of language, until another text is set.
    template <class... Args>
    void SetTerm(std::string_view term, const Args&... args)
    {
        Follow([key = std::string(term), ... arguments = fmt::format("{}", args)] {
            return Localization::Translate(key, arguments...);
        });
    }
    // The same for a text that code makes of terms: `make` is asked anew at every change of language, and by
    // ForeseeIn.
    void SetTranslated(std::function<std::string()> make) { Follow(std::move(make)); }

    bool IsPlain() const { return !style.rich; }
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    void SetFontSize(float size);

    // On one line and at full size.
    float PreferredWidth() const;

    // As it is drawn.
    const TextLayout& Arranged() const;

    void Draw(Painter& painter, Color tint) const override;
    void Foresee() const override;

    // Names to DrawAhead the letters that the labels on the screen would show in that language.
    static void ForeseeIn(std::string_view language);
    void ReadFields(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void Follow(std::function<std::string()> source);
    void Retranslate();
    void Show(std::string_view value);
    void FitWidth();

    std::string text;
    std::function<std::string()> translation;
    bool hearsLanguage = false;
    TextStyle style{.shrink = true};
    TextLook look;
    float widthLimit = 0;

    // Letters are set only when somebody looks, which in a game without a window is seldom.
    mutable TextLayout layout;
    mutable std::optional<Rect> arrangedIn;
};

}
