/*
 * Fetches the grey interface material at the first request and hands out the kept reference from
 * then on.
 */
#include "framework/ui/MaterialManager.h"

#include "engine/assets/Assets.h"
#include "engine/draw/Material.h"

namespace framework {

Ref<Material> MaterialManager::GetUIGrayMaterial()
{
    if (!grayMaterial)
        InitMaterials();
    return grayMaterial;
}

void MaterialManager::InitMaterials()
{
    grayMaterial = &Assets::Need<Material>("Materials/UIGray");
}

}
