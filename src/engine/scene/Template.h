#pragma once

#include "engine/assets/Asset.h"
#include "engine/data/Data.h"

namespace engine {

class Node;

// A tree of nodes and components, written as content, from which any number of copies can be made.
class Template final : public Asset {
public:
    static constexpr std::string_view Kind = "template";

    // The source must outlast the template: every copy takes its sprites and rigs from it.
    Template(Data nodeTree, AssetSource& assetSource) : tree(std::move(nodeTree)), assets(assetSource) {}

    // "Toast" for "Items/Toast".
    std::string ShortName() const;

    // Creation and enable callbacks have run when this returns.
    Node& Instantiate(Node* parent = nullptr) const;

    // For a caller who places the copy first. Its callbacks wait for SetActive(true).
    Node& InstantiateInactive(Node* parent = nullptr) const;

    // A copy outside the tree that never wakes, to be looked at. It is gone at the end of the frame.
    Node& Dormant() const;

    // Builds a copy that never wakes, lets its components validate themselves, and throws at the first fault.
    // The copy is gone at the end of the frame.
    Node& Check() const;

private:
    Data tree;
    AssetSource& assets;
};

}
