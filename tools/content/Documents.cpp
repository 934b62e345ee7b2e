/*
 * Reads a folder of YAML files and works out what each `extends`, so that the documents handed
 * back stand on their own. Parsing runs in parallel. Resolving follows on one thread, because one
 * member may resolve others on its way. The state of a member steers this: Resolving marks those
 * still under way and so reveals a cycle, and Faulty passes the fault on to whatever extends it.
 */
#include "content/Documents.h"

#include "content/Jobs.h"
#include "content/Report.h"
#include "content/Yaml.h"

#include <algorithm>

namespace content {
namespace {

using engine::Data;

bool IsRemoval(const Data& data)
{
    return data.kind == Data::Kind::Nothing && data.text == Removal;
}

// Maps merge key by key, a value that is left out changes nothing, and anything else replaces what was there.
void MergeOver(Data& base, Data overlay)
{
    // A plain empty value leaves the base alone, but a removal mark must get through to replace
    // it. A mark in the base gives way even to an empty value.
    if (overlay.kind == Data::Kind::Nothing && !IsRemoval(overlay) && !IsRemoval(base))
        return;
    if (base.kind != Data::Kind::Map || overlay.kind != Data::Kind::Map) {
        base = std::move(overlay);
        return;
    }

    // The merged map takes the place of the overlay, so faults point to the file that extends.
    // Items that only the base has keep their own place.
    base.key = std::move(overlay.key);
    base.file = std::move(overlay.file);
    base.line = overlay.line;
    // {b: {c: 5}} over {a: 1, b: {c: 2, d: 3}} gives {a: 1, b: {c: 5, d: 3}}.
    for (Data& item : overlay.items) {
        if (const auto known = std::ranges::find(base.items, item.key, &Data::key); known != base.items.end())
            MergeOver(*known, std::move(item));
        else
            base.items.push_back(std::move(item));
    }
}

// Runs only after merging, since a mark dropped earlier could no longer take anything out of the
// base. Marks are erased from maps but stay in lists.
void ApplyRemovals(Data& data)
{
    if (data.kind == Data::Kind::Map)
        std::erase_if(data.items, IsRemoval);
    for (Data& item : data.items)
        ApplyRemovals(item);
}

// The documents of one folder, which may extend one another in any order.
class Family {
public:
    Family(const SourceFolder& folder, Report& faults) : report(faults)
    {
        for (SourceFile& file : folder.Files(".yaml"))
            members.push_back({{std::move(file)}});
        InParallel(members.size(), [this](std::size_t index) { Parse(members[index]); });
    }

    std::vector<Document> Resolved() &&
    {
        for (Member& member : members)
            Resolve(member);

        // Nothing is moved out until all members are resolved, because a later one may still copy
        // from an earlier one.
        std::vector<Document> documents;
        for (Member& member : members)
            if (member.state == State::Resolved && !member.file.IsBase())
                documents.push_back(std::move(member));
        return documents;
    }

private:
    enum class State { Faulty, Parsed, Resolving, Resolved };

    struct Member : Document {
        State state = State::Faulty;
    };

    void Parse(Member& member)
    {
        report.Attempt(member.file.label, [&] {
            member.data = ParseYaml(ReadFile(member.file.path), member.file.label);
            member.state = State::Parsed;
        });
    }

    void Resolve(Member& member)
    {
        if (member.state != State::Parsed)
            return;
        member.state = State::Resolving;
        const bool sound = report.Attempt(member.file.label, [&] { Expand(member.data); });
        member.state = sound ? State::Resolved : State::Faulty;
        ApplyRemovals(member.data);
    }

    void Expand(Data& data)
    {
        // Inner maps come first, so an `extends` at any depth is worked out before the outer
        // merge.
        for (Data& item : data.items)
            Expand(item);

        const auto extends = std::ranges::find(data.items, "extends", &Data::key);
        if (extends == data.items.end())
            return;
        // A copy, as other members may extend the same base.
        Data merged = Base(*extends);
        data.items.erase(extends);
        MergeOver(merged, std::move(data));
        data = std::move(merged);
    }

    const Data& Base(const Data& extends)
    {
        Member* base = Named(extends.AsText());
        // The name as written wins: "Panel" means the file "Panel" if there is one, and
        // "Builtin/Panel" otherwise.
        if (base = base ? base : Named("Builtin/" + extends.text); !base)
            extends.Refuse(fmt::format("there is no \"{}\"", extends.text));
        // Must be asked before Resolve, which returns at once for a member under way and would
        // leave its half-expanded data to be merged.
        if (base->state == State::Resolving)
            extends.Refuse(fmt::format("\"{}\" leads back here in a cycle", extends.text));

        Resolve(*base);
        if (base->state == State::Faulty)
            extends.Refuse(fmt::format("\"{}\" is at fault", extends.text));
        return base->data;
    }

    Member* Named(const std::string& name)
    {
        const auto found =
            std::ranges::find_if(members, [&](const Member& member) { return member.file.name == name; });
        return found != members.end() ? &*found : nullptr;
    }

    Report& report;
    std::vector<Member> members;
};

}

std::vector<Document> ReadDocuments(const SourceFolder& folder, Report& report)
{
    return Family(folder, report).Resolved();
}

}
