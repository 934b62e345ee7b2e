/*
 * Turns JSON text into a Json tree from the events of nlohmann's SAX parser, without building that
 * library's own values. Each opened array or object waits on a stack; when it ends, it is popped
 * and stored in the one below it, or becomes the root. A handler that returns false ends the
 * parse, and Json::Parse then hands out the reason.
 */
#include "engine/data/Json.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace engine {
namespace {

// Grows the tree from the parser's events, which is what lets it stop at a depth before the stack is at risk.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(number_integer_t number) override { return Add(number); }
    bool number_float(number_float_t number, const string_t&) override { return Add(number); }
    bool string(string_t& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    // Close pops before Add runs, so the finished object lands in its parent and not in itself.
    bool end_object() override { return Add(Close().members); }
    bool end_array() override { return Add(Close().items); }

    bool number_unsigned(number_unsigned_t number) override
    {
        // Integers without a minus sign arrive here. 9223372036854775808 is one past the int64
        // range and so becomes a double.
        return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }

    bool key(string_t& name) override
    {
        // The next Add fills this null. Until then it also tells Add that the container is an
        // object, since an array never has members.
        open.back().members.push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        problem = "invalid JSON at byte " + std::to_string(position);
        return false;
    }

    Json root;
    std::string problem;

private:
    struct Container {
        Json::Array items;
        Json::Members members;
    };

    // Inlined, it makes g++ 12 warn of reading the alternatives that the value does not hold.
    [[gnu::noinline]] bool Add(Json value)
    {
        if (open.empty())
            root = std::move(value);
        else if (open.back().members.empty())
            open.back().items.push_back(std::move(value));
        else
            open.back().members.back().value = std::move(value);
        return true;
    }

    bool Open()
    {
        open.emplace_back();
        // The 65th open container sets the problem, and the false below stops the parser there.
        if (open.size() > Json::MaxDepth)
            problem = "JSON nested too deeply";
        return problem.empty();
    }

    Container Close()
    {
        Container closed = std::move(open.back());
        open.pop_back();
        return closed;
    }

    std::vector<Container> open;
};

}

std::optional<Json> Json::Parse(std::string_view text, std::string* problem)
{
    TreeBuilder builder;
    if (nlohmann::json::sax_parse(text, &builder))
        return std::move(builder.root);
    if (problem)
        *problem = std::move(builder.problem);
    return std::nullopt;
}

}
