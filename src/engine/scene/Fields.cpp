/*
 * Looks up the fields of one content map, remembers which were asked for, and resolves texts to
 * nodes, assets and handlers. What cannot be resolved is refused at the piece of data that named
 * it. RefuseUnread belongs after the last read, since it refuses every field not yet taken.
 */
#include "engine/scene/Fields.h"

namespace engine {

Fields::Fields(const Data& fieldMap, AssetSource& assetSource, Node* owner)
    : map(fieldMap), assets(assetSource), node(owner), taken(fieldMap.AsMap().size())
{
}

const Data* Fields::Take(std::string_view name)
{
    const Data* value = map.Find(name);
    if (!value)
        return nullptr;

    // The distance from the first item is the field's index. It is marked even when its value is
    // Nothing, so such a field counts as absent but is not refused as unknown.
    taken[static_cast<std::size_t>(value - map.items.data())] = true;
    return value->kind == Data::Kind::Nothing ? nullptr : value;
}

bool Fields::ReadName(std::string_view kind, std::string_view name, std::string& member)
{
    if (!Read(name, member))
        return false;
    if (!assets.Knows(kind, member))
        map.At(name).Refuse(fmt::format("there is no {} \"{}\"", kind, member));
    return true;
}

void Fields::RefuseUnread() const
{
    for (std::size_t index = 0; index < taken.size(); ++index)
        if (!taken[index])
            map.items[index].Refuse(map.key.empty() ? "no such field" : fmt::format("{} has no such field", map.key));
}

Node& Fields::ResolveNode(const Data& path) const
{
    if (Node* found = node ? node->Find(path.AsText()) : nullptr)
        return *found;
    path.Refuse(fmt::format("there is no node \"{}\"", path.text));
}

Asset& Fields::ResolveAsset(std::string_view kind, const Data& name) const
{
    if (Asset* found = assets.Find(kind, name.AsText()))
        return *found;
    name.Refuse(fmt::format("there is no {} \"{}\"", kind, name.text));
}

Callback<> Fields::ResolveHandler(const Data& binding) const
{
    const std::string_view text = binding.AsText();
    // The last dot parts path from name: "../Panel.Close" gives "../Panel" and "Close". Without a
    // dot, npos + 1 wraps to 0 and the whole text is the name.
    const std::size_t dot = text.rfind('.');
    const std::string_view name = text.substr(dot + 1);

    Node* first = node && dot != std::string_view::npos ? node->Find(text.substr(0, dot)) : node;
    // The nearest node with such a handler wins, from the starting node up to the top of the tree.
    for (Node* candidate = first; candidate; candidate = candidate->Find(".."))
        for (const auto& component : candidate->Components())
            if (Callback<> handler = Handlers::Find(*component, name))
                return handler;
    binding.Refuse(fmt::format("there is no handler \"{}\"", text));
}

void Fields::DecodeOther(const Data& value, Callback<>& member) const
{
    member = ResolveHandler(value);
}

void Fields::DecodeOther(const Data& value, Signal<>& member) const
{
    // Adds to the handlers the signal already has, and replaces none.
    member.Add(ResolveHandler(value));
}

Callback<> Handlers::Find(Component& component, std::string_view name)
{
    // ListHandlers offers its handlers to Add, which keeps the one whose name matches. Without a
    // match the callback stays empty, which ResolveHandler takes as a sign to search on.
    Handlers handlers(component, name);
    component.ListHandlers(handlers);
    return handlers.found;
}

}
