/*
 * Holds the root nodes and drives components from four main loop hooks: `Update` starts and
 * updates them, `Animate` resumes routines, `LateUpdate` settles sizes and draws, and `EndOfFrame`
 * flushes queued destruction and asks for the next frame. The Mark methods raise counters, and
 * later steps compare these with the values they last saw, to skip work or to see that another
 * frame is needed. Ticking components are kept sorted by registration number, which fixes their
 * order and lets a visit survive insertions.
 */
#include "Platform/Scene/Scene.h"

#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Scene/BoxCollider2D.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/IHitTarget.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/RoutineScheduler.h"
#include "Runtime/MainLoop.h"

#include <algorithm>

namespace Platform {
namespace {

/// Destruction may destroy more; this many rounds in one frame mean a loop.
constexpr int MaxDestroyRounds = 100;

} // namespace

Scene& Scene::Current()
{
    return RunScoped<Scene>();
}

Scene::Scene() : _notRendered(New<Node>("NotRendered"))
{
    // This node is kept out of `_roots` and flagged active by hand: nodes under it can be active,
    // while drawing and hit tests, which walk `_roots`, pass them by.
    _notRendered->_rendered = false;
    _notRendered->_activeInHierarchy = true;
    auto& loop = MainLoop::Current();
    _hooks.Add(loop.OnUpdate, this, &Scene::Update);
    _hooks.Add(loop.OnAnimate, this, &Scene::Animate);
    _hooks.Add(loop.OnLateUpdate, this, &Scene::LateUpdate);
    _hooks.Add(loop.OnEndOfFrame, this, &Scene::EndOfFrame);
}

Scene::~Scene()
{
    // The loop is ending: components are let go without callbacks, but no routine outlives them.
    for (const auto& weak : _components)
        if (const auto component = weak.lock())
            component->StopAllRoutines();
}

Node* Scene::Find(std::string_view path) const
{
    // For "Menu/Panel/Title" the root is "Menu" and the rest, "Panel/Title", is left to it. The
    // first live root of that name decides; a second one with the same name is not tried.
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : _roots)
        if (root->Name() == first && !root->IsDestroyed())
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
    return nullptr;
}

void Scene::Walk(const std::function<void(Node&)>& visit) const
{
    // Visits parents before children, inactive nodes included, over the live child lists, so
    // `visit` must not change the tree.
    const std::function<void(Node&)> walk = [&](Node& node) {
        visit(node);
        for (const auto& child : node.Children())
            walk(*child);
    };
    for (const auto& root : _roots)
        walk(*root);
    walk(*_notRendered);
}

std::vector<Placement> Scene::DrawingOrder() const
{
    std::vector<Placement> placements;
    std::size_t index = 0;
    const std::function<void(Node&, Sorting, float)> walk = [&](Node& node, Sorting sorting, float opacity) {
        // Leaving here cuts off the whole subtree, not just this node.
        if (!node.ActiveInHierarchy() || !node._rendered)
            return;
        // Sorting is inherited until a node sets its own; opacity multiplies down the tree, so 0.5
        // under 0.5 gives 0.25.
        sorting = node.OwnSorting().value_or(sorting);
        opacity *= node.Opacity();
        placements.push_back({&node, sorting, index++, opacity});
        for (const auto& child : node.Children())
            walk(*child, sorting, opacity);
    };
    for (const auto& root : _roots)
        walk(*root, {}, 1);
    // The tree index is unique, so equal orders still sort the same way each time, with the later
    // node in the tree on top.
    std::ranges::sort(placements, [](const Placement& a, const Placement& b) {
        return std::tie(a.Order, a.TreeIndex) < std::tie(b.Order, b.TreeIndex);
    });
    return placements;
}

Node* Scene::HitTest(Vector2 screen) const
{
    const auto placements = DrawingOrder();
    // Walks backwards because what is drawn last lies on top.
    for (auto placement = placements.rbegin(); placement != placements.rend(); ++placement)
        for (const auto& component : placement->Target->Components())
            if (const auto* target = dynamic_cast<const IHitTarget*>(component.get());
                target && component->IsActiveAndEnabled() && target->HitTest(screen))
                return placement->Target;
    return nullptr;
}

std::vector<Node*> Scene::OverlapPoint(Vector2 world, std::initializer_list<std::string_view> layers) const
{
    std::vector<Node*> found;
    const auto placements = DrawingOrder();
    for (auto placement = placements.rbegin(); placement != placements.rend(); ++placement) {
        Node& node = *placement->Target;
        if (std::ranges::find(layers, std::string_view(node.Layer())) == layers.end())
            continue;
        // One matching collider is enough, so a node with several overlapping ones is listed once.
        // The result runs from the topmost node down.
        for (const auto* collider : node.GetAll<BoxCollider2D>())
            if (collider->IsActiveAndEnabled() && collider->ContainsWorldPoint(world)) {
                found.push_back(&node);
                break;
            }
    }
    return found;
}

void Scene::MarkChanged()
{
    ++_arrangement;
    ++_sizing;
    MarkRevised();
}

void Scene::MarkResized()
{
    // A new size counts as a movement too, but leaves `_arrangement` alone, unlike `MarkChanged`.
    ++_sizing;
    MarkMoved();
}

void Scene::MarkMoved()
{
    ++_transformEpoch;
    MarkRevised();
}

void Scene::MarkRevised()
{
    ++_revision;
    // A change between frames, made by input or by Qt, is drawn in the next frame; one made in a frame is seen to at
    // its end.
    if (!MainLoop::InFrame())
        MainLoop::RequestFrame();
}

void Scene::MarkTransformsChanged()
{
    ++_transformEpoch;
    MarkChanged();
}

void Scene::Clear()
{
    // Retiring may change the list of roots, so each round walks a copy and looks again for what
    // is left.
    for (int round = 0; round < MaxDestroyRounds && !_roots.empty(); ++round) {
        const auto roots = _roots;
        for (const auto& root : roots)
            root->Retire();
    }
    const auto hidden = _notRendered->Children();
    for (const auto& node : hidden)
        node->Retire();
    _doomedNodes.clear();
    _doomedComponents.clear();
}

void Scene::AddRoot(std::shared_ptr<Node> node, std::optional<std::size_t> index)
{
    node->_parent = nullptr;
    // An index past the end appends: 9 in a list of 3 becomes 3.
    const auto at = std::min(index.value_or(_roots.size()), _roots.size());
    // Taken before the move below empties `node`.
    Node& added = *node;
    _roots.insert(_roots.begin() + static_cast<std::ptrdiff_t>(at), std::move(node));
    MarkTransformsChanged();
    // Comes after the marking, so the node is given the raised epoch.
    added.ForgetWorld(_transformEpoch);
}

std::shared_ptr<Node> Scene::RemoveRoot(Node& node)
{
    const auto found = std::ranges::find_if(_roots, [&](const auto& root) { return root.get() == &node; });
    if (found == _roots.end())
        return nullptr;
    // This copy keeps the node alive through the erase and hands it to the caller.
    auto removed = *found;
    _roots.erase(found);
    MarkTransformsChanged();
    return removed;
}

void Scene::Register(const std::shared_ptr<Component>& component)
{
    component->_sequence = ++_lastSequence;
    _components.push_back(component);
    // It starts in the next frame.
    MainLoop::RequestFrame();
}

void Scene::Tick(Component& component)
{
    component._ticking = true;
    const std::uint64_t sequence = component._sequence;
    // Appending moves no entry, so it needs no count. A component that begins to tick late goes to
    // its place by number: 7 into 3, 5, 9 lands before 9.
    if (_ticking.empty() || _ticking.back().Sequence < sequence) {
        _ticking.push_back({sequence, Self(&component)});
        return;
    }
    const auto at = std::ranges::lower_bound(_ticking, sequence, {}, &Ticking::Sequence);
    _ticking.insert(at, {sequence, Self(&component)});
    ++_tickingInsertions;
}

void Scene::CompactTicking()
{
    // Erasing shifts places without raising `_tickingInsertions`, so this must not run during a
    // visit; `Update` calls it just before one. Clearing `_ticking` on the component marks it as
    // no longer listed.
    std::erase_if(_ticking, [](const Ticking& entry) {
        const auto component = entry.Target.lock();
        if (component && component->_live && component->Ticks())
            return false;
        if (component)
            component->_ticking = false;
        return true;
    });
}

void Scene::VisitTicking(std::uint64_t last, void (Component::*run)())
{
    std::uint64_t visited = 0;
    std::size_t next = 0;
    std::uint64_t insertions = _tickingInsertions;
    for (;;) {
        // A callback may have put a component in the list before the next one: the place is found again by order.
        if (insertions != _tickingInsertions) {
            // With 3, 5, 9 in the list and 5 just visited, `next` is 2. If the callback inserts 4,
            // place 2 holds 5 again; searching past 5 gives place 3, the 9.
            insertions = _tickingInsertions;
            next = static_cast<std::size_t>(std::ranges::upper_bound(_ticking, visited, {}, &Ticking::Sequence) -
                                            _ticking.begin());
        }
        // `last` was fixed when the visit began, so components registered by callbacks, which get
        // higher numbers, end the loop.
        if (next >= _ticking.size() || _ticking[next].Sequence > last)
            return;
        visited = _ticking[next].Sequence;
        const auto component = _ticking[next++].Target.lock();
        if (component)
            (component.get()->*run)();
    }
}

void Scene::QueueDestroy(Node& node)
{
    // The queue holds a shared pointer, which keeps the node alive until the flush.
    _doomedNodes.push_back(Self(&node));
}

void Scene::QueueDestroy(Component& component)
{
    _doomedComponents.push_back(Self(&component));
}

void Scene::Update()
{
    HookApplication();
    CompactTicking();
    // What is registered from here on starts in the next frame.
    VisitTicking(_lastSequence, &Component::RunStartAndUpdate);
}

void Scene::Animate()
{
    Detail::RoutineScheduler::Current().RunFrameWaits();
}

void Scene::LateUpdate()
{
    VisitTicking(_lastSequence, &Component::RunLateUpdate);
    // Fitting comes before the size notices, and both before drawing, so a size that the fit
    // changes is reported and drawn in this same frame.
    FitCanvases();
    NotifySizes();
    // What the drawing starts from is what it draws: a change made while it draws (an item that Qt lays out moving
    // a node, say) is left for the next frame.
    const std::uint64_t revision = _revision;
    const std::uint64_t camera = _camera.Revision();
    OnDraw.RaiseGuarded();
    _drawnRevision = revision;
    _drawnCamera = camera;
}

void Scene::EndOfFrame()
{
    // The order matters: what these routines destroy is flushed in this frame, and the request for
    // the next one then sees all that both steps changed.
    Detail::RoutineScheduler::Current().RunEndOfFrameWaits();
    FlushDestroyed();
    AskForNextFrame();
}

void Scene::AskForNextFrame()
{
    _nextFrameAskedBy = nullptr;
    // Anything changed since drawing began needs a frame at once, and that includes a flush, which
    // marks the scene changed.
    if (_revision != _drawnRevision || _camera.Revision() != _drawnCamera || !_doomedNodes.empty() ||
        !_doomedComponents.empty()) {
        MainLoop::RequestFrame();
        return;
    }
    std::optional<double> soonest;
    for (std::size_t index = 0; index < _ticking.size(); ++index) {
        const auto component = _ticking[index].Target.lock();
        if (!component || !component->IsActiveAndEnabled())
            continue;
        std::optional<double> due;
        // A component that has not started yet starts in the next frame.
        if (!component->_started)
            due = 0;
        else
            Guarded([&] { due = component->UpdateDueIn(); });
        // On a tie the earlier component in ticking order stays recorded as the one that asked.
        if (due && (!soonest || *due < *soonest)) {
            soonest = due;
            const Component& asking = *component;
            _nextFrameAskedBy = &typeid(asking);
        }
        // Nothing can be due sooner than now, so the rest need not be asked.
        if (soonest && *soonest <= 0)
            break;
    }
    // With no component due, no frame is requested here and the scene rests until something else
    // asks for one.
    if (soonest)
        MainLoop::RequestFrameIn(TimeSpan::FromSeconds(*soonest));
}

void Scene::FlushDestroyed()
{
    for (int round = 0; round < MaxDestroyRounds && (!_doomedNodes.empty() || !_doomedComponents.empty()); ++round) {
        // The queues are moved out first, so that what `Retire` queues lands in fresh lists for
        // the next round. Anything left after the last round stays queued and makes
        // `AskForNextFrame` ask for another frame.
        const auto nodes = std::move(_doomedNodes);
        const auto components = std::move(_doomedComponents);
        _doomedNodes.clear();
        _doomedComponents.clear();
        for (const auto& node : nodes)
            node->Retire();
        _componentsRetired = _componentsRetired || !components.empty() || !nodes.empty();
        for (const auto& component : components) {
            component->Retire();
            if (Node* node = component->_node) {
                std::erase(node->_components, component);
                component->_node = nullptr;
            }
        }
        MarkChanged();
    }
    // Done after the rounds, when their local shared pointers are gone and the weak entries can
    // have expired.
    if (std::exchange(_componentsRetired, false))
        std::erase_if(_components, [](const auto& weak) { return weak.expired(); });
}

void Scene::NotifySizes()
{
    // A size follows from the tree, the rectangles' anchors and size deltas, and which nodes are active, and every
    // change to those marks it: in a frame that only moved nodes or changed their looks no size can have moved, and
    // the walk over every node is spared.
    if (_sized == _sizing)
        return;
    // Noted before the callbacks run: a size changed by one of them raises `_sizing` again and is
    // seen to in the next frame.
    _sized = _sizing;
    std::vector<std::shared_ptr<Node>> resized;
    Walk([&](Node& node) {
        if (node.IsRect() && node.ActiveInHierarchy() && node.Size() != node._notifiedSize) {
            node._notifiedSize = node.Size();
            resized.push_back(Self(&node));
        }
    });
    // Callbacks wait until the walk is over, as they may change the tree; the shared pointers keep
    // the nodes alive meanwhile.
    for (const auto& node : resized) {
        const auto components = node->Components();
        for (const auto& component : components)
            if (component->IsActiveAndEnabled())
                Guarded([&] { component->OnSizeChanged(); });
    }
}

void Scene::FitCanvases()
{
    if (_fittedCamera == _camera.Revision())
        return;
    _fittedCamera = _camera.Revision();
    for (Canvas* canvas : FindAll<Canvas>(true))
        canvas->Fit();
}

void Scene::HookApplication()
{
    if (_applicationHooked)
        return;
    _applicationHooked = true;
    if (const auto application = Platform::Find<Application>()) {
        _hooks.Add(application->OnPause, this, [this](bool paused) { Broadcast(&Component::OnPause, paused); });
        _hooks.Add(application->OnFocus, this, [this](bool focused) { Broadcast(&Component::OnFocus, focused); });
    }
}

void Scene::Broadcast(void (Component::*callback)(bool), bool value)
{
    // A copy, because a callback may register components and so reallocate the list.
    const auto components = _components;
    for (const auto& weak : components)
        if (const auto component = weak.lock(); component && component->IsActiveAndEnabled())
            Guarded([&] { (component.get()->*callback)(value); });
}

} // namespace Platform
