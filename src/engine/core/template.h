#pragma once

#include <functional>

#include "engine/core/node.h"

namespace engine {

// Builds one new child of `parent`, with its subtree, and gives back its main component (or the node).
template <class T>
using Template = std::function<T&(Node& parent)>;

// Creates and enables what was added to active nodes, which otherwise happens later in the frame.
void CreatePendingComponents(const Node& anyNode);

// Runs a template; its components are created by the time this returns.
template <class T>
T& Instantiate(const Template<T>& build, Node& parent) {
    T& made = build(parent);
    CreatePendingComponents(parent);
    return made;
}

inline Node& NodeOf(Node& node) {
    return node;
}

inline Node& NodeOf(const Component& component) {
    return component.GetNode();
}

}  // namespace engine
