#include "engine/draw/DrawAhead.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Static.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

#include <utf8.h>

namespace engine {
namespace {

// Below this, a pose has collapsed.
constexpr float Collapsed = 1e-3f;

struct Forecast {
    Atlas* atlas = nullptr;
    std::vector<Atlas::Wish> pictures;
    std::u32string letters;
    int notReady = 0;
};

Forecast& TheForecast()
{
    return Static<Forecast>();
}

// All that a tree can show, or what it shows now: its active parts, less the rows of a list that lie out of view.
enum class Parts { All, Shown };

void Walk(const Node& node, Parts parts = Parts::All, const ScrollView* view = nullptr)
{
    for (const auto& component : node.Components()) {
        if (const auto* drawable = dynamic_cast<const Drawable*>(component.get()))
            drawable->Foresee();
        else if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()))
            graphic->Foresee();
    }
    // Only the children of a view's own children are rows.
    const ScrollView* ownView = node.Find<ScrollView>();
    for (const Node* child : node.Children())
        if (parts == Parts::All || (child->IsActive() && !(view && !view->Shows(*child))))
            Walk(*child, parts, ownView);
}

}

void DrawAhead::Template(const engine::Template& from)
{
    if (IsListening())
        Walk(from.Dormant());
}

void DrawAhead::Tree(const Node& root)
{
    if (IsListening())
        Walk(root);
}

void DrawAhead::Picture(const Sprite& sprite, float magnification)
{
    if (Forecast& forecast = TheForecast(); forecast.atlas && magnification > 0)
        forecast.pictures.push_back({&sprite, magnification});
}

void DrawAhead::Text(std::string_view utf8)
{
    if (Forecast& forecast = TheForecast(); forecast.atlas)
        forecast.letters += utf8::utf8to32(utf8::replace_invalid(utf8));
}

float DrawAhead::LargestScale(const Pose& pose)
{
    const float largest = std::max(Length(pose.right), Length(pose.up));
    return largest < Collapsed ? 1 : largest;
}

bool DrawAhead::IsReady(const Node& root)
{
    Forecast& forecast = TheForecast();
    if (!forecast.atlas)
        return true;

    // What the tree names is kept apart from what was foreseen before. What it shows later, such as a button that
    // comes after a while, was foreseen with it.
    std::vector<Atlas::Wish> earlier = std::exchange(forecast.pictures, {});
    std::u32string earlierLetters = std::exchange(forecast.letters, {});
    Walk(root, Parts::Shown);
    std::vector<Atlas::Wish> pictures = std::exchange(forecast.pictures, std::move(earlier));
    std::u32string letters = std::exchange(forecast.letters, std::move(earlierLetters));
    std::erase_if(letters, [](char32_t letter) { return letter <= ' '; });

    const bool ready = forecast.atlas->AreReady(pictures, letters);
    forecast.notReady += ready ? 0 : 1;
    return ready;
}

bool DrawAhead::IsListening()
{
    return TheForecast().atlas != nullptr;
}

void DrawAhead::Listen(Atlas* atlas)
{
    TheForecast().atlas = atlas;
}

void DrawAhead::HandTo(Atlas& atlas)
{
    Forecast& forecast = TheForecast();
    for (const Atlas::Wish& wish : forecast.pictures)
        if (wish.sprite)
            atlas.Prepare(*wish.sprite, wish.magnification);
    for (const char32_t letter : forecast.letters)
        if (letter > ' ')
            atlas.Prepare(letter);
    forecast.pictures.clear();
    forecast.letters.clear();
}

int DrawAhead::TakeNotReady()
{
    return std::exchange(TheForecast().notReady, 0);
}

}
