#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"
#include "engine/data/Data.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <optional>

namespace engine {

// Reads one map of content into members, by their types:
//
//   numbers, bool, std::string, Vec2, Vec3, Color      as written
//   an enumeration                                     by the name of an enumerator
//   Ref<Node>, Ref<AnyComponent>                       by a path from the node being read
//   Ref<AnyAsset>                                      by the asset's name
//   Callback<>, Signal<>                               by the name of a handler
//   std::vector<T>, std::optional<T>                   a list; a value that may be absent
//   a struct with ReadFields(Fields&)                  a nested map
//   a type with static FromData(const Data&, Fields&)  however it likes
//
// The other components of the template exist by then, but may not have read their own fields yet.
class Fields {
public:
    // Without a node there are no paths and no handlers, as in a rig or a table.
    Fields(const Data& fieldMap, AssetSource& assetSource, Node* owner = nullptr);

    // Leaves the member as it is when the field is absent, and says which it was.
    template <class T>
    bool Read(std::string_view name, T& member)
    {
        const Data* value = Take(name);
        if (value)
            Decode(*value, member);
        return value != nullptr;
    }

    template <class T>
    void Need(std::string_view name, T& member)
    {
        if (!Read(name, member))
            map.Refuse(fmt::format("the field \"{}\" is missing", name));
    }

    // For a text that names something of a kind, such as a "sound" or a "term", which then must exist.
    bool ReadName(std::string_view kind, std::string_view name, std::string& member);

    // The field as it was written, for those who decode it themselves.
    const Data* Take(std::string_view name);

    template <class T>
    void Decode(const Data& value, T& member);

    // Refuses any field that nobody has asked for.
    void RefuseUnread() const;

    const Data& Source() const { return map; }
    AssetSource& Assets() const { return assets; }

private:
    Node& ResolveNode(const Data& path) const;
    Asset& ResolveAsset(std::string_view kind, const Data& name) const;
    Callback<> ResolveHandler(const Data& binding) const;

    static void DecodeOther(const Data& value, bool& member) { member = value.AsBool(); }
    static void DecodeOther(const Data& value, int& member) { member = value.AsInt(); }
    static void DecodeOther(const Data& value, float& member) { member = value.AsFloat(); }
    static void DecodeOther(const Data& value, std::string& member) { member = value.AsText(); }
    static void DecodeOther(const Data& value, Vec2& member) { member = value.AsVec2(); }
    static void DecodeOther(const Data& value, Vec3& member) { member = value.AsVec3(); }
    static void DecodeOther(const Data& value, Color& member) { member = value.AsColor(); }
    void DecodeOther(const Data& value, Callback<>& member) const;
    void DecodeOther(const Data& value, Signal<>& member) const;

    template <class T>
    void DecodeOther(const Data& value, std::optional<T>& member)
    {
        Decode(value, member.emplace());
    }

    template <class T>
    void DecodeOther(const Data& value, std::vector<T>& member)
    {
        member.clear();
        for (const Data& item : value.AsList())
            Decode(item, member.emplace_back());
    }

    template <class T>
    void DecodeOther(const Data& value, Ref<T>& member)
    {
        if constexpr (std::derived_from<T, Asset>)
            member = static_cast<T*>(&ResolveAsset(T::Kind, value));
        else if constexpr (std::same_as<T, Node>)
            member = &ResolveNode(value);
        else if (member = ResolveNode(value).Find<T>(); !member)
            value.Refuse(fmt::format("\"{}\" has no {}", value.text, TypeName<T>()));
    }

    const Data& map;
    AssetSource& assets;
    Node* node;
    std::vector<bool> taken;
};

template <class T>
void Fields::Decode(const Data& value, T& member)
{
    if constexpr (std::is_enum_v<T>) {
        const std::optional<T> enumerator = EnumeratorNamed<T>(value.AsText());
        if (!enumerator)
            value.Refuse(fmt::format("\"{}\" is no {}", value.text, TypeName<T>()));
        member = *enumerator;
    } else if constexpr (requires { T::FromData(value, *this); }) {
        member = T::FromData(value, *this);
    } else if constexpr (requires { member.ReadFields(*this); }) {
        Fields nested(value, assets, node);
        member.ReadFields(nested);
        nested.RefuseUnread();
    } else {
        DecodeOther(value, member);
    }
}

// Asks a component for one of its handlers by name: `handlers.Add("Close", &PanelBase::Close)`.
class Handlers {
public:
    static Callback<> Find(Component& component, std::string_view name);

    template <class T>
    void Add(std::string_view name, void (T::*method)())
    {
        if (name == wanted)
            found = Callback<>(&static_cast<T&>(component), method);
    }

private:
    Handlers(Component& asked, std::string_view name) : component(asked), wanted(name) {}

    Component& component;
    std::string_view wanted;
    Callback<> found;
};

}
