/*
 * Opens the game's window and has it call Launch, with the flavour fixed when the program is
 * built.
 */
#include "app/App.h"
#include "engine/host/WindowHost.h"

int main()
{
    // Being constexpr, it can be used in the lambda below without a capture.
    constexpr app::Flavour Flavour = SHUTTERGUARD_DEBUG_RUN_MODE ? app::Flavour::Debug : app::Flavour::Release;

    return engine::RunInWindow({.title = "Shutterguard",
                                .programName = "shutterguard",
                                .version = SHUTTERGUARD_VERSION,
                                .icon = "Kit/logo/icon",
                                .takesKeys = Flavour == app::Flavour::Debug,
                                .launch = [] { app::Launch(Flavour); }});
}
