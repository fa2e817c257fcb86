#include "Platform/Quick/RoundedPanel.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Platform {

RoundedPanel::RoundedPanel(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setAntialiasing(true);
}

void RoundedPanel::Register()
{
    static const bool registered = [] {
        qmlRegisterType<RoundedPanel>("Quadrel.Platform", 1, 0, "RoundedPanel");
        return true;
    }();
    static_cast<void>(registered);
}

void RoundedPanel::SetColour(const QColor& colour)
{
    SetLook(_colour, colour, &RoundedPanel::colorChanged);
}

void RoundedPanel::SetFillGradient(QObject* gradient)
{
    if (gradient == _gradient)
        return;
    if (_gradient)
        disconnect(_gradient, nullptr, this, nullptr);
    _gradient = gradient;
    if (gradient) {
        // A gradient tells of a change to its stops or its ends by a signal of its own type; any of them repaints.
        const QMetaObject* type = gradient->metaObject();
        const int restyle = metaObject()->indexOfSlot("Restyle()");
        for (int method = QObject::staticMetaObject.methodCount(); method < type->methodCount(); ++method)
            if (type->method(method).methodType() == QMetaMethod::Signal)
                QMetaObject::connect(gradient, method, this, restyle);
    }
    Restyle();
    Q_EMIT fillGradientChanged();
}

void RoundedPanel::SetBorderColour(const QColor& colour)
{
    SetLook(_borderColour, colour, &RoundedPanel::borderColorChanged);
}

void RoundedPanel::SetBorderWidth(qreal width)
{
    SetLook(_borderWidth, width, &RoundedPanel::borderWidthChanged);
}

void RoundedPanel::SetRadius(qreal radius)
{
    SetLook(_radius, radius, &RoundedPanel::radiusChanged);
}

void RoundedPanel::SetRimOnly(bool rimOnly)
{
    SetLook(_rimOnly, rimOnly, &RoundedPanel::rimOnlyChanged);
}

void RoundedPanel::Restyle()
{
    _stale = true;
    update();
}

void RoundedPanel::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        Restyle();
}

void RoundedPanel::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    disconnect(_synchronizing);
    // A parent that is scaled or moved does not tell the item: it looks before each drawing whether its picture
    // still lies on the window's pixels. At rest that asks nothing more; in motion the panel is painted again.
    if (value.window)
        _synchronizing = connect(
            value.window, &QQuickWindow::beforeSynchronizing, this,
            [this] {
                if (isVisible() && !_stale && Placement() != std::pair(_paintedFor, _paintedOffset))
                    update();
            },
            Qt::DirectConnection);
}

std::pair<qreal, QPointF> RoundedPanel::Placement() const
{
    // A unit square of the item as the window shows it: its corner, and its side in pixels. A parent's rotation
    // would widen it, which no screen has.
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QRectF unit = mapRectToScene(QRectF(0, 0, 1, 1));
    const QPointF origin = unit.topLeft() * ratio;
    // Rounded, so that the same place gives the same answer whatever the arithmetic's last bits.
    const auto rounded = [](qreal value) { return std::round(value * 1024) / 1024; };
    return {rounded(unit.width() * ratio),
            QPointF(rounded(origin.x() - std::floor(origin.x())), rounded(origin.y() - std::floor(origin.y())))};
}

QBrush RoundedPanel::Fill() const
{
    if (!_gradient)
        return _colour;
    QGradientStops stops;
    const QQmlListReference list(_gradient, "stops");
    for (qsizetype index = 0; index < list.count(); ++index)
        if (const QObject* stop = list.at(index))
            stops.push_back({stop->property("position").toReal(), stop->property("color").value<QColor>()});
    // In the order of their positions; stops at one position keep their own order.
    for (qsizetype index = 1; index < stops.size(); ++index)
        for (qsizetype at = index; at > 0 && stops[at].first < stops[at - 1].first; --at)
            std::swap(stops[at], stops[at - 1]);
    QLinearGradient linear;
    if (const QVariant x1 = _gradient->property("x1"); x1.isValid()) {
        linear = QLinearGradient(x1.toReal(), _gradient->property("y1").toReal(), _gradient->property("x2").toReal(),
                                 _gradient->property("y2").toReal());
        if (const QVariant spread = _gradient->property("spread"); spread.isValid())
            linear.setSpread(static_cast<QGradient::Spread>(spread.toInt()));
    } else if (_gradient->property("orientation").toInt() == Qt::Horizontal) {
        linear = QLinearGradient(0, 0, width(), 0);
    } else {
        linear = QLinearGradient(0, 0, 0, height());
    }
    linear.setStops(stops);
    return linear;
}

QImage RoundedPanel::Paint(qreal pixels, QPointF offset) const
{
    QImage picture(qCeil(width() * pixels + offset.x()), qCeil(height() * pixels + offset.y()),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, antialiasing());
    painter.translate(offset);
    painter.scale(pixels, pixels);
    // The path runs down the middle of the rim, so that the rim lies inside the item's edge.
    const qreal inset = _borderWidth / 2;
    const qreal corner = std::max(0.0, std::min({_radius, width() / 2, height() / 2}) - inset);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(inset, inset, width() - 2 * inset, height() - 2 * inset), corner, corner);
    painter.fillPath(outline, Fill());
    if (_borderWidth > 0)
        painter.strokePath(outline, QPen(_borderColour, _borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    return picture;
}

std::vector<QRectF> RoundedPanel::RimWindows() const
{
    // Each round end in three: a corner above and one below, each as tall as half the radius and starting where the
    // outer edge has come in at that height, and between them a strip as wide as the rim reaches in there (and a
    // unit more, for its smoothed edge). Then the straight runs, which reach a unit further in than the rim. The
    // windows meet on whole units, so that where the scene is not scaled they neither overlap nor leave a gap.
    const qreal w = width();
    const qreal h = height();
    const qreal radius = std::min(w, h) / 2;
    const qreal end = std::round(radius);
    const qreal cornerHeight = std::round(radius / 2);
    const qreal corner = std::floor(radius - std::sqrt(0.75) * radius);
    const qreal reach = radius - std::sqrt(std::max(0.0, std::pow(radius - _borderWidth, 2) - radius * radius / 4)) + 1;
    const qreal run = std::max(0.0, w - 2 * end);
    std::vector<QRectF> windows;
    for (const bool mirrored : {false, true}) {
        const auto at = [&](qreal inset, qreal width) { return mirrored ? w - inset - width : inset; };
        windows.emplace_back(at(corner, end - corner), 0, end - corner, cornerHeight);
        windows.emplace_back(at(0, std::ceil(reach)), cornerHeight, std::ceil(reach), h - 2 * cornerHeight);
        windows.emplace_back(at(corner, end - corner), h - cornerHeight, end - corner, cornerHeight);
    }
    windows.emplace_back(end, 0, run, _borderWidth + 1);
    windows.emplace_back(end, h - (_borderWidth + 1), run, _borderWidth + 1);
    return windows;
}

QSGNode* RoundedPanel::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (width() <= 0 || height() <= 0 || !window()) {
        delete old;
        return nullptr;
    }
    // Painted at the window's own pixels, whatever the scale of the item's parents, and shifted by where its corner
    // falls within a pixel, so that the picture's pixels are the window's and it is copied as it stands.
    const auto [pixels, offset] = Placement();
    if (pixels <= 0) {
        delete old;
        return nullptr;
    }
    if (old && !_stale && pixels == _paintedFor && offset == _paintedOffset)
        return old;
    delete old;
    const QImage picture = Paint(pixels, offset);
    _stale = false;
    _paintedFor = pixels;
    _paintedOffset = offset;
    ++_painted;

    auto* root = new QSGNode;
    const auto show = [&](const QRect& part) {
        QSGImageNode* node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(part == picture.rect() ? picture : picture.copy(part)));
        node->setOwnsTexture(true);
        node->setRect(QRectF((part.x() - offset.x()) / pixels, (part.y() - offset.y()) / pixels, part.width() / pixels,
                             part.height() / pixels));
        node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
        root->appendChildNode(node);
    };
    if (!_rimOnly) {
        show(picture.rect());
        return root;
    }
    for (const QRectF& window : RimWindows()) {
        // Edges shared by two windows round alike, so that no pixel is drawn twice.
        const auto edge = [&](qreal units, qreal shift) { return qRound(units * pixels + shift); };
        const QRect part = QRect(QPoint(edge(window.left(), offset.x()), edge(window.top(), offset.y())),
                                 QPoint(edge(window.right(), offset.x()) - 1, edge(window.bottom(), offset.y()) - 1))
                               .intersected(picture.rect());
        if (!part.isEmpty())
            show(part);
    }
    return root;
}

} // namespace Platform
