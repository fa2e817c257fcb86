#pragma once

#include "Platform/Scene/Node.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Core {

/// Walks of the scene tree, depth first, a node before its children, inactive ones included. Each node's children
/// are walked from a copy of their list, so that the action may change the tree.
struct SceneObjectUtil
{
    static void RecurseSceneObjects(Platform::Node& node, const std::function<void(Platform::Node&)>& action)
    {
        action(node);
        const std::vector<std::shared_ptr<Platform::Node>> children = node.Children();
        for (const auto& child : children)
            RecurseSceneObjects(*child, action);
    }

    /// Appends the components of type `T` of `node` and of its descendants.
    template <class T> static void GetComponentsInChildren(Platform::Node& node, std::vector<T*>& result)
    {
        RecurseSceneObjects(node, [&result](Platform::Node& visited) {
            for (T* component : visited.GetAll<T>())
                result.push_back(component);
        });
    }
};

} // namespace Corvane::Core
