#include "Platform/Quick/SceneItem.h"

#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/MainLoop.h"

#include <QMatrix4x4>
#include <QPointer>
#include <QQuickTransform>
#include <QQuickWindow>

#include <cmath>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Platform {
namespace {

/// The items whose new scale or turn a reshaping names, kept for a few drawings; past that, and for a new size or a
/// rearrangement, a reshaping stands for every item.
constexpr std::size_t ReshapedItemsKept = 64;

struct PlacingCount
{
    std::uint64_t Count = 0;
    std::uint64_t Reshaped = 0;
    /// The last reshaping that may have changed any item, and those since that changed the items named, in order.
    std::uint64_t Wholesale = 0;
    std::vector<std::pair<std::uint64_t, QPointer<QQuickItem>>> Items;
};

PlacingCount& PlacingRecord()
{
    return Runtime::RunScoped<PlacingCount>();
}

std::uint64_t& PlacingsSoFar()
{
    return PlacingRecord().Count;
}

/// A placing that may change how large anything is on the window, as well as where it lies.
void CountReshaping()
{
    PlacingCount& placings = PlacingRecord();
    ++placings.Count;
    placings.Wholesale = ++placings.Reshaped;
    placings.Items.clear();
}

/// A placing that may change how large `item` and what it holds are on the window.
void CountReshaping(QQuickItem* item)
{
    PlacingCount& placings = PlacingRecord();
    if (!item || placings.Items.size() >= ReshapedItemsKept) {
        CountReshaping();
        return;
    }
    ++placings.Count;
    placings.Items.emplace_back(++placings.Reshaped, item);
}

/// Places an item by a plane transform that the scene computes.
class PlaneTransform final : public QQuickTransform
{
public:
    using QQuickTransform::QQuickTransform;

    void Set(const QTransform& transform)
    {
        if (transform == _transform)
            return;
        // A move alone, such as a glide's step, changes the translation and leaves every scale as it was.
        const bool reshaped = transform.m11() != _transform.m11() || transform.m12() != _transform.m12() ||
                              transform.m21() != _transform.m21() || transform.m22() != _transform.m22();
        _transform = transform;
        if (reshaped)
            CountReshaping(qobject_cast<QQuickItem*>(parent()));
        else
            ++PlacingsSoFar();
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(_transform); }

private:
    QTransform _transform;
};

/// The item's plane transform, made at its first placing. It is looked for from the item's last child back, where it
/// was added after the item's own children: an item is placed at every change of the scene, and a search from the
/// first child would pass over all of them each time.
PlaneTransform* TransformOf(QQuickItem& item)
{
    const QObjectList& children = item.children();
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        if (auto* transform = dynamic_cast<PlaneTransform*>(*child))
            return transform;
    auto* transform = new PlaneTransform(&item);
    transform->appendToItem(&item);
    return transform;
}

void Resize(QQuickItem& item, QSizeF size)
{
    if (item.size() == size)
        return;
    item.setSize(size);
    // What lies within may be laid out and scaled to the new size.
    CountReshaping();
}

/// The transform with the float arithmetic's last bits taken off its scale and rotation: a product of scales that
/// make one, worked out in floats, comes out a hair off one, and the software renderer draws whatever an item so
/// placed holds as a scaled picture, spread over its threads, where at one it copies the picture's pixels.
QTransform Settled(const Affine2& m)
{
    constexpr double step = 1.0 / 1024;
    constexpr double hair = 1e-5;
    const auto settled = [](float value) {
        const double nearest = std::round(value / step) * step;
        return std::abs(value - nearest) < hair ? nearest : double{value};
    };
    return {settled(m.A), settled(m.B), settled(m.C), settled(m.D), m.E, m.F};
}

/// From the item's own y-down coordinates to the window's; gives the item its size on the way.
Affine2 ItemToWindow(const Node& node, const Visual& visual, QQuickItem& item)
{
    Affine2 itemToNode;
    if (node.IsRect()) {
        const Rect rect = node.LocalRect();
        Resize(item, {rect.Width, rect.Height});
        itemToNode = {1, 0, 0, -1, rect.X, rect.Y + rect.Height};
    } else {
        Resize(item, {visual.PixelSize.X, visual.PixelSize.Y});
        const float k = 1 / Visual::PixelsPerUnit;
        itemToNode = {k, 0, 0, -k, -visual.PixelSize.X / 2 * k, visual.PixelSize.Y / 2 * k};
    }
    const Camera& camera = Scene::Current().MainCamera();
    const float scale = camera.PixelsPerUnit();
    const Vector2 screen = camera.ScreenSize();
    const Vector2 centre = camera.Position();
    const Affine2 worldToWindow{scale, 0, 0, -scale, screen.X / 2 - centre.X * scale, screen.Y / 2 + centre.Y * scale};
    return worldToWindow * node.LocalToWorld() * itemToNode;
}

void Place(const Node& node, const Visual& visual, QQuickItem& item)
{
    const Affine2 m = ItemToWindow(node, visual, item);
    TransformOf(item)->Set(Settled(m));
}

} // namespace

SceneItem::SceneItem(QQuickItem* parent) : QQuickItem(parent)
{
    _whileAlive.Add(Scene::Current().OnDraw, [this] { Synchronize(); });
}

SceneItem::~SceneItem() = default;

std::uint64_t SceneItem::Placings()
{
    return PlacingsSoFar();
}

std::uint64_t SceneItem::Reshapings()
{
    return PlacingRecord().Reshaped;
}

bool SceneItem::MayHaveReshaped(const QQuickItem& item, std::uint64_t seen)
{
    const PlacingCount& placings = PlacingRecord();
    if (seen >= placings.Reshaped)
        return false;
    if (seen < placings.Wholesale)
        return true;
    for (auto entry = placings.Items.crbegin(); entry != placings.Items.crend() && entry->first > seen; ++entry) {
        // An item that has gone since may have held this one.
        const QQuickItem* reshaped = entry->second.data();
        if (!reshaped || reshaped == &item || reshaped->isAncestorOf(&item))
            return true;
    }
    return false;
}

QQuickItem* SceneItem::RootOf(Sorting sorting) const
{
    const auto found = _roots.find(sorting);
    return found == _roots.end() ? nullptr : found->second;
}

QQuickItem* SceneItem::MakeRoot(Sorting sorting)
{
    if (QQuickItem* root = RootOf(sorting))
        return root;
    auto* root = new QQuickItem(this);
    root->setObjectName(QString::fromStdString(EnumName(sorting.Layer) + " " + std::to_string(sorting.Order)));
    _roots.emplace(sorting, root);
    // The map is ordered back to front; z follows it.
    qreal z = 0;
    for (const auto& [key, item] : _roots)
        item->setZ(z++);
    return root;
}

void SceneItem::Synchronize()
{
    Scene& scene = Scene::Current();
    const Vector2 size = scene.MainCamera().ScreenSize();
    setSize({size.X, size.Y});
    // A window that is not shown draws nothing, so Qt never moves the children of its rows, columns and flows: they
    // are laid out here as its drawing would, and whatever reads where an item is finds it where it would be drawn.
    if (window() && !window()->isExposed())
        LayOutPositioners(*this);
    if (_drawnRevision == scene.Revision() && _drawnCamera == scene.MainCamera().Revision())
        return;
    const bool rearranged = _arranged != scene.ArrangementRevision() || _drawnCamera != scene.MainCamera().Revision();
    _drawnRevision = scene.Revision();
    _drawnCamera = scene.MainCamera().Revision();
    _arranged = scene.ArrangementRevision();
    // A node that moves while its item is placed is placed again at the next drawing.
    const std::uint64_t epoch = scene.TransformEpoch();
    if (rearranged)
        Arrange();
    else
        PlaceMoved();
    _placedEpoch = epoch;
}

void SceneItem::Arrange()
{
    // Items may change parents and stacking here.
    CountReshaping();
    _shown.clear();
    std::unordered_set<QQuickItem*> shown;
    for (const Placement& placement : Scene::Current().DrawingOrder()) {
        const std::vector<Visual*> visuals = placement.Target->GetAll<Visual>();
        for (std::size_t index = 0; index < visuals.size(); ++index) {
            Visual* visual = visuals[index];
            QQuickItem* item = visual->Item();
            if (!item || !visual->IsActiveAndEnabled())
                continue;
            QQuickItem* root = MakeRoot(placement.Order);
            if (item->parentItem() != root)
                item->setParentItem(root);
            // An item put back goes last among its root's children: the stacking of the visuals of one node is
            // written into z, so that it does not depend on which of them came back when.
            item->setZ(static_cast<qreal>(placement.TreeIndex) +
                       static_cast<qreal>(index) / static_cast<qreal>(visuals.size()));
            item->setOpacity(placement.Opacity);
            Place(*placement.Target, *visual, *item);
            item->setVisible(true);
            shown.insert(item);
            _shown.push_back({Self(placement.Target), Self(visual)});
        }
    }
    // The renderer walks every item in the window at each drawing, hidden ones too: what is not shown leaves the
    // window until it is shown again. Hidden first, so that whatever still reads it finds it hidden.
    for (const auto& [sorting, root] : _roots)
        for (QQuickItem* child : root->childItems())
            if (!shown.contains(child)) {
                child->setVisible(false);
                child->setParentItem(nullptr);
            }
}

void SceneItem::PlaceMoved()
{
    for (const Shown& entry : _shown) {
        const auto node = entry.Target.lock();
        const auto visual = entry.Look.lock();
        if (!node || !visual || node->MovedAt() <= _placedEpoch)
            continue;
        if (QQuickItem* item = visual->Item())
            Place(*node, *visual, *item);
    }
}

} // namespace Platform
