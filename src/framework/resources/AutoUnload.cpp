/*
 * Gives the resource back through ResourceManager, emptying the field as it does so.
 */
#include "framework/resources/AutoUnload.h"

#include "framework/resources/ResourceManager.h"

namespace framework::inline ResourceFramework {

void AutoUnload::OnDestroy()
{
    if (resource)
        ResourceManager::Instance().Unload(std::exchange(resource, nullptr));
}

}
