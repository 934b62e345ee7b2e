#include "content/Yaml.h"

#include <yaml-cpp/yaml.h>

namespace content {
namespace {

using engine::Data;

Data Convert(const YAML::Node& node, int line, const std::shared_ptr<const std::string>& file)
{
    Data data{.file = file, .line = line};
    if (node.IsScalar()) {
        data.kind = Data::Kind::Text;
        data.text = node.Scalar();
    } else if (node.IsSequence()) {
        data.kind = Data::Kind::List;
        for (const auto& item : node)
            data.items.push_back(Convert(item, item.Mark().line + 1, file));
    } else if (node.IsMap()) {
        data.kind = Data::Kind::Map;
        for (const auto& entry : node) {
            Data item = Convert(entry.second, entry.first.Mark().line + 1, file);
            item.key = entry.first.Scalar();
            if (item.key.empty())
                item.Refuse("a key must be a plain text");
            if (const Data* earlier = data.Find(item.key))
                item.Refuse(fmt::format("already defined on line {}", earlier->line));
            data.items.push_back(std::move(item));
        }
    }
    return data;
}

}

Data ParseYaml(const std::string& text, const std::string& file)
{
    try {
        const YAML::Node root = YAML::Load(text);
        return Convert(root, std::max(root.Mark().line, 0) + 1, std::make_shared<const std::string>(file));
    } catch (const YAML::Exception& fault) {
        throw engine::ContentError("{}:{}: {}", file, fault.mark.line + 1, fault.msg);
    }
}

}
