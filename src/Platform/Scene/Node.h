#pragma once

#include "Platform/Scene/Affine2.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Rect.h"
#include "Platform/Scene/Sorting.h"
#include "Platform/Scene/Vector2.h"
#include "Platform/Scene/Vector3.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// The layout of a node on a canvas: where its pivot sits relative to anchors that are fractions of the parent's
/// rectangle, and how large it is. With both anchors of an axis equal the size is `SizeDelta`; apart, the node
/// stretches and `SizeDelta` is added to the anchored span.
struct RectLayout
{
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 AnchoredPosition{};
    Vector2 SizeDelta{100, 100};
};

/// A node of the scene: a name, a place in the tree, a transform, and components.
///
/// Nodes are shared objects owned by their parent, or by the scene when they are roots; others keep `Handle`s.
/// `Destroy` takes effect at the end of the frame, so a node may destroy itself from inside any of its callbacks.
/// Transforms are y-up. Rotation turns about z; scale may be zero on any axis, which flattens the node rather than
/// breaking the arithmetic: a point is never mapped back through a flattened axis.
class Node final : public virtual Object
{
public:
    /// A new active node under `parent`, or a new root of the scene.
    static std::shared_ptr<Node> Create(std::string name, Node* parent = nullptr);
    /// A copy of `prototype` with copies of its components and children, under `parent` (or a root), with the same
    /// local transform. Its components wake when it is active, as new ones do.
    static std::shared_ptr<Node> Clone(const Node& prototype, Node* parent = nullptr);

    Node(std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// The collision layer that point queries select by.
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }

    // The tree

    Node* Parent() const { return _parent; }
    /// Moves the node under `parent` (null: to the roots), at the end of its children. With `keepWorld` the node
    /// stays where it is on screen; otherwise it keeps its local transform.
    void SetParent(Node* parent, bool keepWorld = true);
    std::size_t ChildCount() const { return _children.size(); }
    Node& Child(std::size_t index) const;
    const std::vector<std::shared_ptr<Node>>& Children() const { return _children; }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// The descendant at a path of names separated by '/', or null.
    Node* Find(std::string_view path) const;
    bool IsChildOf(const Node& ancestor) const;
    Node& Root();

    // Activity and lifetime

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Ends the node, its children and their components at the end of this frame.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }
    bool IsDestroyPending() const { return _destroyPending || _destroyed; }
    /// False under the scene's "not rendered" node, or below a node set not to render: it stays active and its
    /// components run, but it is neither drawn nor hit.
    bool IsRendered() const;
    /// Whether this node and the nodes below it are drawn and hit; they stay where they are in the tree either way.
    void SetRendered(bool rendered);

    // Components

    template <class T, class... Args> T& Add(Args&&... args)
    {
        auto component = New<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component of type `T` that has not been destroyed, or null.
    template <class T> T* Get() const
    {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->_destroyPending)
                return found;
        return nullptr;
    }

    template <class T> std::vector<T*> GetAll() const
    {
        std::vector<T*> found;
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->_destroyPending)
                found.push_back(match);
        return found;
    }

    /// Searches this node and then its descendants, depth first.
    template <class T> T* GetInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !_activeInHierarchy)
            return nullptr;
        if (T* found = Get<T>())
            return found;
        for (const auto& child : _children)
            if (T* found = child->GetInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

    /// Searches this node and then its ancestors.
    template <class T> T* GetInParent() const
    {
        for (const Node* node = this; node; node = node->_parent)
            if (T* found = node->Get<T>())
                return found;
        return nullptr;
    }

    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }
    /// Removes the component at the end of the frame, after its `OnDisable` and `OnDestroy`.
    void Remove(Component& component);

    // The transform

    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    /// Degrees about z, counter-clockwise.
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    float Rotation() const;
    void SetRotation(float degrees);
    Vector3 LocalScale() const { return _scale; }
    void SetLocalScale(Vector3 scale);
    /// The scale on screen, as far as a product of scales tells it.
    Vector3 LossyScale() const;

    /// From this node's space to the world's, in the plane.
    const Affine2& LocalToWorld() const;
    /// The scene's transform epoch at which this node's place in the world, or its rectangle, last changed: with its
    /// own transform or rectangle, or one of its ancestors'.
    std::uint64_t MovedAt() const { return _movedAt; }
    Vector3 TransformPoint(Vector3 local) const;
    /// From the world's space to this node's; a flattened axis maps to 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    // The rectangle, for nodes on a canvas

    bool IsRect() const { return _rect.has_value(); }
    /// Gives the node a rectangle; its local position becomes its anchored position.
    RectLayout& MakeRect();
    const RectLayout& Layout() const;
    void SetLayout(const RectLayout& layout);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 size);
    /// Sets the size along each axis, whatever the anchors.
    void SetSize(Vector2 size);
    Vector2 Size() const;
    /// The rectangle in the node's own space, the pivot at the origin. Empty for a node without one.
    Rect LocalRect() const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // Looks

    /// The sorting that this node sets for itself and for the nodes below it that set none.
    const std::optional<Sorting>& OwnSorting() const { return _sorting; }
    void SetSorting(std::optional<Sorting> sorting);
    Sorting EffectiveSorting() const;
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity);
    /// The product of the opacities up to the root.
    float EffectiveOpacity() const;

private:
    friend class Scene;
    friend class Component;

    void Attach(std::shared_ptr<Component> component);
    void Adopt(std::shared_ptr<Node> child, std::optional<std::size_t> index = std::nullopt);
    std::shared_ptr<Node> Release();
    void RefreshActive();
    void NotifyParentChanged();
    void Retire();
    /// The node's transform or rectangle has changed.
    void Changed();
    /// The node's rectangle has changed in what makes its size: its anchors or size delta.
    void Resized();
    /// Forgets the world transforms of the node and the nodes below it, which then moved at `epoch`.
    void ForgetWorld(std::uint64_t epoch);
    Vector2 AnchorReference() const;
    Rect ParentRect() const;
    void ComputeWorld() const;

    std::string _name;
    std::string _tag = "Untagged";
    std::string _layer = "Default";
    Node* _parent = nullptr;
    std::vector<std::shared_ptr<Node>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyPending = false;
    bool _destroyed = false;

    Vector3 _position{};
    float _rotation = 0;
    Vector3 _scale{1, 1, 1};
    std::optional<RectLayout> _rect;
    std::optional<Sorting> _sorting;
    float _opacity = 1;
    bool _rendered = true;
    Vector2 _notifiedSize{};

    /// Whether `_world` is the node's transform to the world. A node whose transform is known has known ones all
    /// the way up, so a node found forgotten has had the nodes below it forgotten as well.
    mutable bool _worldKnown = false;
    std::uint64_t _movedAt = 0;
    mutable Affine2 _world;
    mutable float _worldZ = 0;
    mutable float _worldZScale = 1;
};

} // namespace Platform
