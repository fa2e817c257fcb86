#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/IBeginDragHandler.h"
#include "Platform/Scene/IDragHandler.h"
#include "Platform/Scene/IEndDragHandler.h"
#include "Platform/Scene/IPointerClickHandler.h"
#include "Platform/Scene/PointerEvent.h"
#include "Runtime/Event.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Platform {

/// A vertical list of any length that makes only the cells that can be seen, and reuses them as they scroll out.
///
/// It lives on the node of a view and fills `viewport`, an item of that view that clips. Cells are made from
/// `cell`, each `extent` canvas units tall, and `bind` fills a cell for an index whenever it shows one. The list
/// scrolls under drags and coasts after them, and reports a click on a cell with its index; a press that turns into
/// a drag goes to the list, so cells may hold buttons.
class RecyclingList final : public Component,
                            public IBeginDragHandler,
                            public IDragHandler,
                            public IEndDragHandler,
                            public IPointerClickHandler
{
public:
    using Binder = std::function<void(std::size_t index, QQuickItem& cell)>;

    /// Each second of coasting keeps this share of the speed.
    static constexpr float CoastingKeptPerSecond = 0.05f;
    /// Below this speed, in canvas units a second, coasting stops.
    static constexpr float CoastingStopSpeed = 20;

    RecyclingList(QQuickItem& viewport, std::shared_ptr<QQmlComponent> cell, float extent, Binder bind);
    ~RecyclingList() override;

    /// Shows `count` entries, binding the visible cells again; the scroll position is kept where it still fits.
    void SetCount(std::size_t count);
    std::size_t Count() const { return _count; }
    /// Binds the visible cells again, for data that changed in place.
    void Refresh();
    /// Scrolls so that the entry is at the top, or as near as the end allows.
    void ScrollTo(std::size_t index);
    float Offset() const { return _offset; }
    /// Cells that exist, shown or waiting for reuse.
    std::size_t CellCount() const { return _cells.size(); }

    Event<std::size_t> OnCellClicked;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Update() override;
    std::optional<double> UpdateDueIn() const override;
    void OnDestroy() override;

private:
    struct Cell
    {
        QPointer<QQuickItem> Item;
        std::ptrdiff_t Index = -1;
    };

    float MaxOffset() const;
    void SetOffset(float offset);
    void Layout(bool rebind);
    /// Screen pixels to canvas units of the viewport.
    float ToUnits(float pixels) const;

    QPointer<QQuickItem> _viewport;
    QPointer<QQuickItem> _content;
    std::shared_ptr<QQmlComponent> _cellComponent;
    float _extent;
    Binder _bind;
    std::size_t _count = 0;
    float _offset = 0;
    float _velocity = 0;
    bool _dragging = false;
    std::deque<Cell> _cells; // a deque keeps its elements in place as it grows
};

} // namespace Platform
