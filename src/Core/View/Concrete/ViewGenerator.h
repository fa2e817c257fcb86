#pragma once

#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/IViewGenerator.h"
#include "Runtime/Handle.h"

#include <map>
#include <vector>

namespace Platform {
class Node;
}

namespace Quadrel::Core {

class CanvasFactory;

/// Loads views by name: the looks from the packaged QML, the behaviour from the reference's component. A UI view is
/// put on the canvas of its (layer, sorting order), a world view under the game layout parent.
///
/// A load never completes inside its request. When it fails (a name without a reference, QML that does not load, a
/// view without a component of the requested type) the request's task faults with a `TarvoException` and whatever
/// was made of the view is destroyed.
class ViewGenerator final : public IViewGenerator
{
public:
    static constexpr float NotRenderedZPosition = 9000;
    static constexpr float RenderedZPosition = 900;

    /// The theme lists add their names to the one map; a later entry of a name replaces an earlier one.
    ViewGenerator(CanvasFactory& canvasFactory, std::vector<ViewRefPair> viewRefPair,
                  std::vector<ThemeViewRefPair> themeViewRefPair, Platform::Node& gameLayoutTransform,
                  Platform::Node* notRenderedTransform = nullptr);

    Task<ViewData> GetView(ViewName name, LayerName layer, int sortingOrder, ViewType type) override;
    using IViewGenerator::GetViewInWorld;
    Task<ObjectViewData> GetViewInWorld(ViewName name, ViewType type) override;
    void OnViewDisposed(ViewName name, LayerName layer, int sortingOrder) override;
    /// Moves the game layout parent, and every table object under it, into the drawn scene or out of it.
    void ChangeGameParentRenderState(bool isRendering) override;
    Platform::Node* GetGameLayoutParent() const { return _gameLayoutTransform.Get(); }

    bool HasReference(ViewName name) const { return _assetReferences.contains(name); }

private:
    Task<Handle<IView>> CreateView(ViewName name, Handle<Platform::Node> parent, ViewType type, bool inWorld);

    Handle<CanvasFactory> _canvasFactory;
    Handle<Platform::Node> _gameLayoutTransform;
    Handle<Platform::Node> _gameLayoutRenderedParent;
    Handle<Platform::Node> _notRenderedTransform;
    std::map<ViewName, ViewReference> _assetReferences;
};

} // namespace Quadrel::Core
