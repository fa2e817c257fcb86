#include "Platform/Quick/Covers.h"

#include "Runtime/MainLoop.h"

#include <QPointer>
#include <QQuickItem>

#include <algorithm>
#include <vector>

namespace Platform::Covers {
namespace {

/// What waits on an item for the faces to show it; a child of the item, so that it goes with it.
class Waiter final : public QObject
{
public:
    Waiter(QQuickItem& item, std::function<void()> shown) : QObject(&item), Item(&item), Shown(std::move(shown)) {}

    QQuickItem* Item;
    std::function<void()> Shown;
};

struct Face
{
    const QQuickItem* Item;
    QRectF Scene;
};

struct State
{
    std::vector<Face> Faces;
    std::vector<QPointer<Waiter>> Waiting;
};

State& Now()
{
    return Runtime::RunScoped<State>();
}

/// Whether `upper` is drawn over `lower`: the later of the two branches under their nearest common parent, by
/// stacking order and then by place among its children, or the child over its parent.
bool DrawnAbove(const QQuickItem& upper, const QQuickItem& lower)
{
    const auto chain = [](const QQuickItem& item) {
        std::vector<const QQuickItem*> up;
        for (const QQuickItem* at = &item; at; at = at->parentItem())
            up.push_back(at);
        std::reverse(up.begin(), up.end());
        return up;
    };
    const std::vector<const QQuickItem*> above = chain(upper);
    const std::vector<const QQuickItem*> below = chain(lower);
    std::size_t shared = 0;
    while (shared < above.size() && shared < below.size() && above[shared] == below[shared])
        ++shared;
    if (shared == 0 || shared == above.size())
        return false;
    if (shared == below.size())
        return true;
    const QQuickItem* mine = above[shared];
    const QQuickItem* theirs = below[shared];
    if (mine->z() != theirs->z())
        return mine->z() > theirs->z();
    const QList<QQuickItem*> children = above[shared - 1]->childItems();
    return children.indexOf(const_cast<QQuickItem*>(mine)) > children.indexOf(const_cast<QQuickItem*>(theirs));
}

Waiter* WaiterOf(const QQuickItem& item)
{
    for (const QPointer<Waiter>& waiter : Now().Waiting)
        if (waiter && waiter->Item == &item)
            return waiter;
    return nullptr;
}

} // namespace

void Set(const QQuickItem& face, const QRectF& scene)
{
    State& state = Now();
    const auto found =
        std::find_if(state.Faces.begin(), state.Faces.end(), [&](const Face& known) { return known.Item == &face; });
    if (scene.isEmpty()) {
        if (found == state.Faces.end())
            return;
        state.Faces.erase(found);
    } else if (found == state.Faces.end()) {
        state.Faces.push_back({&face, scene});
        return;
    } else if (found->Scene == scene) {
        return;
    } else {
        const bool grew = scene.contains(found->Scene);
        found->Scene = scene;
        if (grew)
            return;
    }
    // A face left or shrank: what it no longer hides is written now, before the window draws it.
    std::vector<QPointer<Waiter>> waiting;
    std::swap(waiting, state.Waiting);
    std::vector<QPointer<Waiter>> still;
    for (QPointer<Waiter>& waiter : waiting) {
        if (!waiter)
            continue;
        if (Hide(*waiter->Item)) {
            still.push_back(waiter);
            continue;
        }
        const std::function<void()> shown = std::move(waiter->Shown);
        delete waiter.data();
        shown();
    }
    // What the calls asked to wait for meanwhile waits as well.
    for (QPointer<Waiter>& waiter : state.Waiting)
        if (waiter)
            still.push_back(waiter);
    state.Waiting = std::move(still);
}

bool Hide(const QQuickItem& item)
{
    const State& state = Now();
    if (state.Faces.empty() || !item.window())
        return false;
    // Its own rectangle and what its text reaches beyond it.
    const QRectF scene = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()).united(item.boundingRect()));
    return std::any_of(state.Faces.begin(), state.Faces.end(), [&](const Face& face) {
        return face.Item->window() == item.window() && face.Scene.contains(scene) && DrawnAbove(*face.Item, item);
    });
}

void WhenShown(QQuickItem& item, std::function<void()> shown)
{
    if (Waiter* waiter = WaiterOf(item)) {
        waiter->Shown = std::move(shown);
        return;
    }
    std::vector<QPointer<Waiter>>& waiting = Now().Waiting;
    std::erase_if(waiting, [](const QPointer<Waiter>& waiter) { return !waiter; });
    waiting.emplace_back(new Waiter(item, std::move(shown)));
}

void Forget(QQuickItem& item)
{
    delete WaiterOf(item);
}

} // namespace Platform::Covers
