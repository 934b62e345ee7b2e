#include "engine/draw/DrawAhead.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Static.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"

#include <utf8.h>

namespace engine {
namespace {

struct Forecast {
    bool listening = false;
    std::vector<std::pair<Ref<const Sprite>, float>> pictures;
    std::u32string letters;
};

Forecast& TheForecast()
{
    return Static<Forecast>();
}

void Walk(const Node& node)
{
    for (const auto& component : node.Components()) {
        if (const auto* drawable = dynamic_cast<const Drawable*>(component.get()))
            drawable->Foresee();
        else if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()))
            graphic->Foresee();
    }
    for (const Node* child : node.Children())
        Walk(*child);
}

}

void DrawAhead::Template(const engine::Template& from)
{
    if (TheForecast().listening)
        Walk(from.Dormant());
}

void DrawAhead::Tree(const Node& root)
{
    if (TheForecast().listening)
        Walk(root);
}

void DrawAhead::Picture(const Sprite& sprite, float magnification)
{
    if (Forecast& forecast = TheForecast(); forecast.listening && magnification > 0)
        forecast.pictures.emplace_back(&sprite, magnification);
}

void DrawAhead::Text(std::string_view utf8)
{
    if (Forecast& forecast = TheForecast(); forecast.listening)
        forecast.letters += utf8::utf8to32(utf8::replace_invalid(utf8));
}

float DrawAhead::LargestScale(const Pose& pose)
{
    return std::max(Length(pose.right), Length(pose.up));
}

void DrawAhead::Listen()
{
    TheForecast().listening = true;
}

void DrawAhead::HandTo(Atlas& atlas)
{
    Forecast& forecast = TheForecast();
    for (const auto& [sprite, magnification] : forecast.pictures)
        if (sprite)
            atlas.Prepare(*sprite, magnification);
    for (const char32_t letter : forecast.letters)
        if (letter > ' ')
            atlas.Prepare(letter);
    forecast.pictures.clear();
    forecast.letters.clear();
}

}
