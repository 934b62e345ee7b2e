/*
 * Applies the keyed channels of one animator state to one node. The constructor reads the curves
 * and, if alpha or colour is keyed, finds the component that takes them. RememberRest must run
 * before the first Show, because position, angle and scale are worked out from the rest. Show and
 * ReturnToRest both end in Write, which skips channels without keys.
 */
#include "engine/animation/NodeTrack.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/WorldText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

NodeTrack::NodeTrack(const Data& channels, Fields& animatorFields)
{
    // The path is a key, not a value, so it is wrapped as a text with the same file and line. That
    // lets it be decoded like any written reference.
    const Data path{.kind = Data::Kind::Text, .text = channels.key, .file = channels.file, .line = channels.line};
    animatorFields.Decode(path, node);

    Fields fields(channels, animatorFields.Assets());
    transform.ReadFields(fields);
    fields.Read("alpha", alpha);
    if (const Data* keyList = fields.Take("color"))
        ReadColor(*keyList, fields);
    // Activity becomes 1 or 0, and the stepped keys hold each value until the next, so nothing in
    // between is sampled.
    if (const Data* keyList = fields.Take("active"))
        active =
            Curve::Read(*keyList, fields, [](const Data& value) { return value.AsBool() ? 1.0f : 0.0f; }).Stepped();
    fields.RefuseUnread();

    if (alpha.IsKeyed() || red.IsKeyed())
        FindSurface(channels);
}

void NodeTrack::ReadColor(const Data& keyList, Fields& fields)
{
    // The one list is read three times, once for each component. The three curves therefore have
    // the same times and eases, and `red` alone can tell whether colour is keyed.
    red = Curve::Read(keyList, fields, [](const Data& value) { return value.AsColor().r; });
    green = Curve::Read(keyList, fields, [](const Data& value) { return value.AsColor().g; });
    blue = Curve::Read(keyList, fields, [](const Data& value) { return value.AsColor().b; });
}

void NodeTrack::FindSurface(const Data& channels)
{
    // A group serves only when alpha is keyed without colour. Once colour is keyed the group is
    // passed over, and alpha goes to the same graphic, sprite or text as the colour.
    if (auto* group = node->Find<CanvasGroup>(); group && !red.IsKeyed())
        surface = group;
    else if (auto* graphic = node->Find<Graphic>())
        surface = graphic;
    else if (auto* sprite = node->Find<SpriteRenderer>())
        surface = sprite;
    else if (auto* text = node->Find<WorldText>())
        surface = text;
    else
        channels.Refuse(fmt::format("\"{}\" has nothing to fade or colour", channels.key));
}

void NodeTrack::RememberRest()
{
    if (node)
        rest = {node->AnchoredPosition(), node->Angle(), node->Scale(), CurrentColor(), node->IsActive()};
}

void NodeTrack::Show(float time) const
{
    // Movement is relative and the rest is absolute: a rest at x 100 with a key of 20 gives 120,
    // and a resting scale of 2 with a key of 1.5 gives 3, while keyed colour, alpha and activity
    // replace the resting ones.
    const Displacement moved = transform.At(time);
    Write({rest.position + moved.shift,
           rest.angle + moved.turn,
           rest.scale * moved.stretch,
           {red.At(time, 1), green.At(time, 1), blue.At(time, 1), std::clamp(alpha.At(time, 1), 0.0f, 1.0f)},
           active.At(time, 1) != 0});
}

void NodeTrack::ReturnToRest() const
{
    Write(rest);
}

void NodeTrack::Write(const Look& look) const
{
    // The surface is a plain pointer to a component of this node, so it must not be touched once
    // the reference is empty.
    if (!node)
        return;

    // An axis without keys is read back as it is now, so whatever else moves the node along it
    // keeps its effect.
    if (const bool x = transform.x.IsKeyed(), y = transform.y.IsKeyed(); x || y) {
        const Vec2 now = node->AnchoredPosition();
        node->SetAnchoredPosition({x ? look.position.x : now.x, y ? look.position.y : now.y});
    }
    if (transform.angle.IsKeyed())
        node->SetAngle(look.angle);
    // Unlike position, scale is written whole: keying only `scaleX` also sets the other axis to
    // its rest.
    if (transform.Scales())
        node->SetScale(look.scale);
    WriteColor(look.color);
    // Activity comes after the rest of the look, so a node that is switched on here already has
    // its pose.
    if (active.IsKeyed())
        node->SetActive(look.active);
}

void NodeTrack::WriteColor(Color value) const
{
    const auto write = [&](auto target) {
        // Colour is written with the target's present alpha, and alpha separately, so keying one
        // leaves the other as it was. An empty surface fits neither test and gets nothing.
        if constexpr (requires { target->SetColor(value); })
            if (red.IsKeyed())
                target->SetColor(value.WithAlpha(target->Alpha()));
        if constexpr (requires { target->SetAlpha(value.a); })
            if (alpha.IsKeyed())
                target->SetAlpha(value.a);
    };
    std::visit(write, surface);
}

Color NodeTrack::CurrentColor() const
{
    const auto read = [](auto target) {
        if constexpr (requires { target->GetColor(); })
            return target->GetColor();
        else if constexpr (requires { target->Alpha(); })
            return Color::White.WithAlpha(target->Alpha());
        else
            return Color::White;
    };
    return std::visit(read, surface);
}

}
