/*
 * Checks the arguments and folders, then starts the compiler with the app's component registration
 * and content check. The exit code is 0 without faults, 1 if the compiler returned some, and 2 if
 * an exception ended the run.
 */
#include "app/App.h"
#include "app/ContentCheck.h"
#include "content/Compiler.h"
#include "engine/assets/Assets.h"

#include <fmt/core.h>

namespace {

// The output folder is emptied of all that the compiler did not write, so it had better be the compiler's own.
bool IsOurs(const content::Path& output)
{
    namespace fs = std::filesystem;
    // The test for existence must come first, because is_empty fails on a path that is not there.
    return !fs::exists(output) || fs::is_empty(output) || fs::exists(output / engine::Assets::BuiltInFile) ||
           fs::exists(output / "StreamingAssets");
}

int Run(const content::CompilerOptions& options)
{
    if (!std::filesystem::is_directory(options.source))
        throw std::runtime_error(options.source.string() + " is no folder");
    // This has to stand before Compile, when nothing has been removed yet.
    if (!IsOurs(options.output))
        throw std::runtime_error(options.output.string() + " holds something other than compiled content");

    const std::vector<std::string> faults = content::Compile(options);
    for (const std::string& fault : faults)
        fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? 0 : 1;
}

}

int main(int count, char** arguments)
{
    try {
        // The count includes the program's own name, so three folders make four.
        if (count != 4)
            throw std::runtime_error("expected three folders: SOURCE OUTPUT CACHE");
        return Run({std::filesystem::absolute(arguments[1]).lexically_normal(), arguments[2], arguments[3],
                    app::RegisterComponents, app::CheckContent});
    } catch (const std::exception& fault) {
        fmt::print(stderr, "content-compiler: {}\n", fault.what());
        return 2;
    }
}
