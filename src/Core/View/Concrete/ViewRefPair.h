#pragma once

#include "Core/Model/ThemeType.h"
#include "Core/View/Interface/ViewName.h"
#include "Platform/Scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// What a view is made of: its looks, "Views/<Feature>/<File>.qml" of the assets, and `Attach`, which puts its
/// behaviour on the loaded node: the component that implements the view's interface.
struct ViewReference
{
    std::string Feature;
    std::string File;
    std::function<void(Platform::Node&)> Attach;
    /// A view in the world rather than on a canvas.
    bool InWorld = false;
};

/// The reference of a view whose behaviour is the component `TView`.
template <class TView> ViewReference ViewOf(std::string feature, std::string file, bool inWorld = false)
{
    return {std::move(feature), std::move(file), [](Platform::Node& node) { node.Add<TView>(); }, inWorld};
}

struct ViewRefPair
{
    ViewName name;
    ViewReference reference;
};

/// The references of one theme's views. The theme only labels the list.
struct ThemeViewRefPair
{
    ThemeType theme = ThemeType::Default;
    std::vector<ViewRefPair> viewRefPairs;
};

} // namespace Quadrel::Core
