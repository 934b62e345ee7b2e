/*
 * Keeps the holder count, which stays put at its maximum, while dropping below zero throws an
 * Error naming the concrete type and url.
 */
#include "framework/resources/Counted.h"

#include "framework/Prelude.h"

#include <limits>

namespace framework::inline ResourceFramework {

void Counted::AddReference()
{
    if (reference < std::numeric_limits<std::int32_t>::max())
        ++reference;
}

void Counted::ReduceReference()
{
    if (--reference < 0)
        throw Error("{}.ReduceReference() less than 0,url:{}.", TypeName(typeid(*this)), url);
}

}
