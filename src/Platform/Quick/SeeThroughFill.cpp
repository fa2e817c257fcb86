#include "Platform/Quick/SeeThroughFill.h"

#include "Platform/Quick/WindowPixels.h"

#include <QQuickWindow>
#include <QSGSimpleRectNode>

#include <algorithm>
#include <cmath>

namespace Platform {

SeeThroughFill::SeeThroughFill(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void SeeThroughFill::Register()
{
    static const bool registered = [] {
        qmlRegisterType<SeeThroughFill>("Quadrel.Platform", 1, 0, "SeeThroughFill");
        return true;
    }();
    static_cast<void>(registered);
}

void SeeThroughFill::SetColour(const QColor& colour)
{
    if (colour == _colour)
        return;
    _colour = colour;
    update();
    Q_EMIT colorChanged();
}

void SeeThroughFill::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    update();
}

void SeeThroughFill::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    disconnect(_frames);
    // A parent's move, or the window's new size, changes what the window shows of the fill without telling it: each
    // frame, before the scene is drawn, it looks whether it still lies where its bands were laid out. Hidden, as the
    // backdrops of the popups that a screen keeps closed are, it does not look; the first drawing that shows it again
    // does.
    if (value.window)
        _frames = connect(value.window, &QQuickWindow::afterAnimating, this, [this] {
            if (isVisible() && (Placement() != _drawnFor || window()->size() != _drawnIn))
                update();
        });
}

QRectF SeeThroughFill::Placement() const
{
    if (!window())
        return {};
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QRectF rect = mapRectToScene(boundingRect());
    return {rect.topLeft() * ratio, rect.size() * ratio};
}

QSGNode* SeeThroughFill::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    delete old;
    _drawnFor = Placement();
    _drawnIn = window() ? window()->size() : QSize();
    const qreal pixels = WindowPixelsPerUnit(*this);
    if (pixels <= 0 || width() <= 0 || height() <= 0 || _colour.alpha() == 0)
        return nullptr;
    // The window's pixels that the fill covers, taken as a fill without smoothing takes them: those whose middles lie
    // within it. A parent's rotation, which no screen has, would make them more than that.
    const QSizeF window = QSizeF(_drawnIn) * this->window()->effectiveDevicePixelRatio();
    const QRectF shown = _drawnFor & QRectF(QPointF(), window);
    const auto whole = [](qreal edge) { return static_cast<int>(std::ceil(edge - 0.5)); };
    const int left = whole(shown.left());
    const int right = whole(shown.right());
    const int top = whole(shown.top());
    const int bottom = whole(shown.bottom());
    if (left >= right || top >= bottom)
        return nullptr;
    // Bands of whole lines, which meet without a gap or an overlap.
    const auto inUnits = [&](QPointF pixel) { return (pixel - _drawnFor.topLeft()) / pixels; };
    auto* root = new QSGNode;
    for (int from = top; from < bottom; from += RowsCopiedAlone) {
        // A plain rectangle, which the software renderer fills without smoothing its edges: smoothed, even a band
        // this low is spread over its threads.
        root->appendChildNode(new QSGSimpleRectNode(
            QRectF(inUnits(QPointF(left, from)), inUnits(QPointF(right, std::min(from + RowsCopiedAlone, bottom)))),
            _colour));
    }
    return root;
}

} // namespace Platform
