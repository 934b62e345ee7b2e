/*
 * Reads an SVG file, with its includes resolved, into sprite descriptions and one self-contained
 * text. Parse yields the XML tree or throws with the file and line of the first error. Sheet::Read
 * then checks ids and references over the whole tree, takes the size, and reads each group with an
 * id directly under the root as a sprite. Attributes travel as Data that carries the label and
 * line of its element, so that any later check can refuse them at their place. The tree is freed
 * when Read returns; nothing in the Sheet points into it.
 */
#include "content/Sheet.h"

#include "engine/core/Strings.h"

#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/uri.h>
#include <libxml/xinclude.h>

#include <algorithm>
#include <mutex>
#include <set>

namespace content {
namespace {

using engine::Data;
using engine::Vec2;

using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// No network access, no marker nodes or xml:base attributes left behind by XInclude, and line
// numbers that go past 65535.
constexpr int ParseOptions = XML_PARSE_NONET | XML_PARSE_NOXINCNODE | XML_PARSE_NOBASEFIX | XML_PARSE_BIG_LINES;

const xmlChar* Xml(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

// Takes over a text that the library has allocated.
std::string Adopt(xmlChar* text)
{
    // A null pointer, as for a missing value, becomes an empty string.
    std::string copy = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return copy;
}

// Hears the first of the parser's errors on this thread.
class ParserWatch {
public:
    // The library keeps this pointer until the destructor clears it, so the object must not be
    // copied and must outlive the parsing.
    ParserWatch() { xmlSetStructuredErrorFunc(this, Hear); }
    ~ParserWatch() { xmlSetStructuredErrorFunc(nullptr, nullptr); }
    ParserWatch(const ParserWatch&) = delete;
    ParserWatch& operator=(const ParserWatch&) = delete;

    std::string file;
    int line = 1;
    std::string message;

private:
    // Warnings are passed over, and so are later errors, which often just follow from the first.
    // The message is cut at its line break to fit on one line.
    static void Hear(void* self, xmlError* error)
    {
        auto& watch = *static_cast<ParserWatch*>(self);
        if (error->level < XML_ERR_ERROR || !watch.message.empty())
            return;
        watch.file =
            error->file ? Adopt(reinterpret_cast<xmlChar*>(xmlURIUnescapeString(error->file, 0, nullptr))) : "";
        // Until an error is heard the line stays 1, which then serves for faults without a place.
        watch.line = error->line;
        watch.message = engine::Split(error->message, '\n').front();
    }
};

// The system's catalogues are of no use here, and threads that race to open them deadlock.
void StartLibrary()
{
    xmlInitParser();
    xmlCatalogSetDefaults(XML_CATA_ALLOW_NONE);
}

XmlDocument Parse(const SourceFile& file)
{
    static std::once_flag started;
    // Sheets may be read on several threads, and the setup has to be complete before any of them
    // parses.
    std::call_once(started, StartLibrary);

    const std::string text = ReadFile(file.path);
    // The library takes the name as a URL, so characters such as spaces are escaped, but slashes
    // are kept. Hear undoes this to get a path again.
    const std::string url = Adopt(xmlURIEscapeStr(Xml(file.path.c_str()), Xml("/")));
    ParserWatch watch;
    XmlDocument document(xmlReadMemory(text.data(), static_cast<int>(text.size()), url.c_str(), nullptr, ParseOptions),
                         xmlFreeDoc);
    // The watch is asked too, because the parser can return a tree and still have reported an
    // error.
    if (document && xmlXIncludeProcessFlags(document.get(), ParseOptions) >= 0 && watch.message.empty())
        return document;

    // The fault may lie in an included file.
    const Path culprit = watch.file.empty() ? file.path : Path(watch.file);
    // Carries the step from the sheet to the culprit over to the label. For a sheet labelled
    // "content/a/x.svg" and a fault in "b/y.svg" beside folder a, it gives "content/a/../b/y.svg".
    const Path label = Path(file.label).parent_path() / culprit.lexically_relative(file.path.parent_path());
    throw engine::ContentError("{}:{}: {}", label.string(), watch.line,
                               watch.message.empty() ? "this is no XML" : watch.message);
}

// An element as a map of its attributes.
Data AttributesOf(xmlNode* element, const std::shared_ptr<const std::string>& file)
{
    Data map{.kind = Data::Kind::Map, .file = file, .line = static_cast<int>(xmlGetLineNo(element))};
    // The name comes without its namespace prefix, so xlink:href is found as "href".
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next)
        map.items.push_back({Data::Kind::Text,
                             reinterpret_cast<const char*>(attribute->name),
                             Adopt(xmlGetProp(element, attribute->name)),
                             {},
                             file,
                             map.line});
    return map;
}

// Takes commas and spaces alike, and skips the empty words between neighbouring separators: "0, 0,
// 64 32" gives four numbers. On return there are exactly `count`, so callers index without
// checking.
std::vector<float> Numbers(const Data& attribute, std::string text, std::size_t count)
{
    std::ranges::replace(text, ',', ' ');
    std::vector<float> numbers;
    for (const std::string& word : engine::Split(text, ' ')) {
        if (const auto number = engine::TryParse<float>(word))
            numbers.push_back(*number);
        else if (!word.empty())
            attribute.Refuse(fmt::format("\"{}\" is not a number", word));
    }
    if (numbers.size() != count)
        attribute.Refuse(fmt::format("expected {} numbers", count));
    return numbers;
}

Vec2 ReadPivot(const Data& transform)
{
    constexpr std::string_view Start = "translate(";
    const std::string& text = transform.text;
    // The first closing bracket must be the last character, which rules out a second transform
    // after it as well as a missing bracket.
    if (!text.starts_with(Start) || text.find(')') != text.size() - 1)
        transform.Refuse("a sprite is placed by translate(x y) alone");
    // For "translate(10 20)" this cuts 16 - 10 - 1 = 5 characters, "10 20".
    const std::vector<float> numbers = Numbers(transform, text.substr(Start.size(), text.size() - Start.size() - 1), 2);
    return {numbers[0], numbers[1]};
}

// Turns x, y, width and height into two corners: "-8 -4 16 8" becomes (-8, -4) to (8, 4).
engine::Rect ReadBox(const Data& attribute)
{
    const std::vector<float> numbers = Numbers(attribute, attribute.text, 4);
    if (numbers[2] < 1 || numbers[3] < 1)
        attribute.Refuse("the box is empty");
    return {{numbers[0], numbers[1]}, {numbers[0] + numbers[2], numbers[1] + numbers[3]}};
}

float ReadDensity(const Data& attribute)
{
    if (attribute.AsFloat() < 0.1f || attribute.AsFloat() > 4)
        attribute.Refuse("must lie between 0.1 and 4");
    return attribute.AsFloat();
}

// Plain SVG attributes are ignored, but an unknown data- name is refused, so a typing error shows.
// A data-tile other than "x" also falls through to that last branch.
void Apply(const Data& attribute, SpriteDrawing& sprite)
{
    const std::string& key = attribute.key;
    if (key == "transform")
        sprite.pivot = ReadPivot(attribute);
    else if (key == "data-box")
        sprite.box = ReadBox(attribute);
    else if (key == "data-slice")
        sprite.slice = Numbers(attribute, attribute.text, 4);
    else if (key == "data-tile" && attribute.text == "x")
        sprite.tiled = true;
    else if (key == "data-portrait")
        sprite.portrait = attribute.text;
    else if (key == "data-suffix")
        sprite.suffix = attribute.text;
    else if (key == "data-density")
        sprite.density = ReadDensity(attribute);
    else if (key.starts_with("data-"))
        attribute.Refuse(fmt::format("\"{}\" means nothing here", attribute.text));
}

SpriteDrawing ReadSprite(const Data& root, const Data& group)
{
    SpriteDrawing sprite{{.key = group.At("id").text, .file = group.file, .line = group.line}};
    // The root's values go first, so that the group's own attributes overwrite them.
    for (const char* inherited : {"data-density", "data-suffix"})
        if (const Data* attribute = root.Find(inherited))
            Apply(*attribute, sprite);
    for (const Data& attribute : group.items)
        Apply(attribute, sprite);

    // Waits until all attributes are applied, as they may stand in any order.
    if (sprite.tiled && !sprite.box)
        sprite.place.Refuse("a tiled sprite needs a data-box");
    return sprite;
}

Vec2 ReadSize(const Data& root)
{
    const Data& viewBox = root.At("viewBox");
    const Vec2 size(root.At("width").AsFloat(), root.At("height").AsFloat());
    // With both equal, one unit of the drawing is one unit of the sheet's size, and no scale or
    // offset has to be carried along.
    if (ReadBox(viewBox) != engine::Rect{{0, 0}, size})
        viewBox.Refuse("must start at 0 0 and equal the width and height");
    return size;
}

// The renderer would quietly draw nothing for a reference that leads nowhere, and the wrong thing for an id that
// stands twice.
class Links {
public:
    void Gather(xmlNode* element, const std::shared_ptr<const std::string>& file)
    {
        for (const Data& attribute : AttributesOf(element, file).items) {
            const std::string& text = attribute.text;
            if (attribute.key == "id" && !ids.insert(text).second)
                attribute.Refuse(fmt::format("\"{}\" stands twice in this sheet", text));
            // The copy keeps the attribute's place for a later refusal, while its text is cut down
            // to the bare id.
            if (attribute.key == "href" && text.starts_with('#'))
                references.emplace_back(attribute).text = text.substr(1);
            // For "url(#glow)" the bracket is at 9, so 9 - 5 = 4 characters remain: "glow".
            if (text.starts_with("url(#"))
                references.emplace_back(attribute).text = text.substr(5, text.find(')') - 5);
        }
        for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child))
            Gather(child, file);
    }

    // Call this only after the whole tree is gathered, since a reference may stand before the id
    // it names.
    void Check() const
    {
        for (const Data& reference : references)
            if (!ids.contains(reference.text))
                reference.Refuse(fmt::format("there is no \"#{}\"", reference.text));
    }

private:
    std::set<std::string> ids;
    std::vector<Data> references;
};

}

Sheet Sheet::Read(const SourceFile& file)
{
    const XmlDocument document = Parse(file);
    const auto label = std::make_shared<const std::string>(file.label);
    xmlNode* top = xmlDocGetRootElement(document.get());
    const Data root = AttributesOf(top, label);

    Links links;
    links.Gather(top, label);
    links.Check();

    Sheet sheet{.size = ReadSize(root)};
    // Groups further down are not sprites of their own, and neither is a top group without an id.
    for (xmlNode* child = xmlFirstElementChild(top); child; child = xmlNextElementSibling(child))
        if (xmlStrEqual(child->name, Xml("g")) && xmlHasProp(child, Xml("id")))
            sheet.sprites.push_back(ReadSprite(root, AttributesOf(child, label)));

    xmlChar* text = nullptr;
    int size = 0;
    // Written from the tree and not copied from the file, so that the included parts are in the
    // text.
    xmlDocDumpMemoryEnc(document.get(), &text, &size, "UTF-8");
    sheet.svg = Adopt(text);
    return sheet;
}

}
