/*
 * Builds, copies, moves and retires the nodes of the scene tree and keeps what they inherit in
 * line. Parents hold their children by shared pointer while children point back with a raw one, so
 * moves go through Release and Adopt, which also drop cached world transforms. After a change of
 * place or of the active flag, RefreshActive settles the inherited flag and then lets components
 * catch up. Destroy only marks and queues; Retire does the ending. Sorting, rendering and opacity
 * are looked up along the ancestors on demand.
 */
#include "Platform/Scene/Node.h"

#include "Platform/Scene/Scene.h"

#include <algorithm>
#include <atomic>

namespace Platform {
namespace {

// Counts constructed objects, so a destroyed node that something still holds is included.
std::atomic<std::size_t> liveNodes = 0;

// Lists a subtree with parents before their children. The shared pointers keep the nodes alive
// while callers run callbacks that may take them out of the tree.
void Collect(Node& node, std::vector<std::shared_ptr<Node>>& into)
{
    into.push_back(Self(&node));
    for (const auto& child : node.Children())
        Collect(*child, into);
}

} // namespace

std::size_t Scene::LiveNodeCount()
{
    return liveNodes;
}

std::shared_ptr<Node> Node::Create(std::string name, Node* parent)
{
    auto node = New<Node>(std::move(name));
    if (parent)
        parent->Adopt(node);
    else
        Scene::Current().AddRoot(node);
    // Comes after the node has its parent, because the inherited flag is computed from it.
    node->RefreshActive();
    return node;
}

// Skips components and children already due for destruction. Nested calls put children under a
// copy that is not active yet, so their RefreshActive leaves them inactive; the outermost call
// settles the whole subtree once its copy is in the tree.
std::shared_ptr<Node> Node::Clone(const Node& prototype, Node* parent)
{
    auto copy = New<Node>(prototype._name);
    copy->_tag = prototype._tag;
    copy->_layer = prototype._layer;
    copy->_activeSelf = prototype._activeSelf;
    copy->_position = prototype._position;
    copy->_rotation = prototype._rotation;
    copy->_scale = prototype._scale;
    copy->_rect = prototype._rect;
    copy->_sorting = prototype._sorting;
    copy->_opacity = prototype._opacity;
    copy->_rendered = prototype._rendered;
    for (const auto& component : prototype._components)
        if (!component->_destroyPending) {
            auto clone = component->Clone();
            clone->_node = copy.get();
            copy->_components.push_back(clone);
            Scene::Current().Register(clone);
        }
    for (const auto& child : prototype._children)
        if (!child->IsDestroyPending())
            Clone(*child, copy.get());
    if (parent)
        parent->Adopt(copy);
    else
        Scene::Current().AddRoot(copy);
    copy->RefreshActive();
    return copy;
}

Node::Node(std::string name) : _name(std::move(name))
{
    ++liveNodes;
}

Node::~Node()
{
    --liveNodes;
    // Components and children may be held elsewhere and outlive the node, so their raw pointers
    // back to it are cleared.
    for (const auto& component : _components) {
        component->StopAllRoutines();
        component->_node = nullptr;
    }
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Node::SetParent(Node* parent, bool keepWorld)
{
    if (parent == _parent)
        return;
    // A cycle would make the walks up through _parent endless.
    if (parent && (parent == this || parent->IsChildOf(*this)))
        throw InvalidOperationException("A node cannot become a child of itself or of its descendants");
    // Read before Release, which clears the _parent that these values are derived from.
    const Vector3 position = Position();
    const float rotation = Rotation();
    const Vector3 scale = LossyScale();

    auto self = Release();
    if (parent)
        parent->Adopt(std::move(self));
    else
        Scene::Current().AddRoot(std::move(self));

    if (keepWorld) {
        SetRotation(rotation);
        const Vector3 parentScale = _parent ? _parent->LossyScale() : Vector3(1, 1, 1);
        // Turns a world scale into a local one: 6 under a parent scale of 3 becomes 2. Under a
        // flattened axis no local scale could restore it, so the world value is kept as the local
        // one.
        const auto divide = [](float world, float by) { return by == 0 ? world : world / by; };
        SetLocalScale({divide(scale.X, parentScale.X), divide(scale.Y, parentScale.Y), divide(scale.Z, parentScale.Z)});
        SetPosition(position);
    }
    RefreshActive();
    NotifyParentChanged();
}

Node& Node::Child(std::size_t index) const
{
    if (index >= _children.size())
        throw ArgumentOutOfRangeException("Node " + _name + " has no child " + std::to_string(index));
    return *_children[index];
}

std::size_t Node::SiblingIndex() const
{
    const auto& siblings = _parent ? _parent->_children : Scene::Current().Roots();
    const auto found = std::ranges::find_if(siblings, [&](const auto& sibling) { return sibling.get() == this; });
    return static_cast<std::size_t>(found - siblings.begin());
}

void Node::SetSiblingIndex(std::size_t index)
{
    // Kept here because Release clears _parent.
    Node* parent = _parent;
    // A node already in its place stays, so that asking every frame costs nothing and redraws nothing.
    const auto& siblings = parent ? parent->_children : Scene::Current().Roots();
    const auto here = std::ranges::find_if(siblings, [this](const auto& sibling) { return sibling.get() == this; });
    if (here != siblings.end() && !siblings.empty() &&
        static_cast<std::size_t>(here - siblings.begin()) == std::min(index, siblings.size() - 1))
        return;
    // The index counts places after the node is taken out: moving A to 2 in A, B, C leaves B, C
    // and inserts behind them, giving B, C, A.
    auto self = Release();
    if (parent)
        parent->Adopt(std::move(self), index);
    else
        Scene::Current().AddRoot(std::move(self), index);
}

void Node::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<std::size_t>::max());
}

// Takes one name per call and recurses on the rest: "a/b" looks for a here and for b below it.
// Only the first child with a matching name is followed, with no return to a later namesake.
// Children pending destruction are still found.
Node* Node::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : _children)
        if (child->_name == first && !child->_destroyed)
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    return nullptr;
}

bool Node::IsChildOf(const Node& ancestor) const
{
    for (const Node* node = _parent; node; node = node->_parent)
        if (node == &ancestor)
            return true;
    return false;
}

Node& Node::Root()
{
    Node* node = this;
    while (node->_parent)
        node = node->_parent;
    return *node;
}

void Node::SetActive(bool active)
{
    if (active == _activeSelf)
        return;
    _activeSelf = active;
    RefreshActive();
    Scene::Current().MarkChanged();
}

void Node::Destroy()
{
    if (IsDestroyPending())
        return;
    // Set before queueing, so that repeated calls queue the node once.
    _destroyPending = true;
    Scene::Current().QueueDestroy(*this);
}

bool Node::IsRendered() const
{
    for (const Node* node = this; node; node = node->_parent)
        if (!node->_rendered)
            return false;
    return true;
}

void Node::Remove(Component& component)
{
    if (component._node != this || component._destroyPending)
        return;
    component._destroyPending = true;
    Scene::Current().QueueDestroy(component);
}

void Node::Attach(std::shared_ptr<Component> component)
{
    // A node that is merely pending destruction still accepts components.
    if (_destroyed)
        throw ObjectDisposedException("A component cannot be added to the destroyed node " + _name);
    component->_node = this;
    _components.push_back(component);
    Scene::Current().Register(component);
    component->Synchronize();
    Scene::Current().MarkChanged();
}

void Node::Adopt(std::shared_ptr<Node> child, std::optional<std::size_t> index)
{
    child->_parent = this;
    // A missing or too large index means the end of the list.
    const auto at = std::min(index.value_or(_children.size()), _children.size());
    Node& adopted = *child;
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
    Scene& scene = Scene::Current();
    scene.MarkTransformsChanged();
    // The epoch is read after the mark above, so the node is stamped with the value that the mark
    // leaves.
    adopted.ForgetWorld(scene.TransformEpoch());
}

// Hands the ownership held by the parent or the scene to the caller, who must keep the result or
// put it back in the tree. Relies on the node being in the list of its _parent.
std::shared_ptr<Node> Node::Release()
{
    Scene& scene = Scene::Current();
    scene.MarkTransformsChanged();
    ForgetWorld(scene.TransformEpoch());
    if (!_parent)
        return Scene::Current().RemoveRoot(*this);
    auto& siblings = _parent->_children;
    const auto found = std::ranges::find_if(siblings, [&](const auto& sibling) { return sibling.get() == this; });
    // Copied before the erase, which could otherwise drop the last owner and destroy this node in
    // mid-call.
    auto self = *found;
    siblings.erase(found);
    _parent = nullptr;
    return self;
}

// Works in two passes, so that the flags of the whole subtree are settled before the first
// component is synchronized. Parents precede children in the list, so an active child of an
// inactive parent reads an up-to-date flag and gets false.
void Node::RefreshActive()
{
    // Callbacks may reshape the tree; each node is brought in line with what it is when its turn comes.
    std::vector<std::shared_ptr<Node>> nodes;
    Collect(*this, nodes);
    for (const auto& node : nodes) {
        const bool parentActive = node->_parent ? node->_parent->_activeInHierarchy : true;
        node->_activeInHierarchy = node->_activeSelf && parentActive && !node->_destroyed;
    }
    for (const auto& node : nodes) {
        // A copy, since a callback may add or remove components; the check below skips those that
        // no longer belong to this node.
        const auto components = node->_components;
        for (const auto& component : components)
            if (component->_node == node.get())
                component->Synchronize();
    }
}

// Tells the components of the whole subtree, because the nodes below have new ancestors too.
void Node::NotifyParentChanged()
{
    std::vector<std::shared_ptr<Node>> nodes;
    Collect(*this, nodes);
    for (const auto& node : nodes) {
        const auto components = node->_components;
        for (const auto& component : components)
            if (component->_live)
                Guarded([&] { component->OnParentChanged(); });
    }
}

// The flags come first, so that a retiring component finds the whole subtree destroyed and
// RefreshActive cannot make it active again. Components retire while still linked to their nodes;
// only then is the node taken out of the tree and are the links cut.
void Node::Retire()
{
    if (_destroyed)
        return;
    std::vector<std::shared_ptr<Node>> nodes;
    Collect(*this, nodes);
    for (const auto& node : nodes) {
        node->_destroyed = true;
        node->_activeInHierarchy = false;
    }
    for (const auto& node : nodes) {
        const auto components = node->_components;
        for (const auto& component : components)
            component->Retire();
    }
    const auto self = Release();
    for (const auto& node : nodes) {
        for (const auto& component : node->_components)
            component->_node = nullptr;
        node->_components.clear();
    }
}

void Node::Changed()
{
    Scene& scene = Scene::Current();
    scene.MarkMoved();
    ForgetWorld(scene.TransformEpoch());
}

void Node::Resized()
{
    Scene& scene = Scene::Current();
    scene.MarkResized();
    ForgetWorld(scene.TransformEpoch());
}

// The early return rests on the rule that nodes below a forgotten one are forgotten as well. A
// node changed several times between two reads keeps the epoch of the first change.
void Node::ForgetWorld(std::uint64_t epoch)
{
    if (!_worldKnown)
        return;
    _worldKnown = false;
    _movedAt = epoch;
    for (const auto& child : _children)
        child->ForgetWorld(epoch);
}

void Node::SetSorting(std::optional<Sorting> sorting)
{
    _sorting = sorting;
    Scene::Current().MarkChanged();
}

// The nearest node with a sorting of its own wins; without one the result is a default Sorting.
Sorting Node::EffectiveSorting() const
{
    for (const Node* node = this; node; node = node->_parent)
        if (node->_sorting)
            return *node->_sorting;
    return {};
}

void Node::SetRendered(bool rendered)
{
    if (_rendered == rendered)
        return;
    _rendered = rendered;
    Scene::Current().MarkChanged();
}

void Node::SetOpacity(float opacity)
{
    // Clamped before the comparison, so setting 1.5 on a fully opaque node changes nothing.
    opacity = std::clamp(opacity, 0.f, 1.f);
    if (opacity == _opacity)
        return;
    _opacity = opacity;
    Scene::Current().MarkChanged();
}

// Multiplies up the tree: 0.5 under a parent of 0.5 gives 0.25.
float Node::EffectiveOpacity() const
{
    float opacity = 1;
    for (const Node* node = this; node; node = node->_parent)
        opacity *= node->_opacity;
    return opacity;
}

} // namespace Platform
