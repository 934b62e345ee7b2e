/*
 * Turns YAML text into engine data in which each value knows its file and line. ParseYaml lets
 * yaml-cpp build the tree, and Converter walks down it, with AddEntry checking the keys on the
 * way. Converter also looks into the source, which must be the very text that was parsed, or the
 * positions would not fit.
 */
#include "content/Yaml.h"

#include <yaml-cpp/yaml.h>

namespace content {
namespace {

using engine::Data;

struct Converter {
    std::string_view source;
    std::shared_ptr<const std::string> file;

    Data Convert(const YAML::Node& node, const YAML::Mark& place) const
    {
        Data data{.file = file, .line = std::max(place.line, 0) + 1};
        if (node.IsScalar()) {
            data.kind = Data::Kind::Text;
            data.text = node.Scalar();
        } else if (node.IsSequence()) {
            data.kind = Data::Kind::List;
            for (const auto& item : node)
                data.items.push_back(Convert(item, item.Mark()));
        } else if (node.IsMap()) {
            data.kind = Data::Kind::Map;
            for (const auto& entry : node)
                AddEntry(data, entry.first, entry.second);
        } else if (IsRemoval(node)) {
            data.text = Removal;
        }
        return data;
    }

    void AddEntry(Data& map, const YAML::Node& key, const YAML::Node& value) const
    {
        // The value takes the place of its key, so a map that only starts on the next line is
        // still reported where its key stands.
        Data item = Convert(value, key.Mark());
        item.key = key.Scalar();
        // A key that is itself a list or a map has an empty scalar and is refused here too.
        if (item.key.empty())
            item.Refuse("a key must be a plain text");
        if (const Data* earlier = map.Find(item.key))
            item.Refuse(fmt::format("already defined on line {}", earlier->line));
        map.items.push_back(std::move(item));
    }

    // The parser reads both as null, so only the source tells them apart.
    bool IsRemoval(const YAML::Node& node) const
    {
        // A node without a place has the position -1, which turns into a huge number here and
        // fails the comparison with the size.
        const auto position = static_cast<std::size_t>(node.Mark().pos);
        return position < source.size() && source.substr(position).starts_with(Removal);
    }
};

}

Data ParseYaml(const std::string& text, const std::string& file)
{
    try {
        const YAML::Node root = YAML::Load(text);
        return Converter{text, std::make_shared<const std::string>(file)}.Convert(root, root.Mark());
    } catch (const YAML::Exception& fault) {
        throw engine::ContentError("{}:{}: {}", file, fault.mark.line + 1, fault.msg);
    }
}

}
