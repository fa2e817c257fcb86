/*
 * Turns a view name into a loaded view by looking up its reference, loading its look, attaching
 * its component and finding the one of the requested type. GetView and GetViewInWorld both go
 * through CreateView and differ in the parent, the space and the setup that follows. Scene nodes
 * and the canvas factory are held by handles, because they can go away while a load is suspended.
 * Releasing a view comes back through OnViewDisposed, which tells the canvas factory.
 */
#include "Core/View/Concrete/ViewGenerator.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/TarvoException.h"
#include "Core/View/Concrete/BaseView.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/ObjectView.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Async.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

using Platform::Node;

namespace {

/// The component of the loaded view that the request asks for.
IView* FindView(const Node& node, const ViewType& type)
{
    // The first match in component order wins, so a node with several fitting components gives the
    // earliest.
    for (const auto& component : node.Components())
        if (auto* view = dynamic_cast<IView*>(component.get()); view && type.Accepts(*view))
            return view;
    return nullptr;
}

} // namespace

// The game layout's parent is remembered here as the place to return to when drawing resumes, so
// the node must already hang where it is to be drawn.
ViewGenerator::ViewGenerator(CanvasFactory& canvasFactory, std::vector<ViewRefPair> viewRefPair,
                             std::vector<ThemeViewRefPair> themeViewRefPair, Node& gameLayoutTransform,
                             Node* notRenderedTransform) :
    _canvasFactory(&canvasFactory), _gameLayoutTransform(&gameLayoutTransform),
    _gameLayoutRenderedParent(gameLayoutTransform.Parent()), _notRenderedTransform(notRenderedTransform)
{
    // The theme lists go in after the plain list, so a theme's reference wins over the ordinary
    // one of the same name.
    for (auto& pair : viewRefPair)
        _assetReferences.insert_or_assign(pair.name, std::move(pair.reference));
    for (auto& theme : themeViewRefPair)
        for (auto& pair : theme.viewRefPairs)
            _assetReferences.insert_or_assign(pair.name, std::move(pair.reference));
}

Task<ViewData> ViewGenerator::GetView(ViewName name, LayerName layer, int sortingOrder, ViewType type)
{
    if (!_canvasFactory)
        throw InvalidOperationException("The view generator's canvas factory is gone");
    // The canvas is asked for at once, in the caller's frame, so that a release in this frame keeps it on.
    Node& canvas = _canvasFactory->GetCanvas(layer, sortingOrder);
    const Handle<IView> view = co_await CreateView(name, &canvas, type, false);
    co_return ViewData{view, name, layer, sortingOrder};
}

Task<ObjectViewData> ViewGenerator::GetViewInWorld(ViewName name, ViewType type)
{
    const Handle<IView> view = co_await CreateView(name, _gameLayoutTransform, type, true);
    co_return ObjectViewData(view, name);
}

Task<Handle<IView>> ViewGenerator::CreateView(ViewName name, Handle<Node> parent, ViewType type, bool inWorld)
{
    const std::string typeName = TypeNameOf(*type.Type);
    const std::string parentName = parent ? parent->Name() : std::string();
    const std::string context = inWorld
                                    ? Format("[ViewGenerator]::CreateViewInGame: {0} {1}", name, typeName)
                                    : Format("[ViewGenerator]::CreateView: {0} {1} {2}", name, parentName, typeName);
    const auto found = _assetReferences.find(name);
    // The error is logged at once but thrown a frame later, so that even an unknown name does not
    // fail inside the request.
    if (found == _assetReferences.end()) {
        const TarvoException error(context + (inWorld ? " couldn't find in any list" : " couldn't find in any list."));
        Logger::Error("{0}", error.Message());
        co_await NextFrame();
        throw error;
    }
    Logger::Info(inWorld ? Format("[ViewGenerator]::CreateViewInGame: {0}, {1}", name, typeName) : context);
    // A copy, so that the reference does not depend on the map while the load is suspended.
    const ViewReference reference = found->second;

    std::shared_ptr<Node> node;
    std::string failure;
    try {
        node = co_await Platform::LoadView(reference.Feature, reference.File, parent.Get(),
                                           inWorld || reference.InWorld ? Platform::ViewSpace::World
                                                                        : Platform::ViewSpace::Canvas);
        // The canvas is switched on only after the load has succeeded, and the handle is tested
        // again because the parent may have gone during the wait.
        if (!inWorld && parent)
            parent->SetActive(true);
        // Attaching must come before the search, which looks among the node's components for the
        // requested type.
        if (reference.Attach)
            reference.Attach(*node);
        IView* view = FindView(*node, type);
        if (!view)
            throw InvalidOperationException("The view has no " + typeName);
        // A world view has to be an ObjectView and is initialized before the caller gets it. On a
        // canvas, a view that is not a BaseView is accepted too and just skips this setup.
        if (inWorld) {
            auto* objectView = dynamic_cast<ObjectView*>(view);
            if (!objectView)
                throw InvalidOperationException("The view is not an object view");
            objectView->Initialize();
        } else if (auto* baseView = dynamic_cast<BaseView*>(view)) {
            baseView->SetNotRenderedParent(_notRenderedTransform.Get());
        }
        co_return Handle<IView>(view);
    } catch (const std::exception&) {
        // Only the description is kept here; the cleanup and the new exception follow outside the
        // handler, for every failure from the load onwards.
        failure = Describe(std::current_exception());
    }
    // A half-made view must not linger in the scene, where nobody would ever release it.
    if (node)
        node->Destroy();
    const TarvoException error(context + " created, but error occurred. " + failure);
    Logger::Error("{0}", error.Message());
    throw error;
}

void ViewGenerator::OnViewDisposed(ViewName, LayerName layer, int)
{
    // The Game layer takes no part in the canvas count, so its releases are not passed on.
    if (layer == LayerName::Game || !_canvasFactory)
        return;
    _canvasFactory->OnCanvasChildReleased(layer);
}

void ViewGenerator::ChangeGameParentRenderState(bool isRendering)
{
    Node* parent = _gameLayoutTransform.Get();
    if (!parent)
        return;
    // The position is read before the change of parent and written back after it, so the old X and
    // Y stay and the chosen depth holds under the new parent.
    Platform::Vector3 position = parent->Position();
    position.Z = isRendering ? RenderedZPosition : NotRenderedZPosition;
    // The depth alone draws nothing differently here: the scene leaves out what lives under its not-rendered node,
    // where table objects keep running.
    Node* target = isRendering ? _gameLayoutRenderedParent.Get() : &Platform::Scene::Current().NotRendered();
    // Asking again for the present state moves nothing and only writes the depth anew.
    if (parent->Parent() != target && (target || isRendering))
        parent->SetParent(target, true);
    parent->SetPosition(position);
}

} // namespace Quadrel::Core
