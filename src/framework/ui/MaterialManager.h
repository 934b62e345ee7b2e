/*
 * Holds the interface's shared grey material, whose reference is empty until first use.
 */
#pragma once

#include "framework/util/SingleTon.h"

namespace engine {
class Material;
}

namespace framework {

class MaterialManager : public SingleTon<MaterialManager> {
public:
    Ref<Material> GetUIGrayMaterial();
    void InitMaterials();

private:
    Ref<Material> grayMaterial;
};

}
