/*
 * Sorts the error in flight by how grave it is: a fatal one fails the engine, and others are
 * logged.
 */
#include "engine/core/Error.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

void ThrowEmptyRef(std::string_view typeName)
{
    throw Error("A reference to {} is empty, or its object is gone.", typeName);
}

void ReportCurrentError() noexcept
{
    try {
        // Rethrows to learn the type, so an exception must be in flight, or the program
        // terminates.
        throw;
    } catch (const FatalError& error) {
        Engine::Current().Fail(error.what());
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what());
    } catch (...) {
        Log::Write(LogLevel::Error, "An error of an unknown kind.");
    }
}

}
