#pragma once

#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/PointerInput.h"
#include "Platform/Scene/Vector2.h"
#include "Runtime/Event.h"
#include "Runtime/Subscriptions.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Platform {

/// A node in global drawing order, as the renderer and the hit test see it.
struct Placement
{
    Node* Target;
    Sorting Order;
    /// Position in a walk of the whole tree, which breaks ties within one (layer, order).
    std::size_t TreeIndex;
    float Opacity;
};

/// The one scene of a run of the app: its roots, camera and pointer, and the frame tick of its components.
///
/// In a frame it runs component updates, then routines (and whatever else animates), then late updates and layout,
/// then `OnDraw`, then routines waiting for the end of the frame, and last the destruction of what was destroyed.
class Scene final : public virtual Object
{
public:
    static Scene& Current();

    Scene();
    ~Scene() override;

    Camera& MainCamera() { return _camera; }
    const Camera& MainCamera() const { return _camera; }
    PointerInput& Pointer() { return _pointer; }
    /// The parent of nodes that stay active but are neither drawn nor hit.
    Node& NotRendered() const { return *_notRendered; }

    const std::vector<std::shared_ptr<Node>>& Roots() const { return _roots; }
    /// The node at a path of names from the roots, such as "Canvas/Popup", or null.
    Node* Find(std::string_view path) const;

    template <class T> std::vector<T*> FindAll(bool includeInactive = false) const
    {
        std::vector<T*> found;
        Walk([&](Node& node) {
            if (includeInactive || node.ActiveInHierarchy())
                for (T* component : node.GetAll<T>())
                    found.push_back(component);
        });
        return found;
    }

    template <class T> T* FindFirst(bool includeInactive = false) const
    {
        const auto all = FindAll<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    /// Active, rendered nodes, back to front.
    std::vector<Placement> DrawingOrder() const;
    /// The topmost node whose hit target holds the point, or null.
    Node* HitTest(Vector2 screen) const;
    /// The enabled colliders on any of `layers` that hold a world point, topmost first.
    std::vector<Node*> OverlapPoint(Vector2 world, std::initializer_list<std::string_view> layers) const;

    /// Changes whenever anything that is drawn may have changed. A change between frames asks for a frame.
    std::uint64_t Revision() const { return _revision; }
    /// Changes whenever what is drawn may have changed in more than where nodes are and how large: the tree, which
    /// nodes are active or drawn, sortings, opacities, visuals.
    std::uint64_t ArrangementRevision() const { return _arrangement; }
    void MarkChanged();
    /// What a node's visual shows has changed, and nothing of where, in what order or whether it is drawn.
    void MarkLooksChanged() { MarkRevised(); }
    /// A rectangle's anchors or size delta have changed: beyond a move, sizes may have changed.
    void MarkResized();
    /// Changes whenever a transform, a rectangle or the tree changes.
    std::uint64_t TransformEpoch() const { return _transformEpoch; }
    void MarkTransformsChanged();

    /// Raised every frame after the late updates, for the renderer to bring what it draws in line. What changes after
    /// it is drawn in the next frame, which the scene asks for.
    Event<> OnDraw;

    /// Destroys every node now, with their callbacks. The host does this before the app ends.
    void Clear();

    /// The type of the component whose update the last frame asked for the next one, or null where a change, a
    /// destruction or nothing asked for it: for measuring where frames come from.
    const std::type_info* NextFrameAskedBy() const { return _nextFrameAskedBy; }

    /// Nodes alive in this process, destroyed or not, for finding leaks.
    static std::size_t LiveNodeCount();

private:
    friend class Node;
    friend class Component;

    void Walk(const std::function<void(Node&)>& visit) const;
    void AddRoot(std::shared_ptr<Node> node, std::optional<std::size_t> index = std::nullopt);
    /// A node's transform or rectangle has changed, and nothing else.
    void MarkMoved();
    void MarkRevised();
    std::shared_ptr<Node> RemoveRoot(Node& node);
    void Register(const std::shared_ptr<Component>& component);
    /// Puts a component that has become live, and may have per-frame work, in its place among those the frames visit.
    void Tick(Component& component);
    /// Leaves out of the frames' visits the components that are gone, not live, or known to have nothing to do.
    void CompactTicking();
    /// Visits the listed components registered up to `last` in their order, including one that becomes live meanwhile
    /// further down that order.
    void VisitTicking(std::uint64_t last, void (Component::*run)());
    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);

    void Update();
    void Animate();
    void LateUpdate();
    void EndOfFrame();
    void FlushDestroyed();
    void NotifySizes();
    void FitCanvases();
    void HookApplication();
    void Broadcast(void (Component::*callback)(bool), bool value);
    /// Asks the loop for the frame in which the next component, routine or change has work.
    void AskForNextFrame();

    Camera _camera;
    PointerInput _pointer;
    std::vector<std::shared_ptr<Node>> _roots;
    std::shared_ptr<Node> _notRendered;
    /// Every registered component, for what is told to all of them.
    std::vector<std::weak_ptr<Component>> _components;
    struct Ticking
    {
        std::uint64_t Sequence;
        std::weak_ptr<Component> Target;
    };
    /// The live components that have not started or have per-frame work of their own, in the order of registration.
    std::vector<Ticking> _ticking;
    /// Grows with every insertion into `_ticking` made out of order, so that a visit finds its place again.
    std::uint64_t _tickingInsertions = 0;
    std::uint64_t _lastSequence = 0;
    bool _componentsRetired = false;
    std::vector<std::shared_ptr<Node>> _doomedNodes;
    std::vector<std::shared_ptr<Component>> _doomedComponents;
    std::uint64_t _revision = 1;
    std::uint64_t _arrangement = 1;
    std::uint64_t _transformEpoch = 1;
    std::uint64_t _fittedCamera = 0;
    /// Grows with every change that may change a size: to the arrangement, or to a rectangle's anchors or size delta.
    std::uint64_t _sizing = 1;
    /// The sizing whose sizes have been told to the components.
    std::uint64_t _sized = 0;
    std::uint64_t _drawnRevision = 0;
    std::uint64_t _drawnCamera = 0;
    const std::type_info* _nextFrameAskedBy = nullptr;
    bool _applicationHooked = false;
    /// The loop's frames and the application's pause and focus, heard until the scene ends.
    Runtime::Subscriptions _hooks;
};

} // namespace Platform
