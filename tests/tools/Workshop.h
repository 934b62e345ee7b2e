#pragma once

#include "content/Compiler.h"
#include "engine/Engine.h"

#include <map>

namespace support {

using ContentFiles = std::map<std::string, std::string>;

// An SVG sheet whose body starts on line 2.
inline std::string SheetOf(const std::string& body)
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude" )"
           R"(viewBox="0 0 200 100" width="200" height="100">)"
           "\n" +
           body + "</svg>";
}

// A little content of a test's own, compiled in a folder whose name a shell would choke on.
class Workshop {
public:
    std::vector<std::string> Compile(const ContentFiles& files) const
    {
        for (const auto& [name, text] : files)
            content::WriteFile(source / name, text);
        return content::Compile({source, output, cache});
    }

    engine::EngineOptions Options() const { return {.contentDirectory = output}; }

    content::TemporaryFolder folder;
    content::Path source = folder / "Ann's #1 game/content";
    content::Path output = folder / "Ann's #1 game/compiled";
    content::Path cache = folder / "Ann's #1 game/cache";
};

}
