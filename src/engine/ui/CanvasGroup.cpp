/*
 * Reads a branch's opacity, which Canvas multiplies down the tree, and its tap setting.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace engine {

void CanvasGroup::ReadFields(Fields& fields)
{
    fields.Read("alpha", alpha);
    fields.Read("blocksTaps", blocksTaps);
}

}
