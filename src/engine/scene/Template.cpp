#include "engine/scene/Template.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

// Builds the copy outside the tree, where no callback runs and no path can lead out of it.
class TemplateBuilder {
public:
    explicit TemplateBuilder(AssetSource& assetSource) : assets(assetSource) {}

    Node& Build(const Data& tree, std::string name)
    {
        Node& root = Scene::Current().MakeNode();
        root.name = std::move(name);
        try {
            Shape(root, tree);
            for (const auto& [component, data] : components)
                ReadFields(*component, *data);
        } catch (...) {
            root.Destroy();
            throw;
        }
        return root;
    }

    void Validate() const
    {
        for (const auto& [component, data] : components) {
            try {
                component->Validate();
            } catch (const ContentError&) {
                throw;
            } catch (const Error& fault) {
                data->Refuse(fault.what());
            }
        }
    }

private:
    static Rect ReadAnchors(const Data& value)
    {
        if (const auto& numbers = value.AsList(); numbers.size() == 4)
            return {{numbers[0].AsFloat(), numbers[1].AsFloat()}, {numbers[2].AsFloat(), numbers[3].AsFloat()}};
        return {value.AsVec2(), value.AsVec2()};
    }

    static void SetProperty(Node& node, const Data& value)
    {
        const std::string_view key = value.key;
        if (key == "at")
            node.offset = value.AsVec3();
        else if (key == "size")
            node.extraSize = value.AsVec2();
        else if (key == "anchor")
            node.anchors = ReadAnchors(value);
        else if (key == "pivot")
            node.pivot = value.AsVec2();
        else if (key == "scale")
            node.scale = value.AsVec2();
        else if (key == "angle")
            node.angles.z = value.AsFloat();
        else if (key == "active")
            node.active = value.AsBool();
        else if (key == "tag")
            node.tag = value.AsText();
        else if (key == "layer")
            node.layer = value.AsText();
        else if (key != "children")
            value.Refuse("a node has no such property");
    }

    void AddComponent(Node& node, const Data& data)
    {
        std::unique_ptr<Component> component = ComponentRegistry::Make(data.key);
        if (!component)
            data.Refuse("there is no such component");
        components.emplace_back(&node.Adopt(std::move(component)), &data);
    }

    void Shape(Node& node, const Data& data)
    {
        for (const Data& entry : data.AsMap()) {
            if (entry.key[0] >= 'A' && entry.key[0] <= 'Z')
                AddComponent(node, entry);
            else
                SetProperty(node, entry);
        }
        node.RefreshRect();

        if (const Data* children = data.Find("children"))
            for (const Data& child : children->AsMap())
                Shape(Node::Create(child.key, &node), child);
    }

    void ReadFields(Component& component, const Data& data) const
    {
        Fields fields(data, assets, &component.GetNode());
        if (bool enabled = true; fields.Read("enabled", enabled))
            component.SetEnabled(enabled);
        component.ReadFields(fields);
        fields.RefuseUnread();
    }

    AssetSource& assets;
    std::vector<std::pair<Component*, const Data*>> components;
};

std::string Template::ShortName() const
{
    // A template that is named by its whole address has a suffix too.
    const std::size_t start = name.rfind('/') + 1;
    return name.substr(start, name.find('.', start) - start);
}

Node& Template::Instantiate(Node* parent) const
{
    Node& copy = TemplateBuilder(assets).Build(tree, ShortName() + "(Copy)");
    copy.SetParent(parent);
    return copy;
}

Node& Template::InstantiateInactive(Node* parent) const
{
    Node& copy = TemplateBuilder(assets).Build(tree, ShortName() + "(Copy)");
    copy.SetActive(false);
    copy.SetParent(parent);
    return copy;
}

Node& Template::Dormant() const
{
    Node& copy = TemplateBuilder(assets).Build(tree, ShortName());
    copy.Destroy();
    return copy;
}

Node& Template::Check() const
{
    TemplateBuilder builder(assets);
    Node& copy = builder.Build(tree, ShortName());
    copy.Destroy();
    builder.Validate();
    return copy;
}

}
