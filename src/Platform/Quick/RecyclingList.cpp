/*
 * Shows a long list through a small pool of cells, each placed at its index times the extent, less
 * the scroll offset. New counts, refreshes and scrolling all end in `Layout`, the one place that
 * makes, places and binds cells. A drag moves the offset and leaves a velocity behind, which
 * `Update` spends once the finger has gone.
 */
#include "Platform/Quick/RecyclingList.h"

#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/MainLoop.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace Platform {

// The extent is at least one, since the layout and the click both divide by it.
RecyclingList::RecyclingList(QQuickItem& viewport, std::shared_ptr<QQmlComponent> cell, float extent, Binder bind) :
    _viewport(&viewport), _cellComponent(std::move(cell)), _extent(std::max(extent, 1.f)), _bind(std::move(bind))
{
    if (!_cellComponent || !_cellComponent->isReady())
        throw ArgumentException("A list needs a cell that has loaded");
    viewport.setClip(true);
    _content = new QQuickItem(&viewport);
    QQmlEngine::setObjectOwnership(_content, QQmlEngine::CppOwnership);
}

// `_content` is a child of the viewport and may have gone with it, in which case the guarded
// pointer is null.
RecyclingList::~RecyclingList()
{
    if (_content)
        _content->deleteLater();
}

void RecyclingList::SetCount(std::size_t count)
{
    _count = count;
    // Fewer entries may leave the offset past the end: with cells of 50 in a viewport of 300,
    // going from 20 entries to 10 lowers the furthest offset from 700 to 200.
    _offset = std::clamp(_offset, 0.f, MaxOffset());
    Layout(true);
}

void RecyclingList::Refresh()
{
    Layout(true);
}

void RecyclingList::ScrollTo(std::size_t index)
{
    _velocity = 0;
    SetOffset(static_cast<float>(index) * _extent);
}

float RecyclingList::MaxOffset() const
{
    const float height = _viewport ? static_cast<float>(_viewport->height()) : 0;
    return std::max(0.f, static_cast<float>(_count) * _extent - height);
}

void RecyclingList::SetOffset(float offset)
{
    offset = std::clamp(offset, 0.f, MaxOffset());
    if (offset == _offset)
        return;
    _offset = offset;
    Layout(false);
}

// With an extent of 50, a height of 120 and an offset of 70, `first` is 1 and `last` is 3, and
// cell 1 stands at -20, partly cut off. An empty list gives a `last` of -1, so every cell is
// hidden.
void RecyclingList::Layout(bool rebind)
{
    if (!_viewport || !_content)
        return;
    const float height = static_cast<float>(_viewport->height());
    _content->setWidth(_viewport->width());
    const auto first = static_cast<std::ptrdiff_t>(std::floor(_offset / _extent));
    const auto last = std::min(static_cast<std::ptrdiff_t>(std::ceil((_offset + height) / _extent)),
                               static_cast<std::ptrdiff_t>(_count)) -
                      1;

    // Cells out of view are free for reuse; a cell keeps its index while it stays in view.
    std::vector<Cell*> free;
    for (Cell& cell : _cells)
        if (cell.Index < first || cell.Index > last) {
            // An index of -1 lies below any `first`, so a cell left unused is found free again at
            // the next layout.
            cell.Index = -1;
            free.push_back(&cell);
        }
    for (std::ptrdiff_t index = std::max<std::ptrdiff_t>(first, 0); index <= last; ++index) {
        Cell* cell = nullptr;
        bool bind = rebind;
        for (Cell& candidate : _cells)
            if (candidate.Index == index)
                cell = &candidate;
        if (!cell) {
            // A new or reused cell holds nothing of this entry yet, so it is bound even when the
            // layout only scrolls.
            bind = true;
            if (!free.empty()) {
                cell = free.back();
                free.pop_back();
            } else {
                auto* item = qobject_cast<QQuickItem*>(_cellComponent->create(qmlContext(_viewport.data())));
                if (!item)
                    throw InvalidOperationException("A list cell could not be made: " +
                                                    _cellComponent->errorString().toStdString());
                QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
                item->setParent(_content);
                item->setParentItem(_content);
                _cells.push_back({item, -1});
                cell = &_cells.back();
            }
            cell->Index = index;
        }
        cell->Item->setVisible(true);
        cell->Item->setWidth(_viewport->width());
        cell->Item->setHeight(_extent);
        cell->Item->setY(static_cast<float>(index) * _extent - _offset);
        if (bind)
            Guarded([&] { _bind(static_cast<std::size_t>(index), *cell->Item); });
    }
    for (Cell* cell : free)
        if (cell->Item)
            cell->Item->setVisible(false);
}

// Gives nought where there is no node or no scale, so that a drag then moves nothing instead of
// dividing by nought.
float RecyclingList::ToUnits(float pixels) const
{
    const Node* node = NodeOrNull();
    const float scale = node ? std::abs(node->LossyScale().Y) : 0;
    const float perUnit = scale * Scene::Current().MainCamera().PixelsPerUnit();
    return perUnit > 0 ? pixels / perUnit : 0;
}

void RecyclingList::OnBeginDrag(const PointerEvent&)
{
    _dragging = true;
    _velocity = 0;
}

void RecyclingList::OnDrag(const PointerEvent& event)
{
    // Screen y grows upwards; content moves with the finger.
    const float delta = ToUnits(event.Delta.Y);
    // At least a millisecond, so that a frame of no length cannot make the velocity infinite.
    const float seconds = std::max(MainLoop::RealDeltaTime(), 1e-3f);
    _velocity = delta / seconds;
    SetOffset(_offset + delta);
}

void RecyclingList::OnEndDrag(const PointerEvent&)
{
    _dragging = false;
}

void RecyclingList::OnPointerClick(const PointerEvent& event)
{
    // The release that ends a scroll is no choice of a row.
    if (event.Dragging || !_viewport || !_viewport->window())
        return;
    // Pointer positions count up from the bottom and Qt's down from the top, hence the flip.
    const float height = Scene::Current().MainCamera().ScreenSize().Y;
    const QPointF local = _viewport->mapFromScene(QPointF(event.Position.X, height - event.Position.Y));
    const auto index = static_cast<std::ptrdiff_t>(std::floor((static_cast<float>(local.y()) + _offset) / _extent));
    if (index >= 0 && index < static_cast<std::ptrdiff_t>(_count))
        OnCellClicked.RaiseGuarded(static_cast<std::size_t>(index));
}

// The same condition as the early return in `Update`; the two must change together.
std::optional<double> RecyclingList::UpdateDueIn() const
{
    return _dragging || _velocity == 0 ? std::nullopt : std::optional(0.0);
}

void RecyclingList::Update()
{
    if (_dragging || _velocity == 0)
        return;
    const float seconds = MainLoop::DeltaTime();
    SetOffset(_offset + _velocity * seconds);
    // The loss depends on time and not on the number of frames: 1000 units a second fall to about
    // 224 after half a second.
    _velocity *= std::pow(CoastingKeptPerSecond, seconds);
    if (std::abs(_velocity) < CoastingStopSpeed || _offset <= 0 || _offset >= MaxOffset())
        _velocity = 0;
}

void RecyclingList::OnDestroy()
{
    // Only the records go here; the items are children of `_content` and are deleted with it.
    _cells.clear();
}

} // namespace Platform
