#pragma once

#include "engine/scene/Node.h"
#include "framework/pool/PoolManager.h"
#include "screens/Prelude.h"

// Pooled rows and cells, under a parent whose layout places them.
namespace screens::Rows {

template <class Row>
Row& Add(Template& prefab, Node& parent)
{
    Node& row = *PoolManager::Spawn(prefab);
    row.SetParent(&parent);
    row.SetScale(1);
    return row.Get<Row>();
}

inline void RecycleAll(const Node& parent)
{
    for (Node* row : std::vector(parent.Children().begin(), parent.Children().end()))
        PoolManager::Despawn(*row);
}

}
