/*
 * Hands the component's turns in the frame on to the resource manager, and reads the choice
 * between loose files and bundles.
 */
#include "framework/resources/ResourceLoaderConfig.h"

#include "engine/scene/Fields.h"
#include "framework/resources/ResourceManager.h"

namespace framework {

void ResourceLoaderConfig::ReadFields(Fields& fields)
{
    fields.Read("IsEditorLoadAsset", IsEditorLoadAsset);
}

void ResourceLoaderConfig::Update()
{
    ResourceManager::Instance().Update();
}

void ResourceLoaderConfig::LateUpdate()
{
    ResourceManager::Instance().LateUpdate();
}

}
