#include "Platform/Quick/RoundedPanel.h"

#include "Platform/Quick/Covers.h"
#include "Platform/Quick/SceneItem.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/WindowPixels.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGSimpleRectNode>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

/// The pixels of the largest panel that is painted and kept whole, whatever its shape: 512 KiB of picture.
constexpr qsizetype WholePictureLimit = 128 * 1024;

} // namespace

RoundedPanel::RoundedPanel(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setAntialiasing(true);
    connect(this, &QQuickItem::opacityChanged, this, &RoundedPanel::FollowOpacity);
    connect(this, &QQuickItem::scaleChanged, this, &RoundedPanel::TellCover);
    connect(this, &QQuickItem::rotationChanged, this, &RoundedPanel::TellCover);
    connect(this, &QQuickItem::zChanged, this, &RoundedPanel::Restack);
}

RoundedPanel::~RoundedPanel()
{
    if (_coverTold)
        Covers::Set(*this, QRectF());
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

void RoundedPanel::SetInBands(bool inBands)
{
    SetLook(_inBands, inBands, &RoundedPanel::inBandsChanged);
}

void RoundedPanel::SetShownPart(const QRectF& part)
{
    SetLook(_shownPart, part, &RoundedPanel::shownPartChanged);
}

void RoundedPanel::SetCovering(bool covering)
{
    SetLook(_covering, covering, &RoundedPanel::coveringChanged);
}

QVariantList RoundedPanel::Texts() const
{
    QVariantList texts;
    for (const QPointer<QQuickItem>& text : _texts)
        if (text)
            texts.push_back(QVariant::fromValue<QQuickItem*>(text));
    return texts;
}

void RoundedPanel::SetTexts(const QVariantList& texts)
{
    std::vector<QPointer<QQuickItem>> items;
    for (const QVariant& text : texts)
        if (auto* item = qobject_cast<QQuickItem*>(text.value<QObject*>()))
            items.emplace_back(item);
    if (items == _texts)
        return;
    for (const QMetaObject::Connection& connection : _textWatching)
        disconnect(connection);
    _textWatching.clear();
    _texts = std::move(items);
    const int restyle = metaObject()->indexOfSlot("Restyle()");
    for (const QPointer<QQuickItem>& text : _texts) {
        const QMetaObject* type = text->metaObject();
        for (const char* changed : {"textChanged(QString)", "fontChanged(QFont)", "colorChanged()", "fontInfoChanged()",
                                    "effectiveHorizontalAlignmentChanged()", "paddingChanged()",
                                    "verticalAlignmentChanged(QQuickText::VAlignment)"})
            if (const int signal = type->indexOfSignal(changed); signal >= 0)
                _textWatching.push_back(QMetaObject::connect(text, signal, this, restyle));
        // Its place over the panel: its own and that of each item up to one that holds the panel too.
        for (QQuickItem* up = text; up && up != this && !up->isAncestorOf(this); up = up->parentItem())
            for (const auto moved :
                 {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged})
                _textWatching.push_back(connect(up, moved, this, &RoundedPanel::Restyle));
    }
    Restyle();
    Q_EMIT textsChanged();
}

void RoundedPanel::Restyle()
{
    _stale = true;
    update();
    TellCover();
}

void RoundedPanel::Restack()
{
    // The same part of the scene may now lie over other items, or beneath them.
    if (std::exchange(_coverTold, false))
        Covers::Set(*this, QRectF());
    TellCover();
}

void RoundedPanel::TellCover()
{
    if (!_covering && !_coverTold)
        return;
    QRectF scene;
    if (_covering && _shownPart.isEmpty() && window() && isVisible() && width() > 0 && height() > 0 && Unfaded())
        if (const qreal pixels = Placement().first; pixels > 0)
            if (const std::optional<QRectF> middle = OpaqueMiddle(pixels))
                scene = mapRectToScene(*middle);
    _coverTold = !scene.isEmpty();
    Covers::Set(*this, scene);
}

void RoundedPanel::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        Restyle();
    if (newGeometry.topLeft() != oldGeometry.topLeft()) {
        _moved = true;
        TellCover();
    }
}

void RoundedPanel::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        Watch();
    if (change == ItemVisibleHasChanged)
        TellCover();
    if (change != ItemSceneChange)
        return;
    disconnect(_synchronizing);
    disconnect(_screen);
    Watch();
    // A parent that is scaled or moved does not tell the item: it looks before a drawing whether its picture still
    // lies on the window's pixels, but only after one of its parents or the scene moved something. At rest that
    // asks nothing; in motion the panel is painted again.
    if (value.window) {
        _synchronizing = connect(
            value.window, &QQuickWindow::beforeSynchronizing, this,
            [this] {
                if (!isVisible() || _stale)
                    return;
                const std::uint64_t placements = SceneItem::Placings();
                if (!_moved && placements == _placementsSeen)
                    return;
                _moved = false;
                _placementsSeen = placements;
                if (Placement() != std::pair(_paintedFor, _paintedOffset))
                    update();
            },
            Qt::DirectConnection);
        _screen = connect(value.window, &QWindow::screenChanged, this, &RoundedPanel::MarkMoved);
    }
}

void RoundedPanel::Watch()
{
    for (const QMetaObject::Connection& connection : _watching)
        disconnect(connection);
    _watching.clear();
    _moved = true;
    const int moved = metaObject()->indexOfSlot("MarkMoved()");
    for (QQuickItem* up = parentItem(); up; up = up->parentItem()) {
        _watching.push_back(connect(up, &QQuickItem::xChanged, this, &RoundedPanel::MarkMoved));
        _watching.push_back(connect(up, &QQuickItem::yChanged, this, &RoundedPanel::MarkMoved));
        _watching.push_back(connect(up, &QQuickItem::scaleChanged, this, &RoundedPanel::MarkMoved));
        _watching.push_back(connect(up, &QQuickItem::rotationChanged, this, &RoundedPanel::MarkMoved));
        _watching.push_back(connect(up, &QQuickItem::transformOriginChanged, this, &RoundedPanel::MarkMoved));
        _watching.push_back(connect(up, &QQuickItem::opacityChanged, this, &RoundedPanel::FollowOpacity));
        _watching.push_back(connect(up, &QQuickItem::parentChanged, this, &RoundedPanel::Watch));
        _watching.push_back(connect(up, &QQuickItem::zChanged, this, &RoundedPanel::Restack));
        // A transform of QML's (a `Translate`, a `Scale`) tells of its change by a signal of its own type.
        const QQmlListReference transforms(up, "transform");
        for (qsizetype index = 0; index < transforms.count(); ++index) {
            QObject* transform = transforms.at(index);
            if (!transform)
                continue;
            const QMetaObject* type = transform->metaObject();
            for (int method = QObject::staticMetaObject.methodCount(); method < type->methodCount(); ++method)
                if (type->method(method).methodType() == QMetaMethod::Signal)
                    _watching.push_back(QMetaObject::connect(transform, method, this, moved));
        }
    }
    Restack();
}

void RoundedPanel::MarkMoved()
{
    _moved = true;
    TellCover();
}

void RoundedPanel::FollowOpacity()
{
    if (!_covering)
        return;
    update();
    TellCover();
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

QImage RoundedPanel::Paint(qreal pixels, QPointF offset, const QRect& part) const
{
    QImage picture(part.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, antialiasing());
    // By whole pixels, so that a part comes out as those pixels of the whole picture would.
    painter.translate(offset - QPointF(part.topLeft()));
    painter.scale(pixels, pixels);
    // The path runs down the middle of the rim, so that the rim lies inside the item's edge.
    const qreal inset = _borderWidth / 2;
    const qreal corner = std::max(0.0, std::min({_radius, width() / 2, height() / 2}) - inset);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(inset, inset, width() - 2 * inset, height() - 2 * inset), corner, corner);
    painter.fillPath(outline, Fill());
    if (_borderWidth > 0)
        painter.strokePath(outline, QPen(_borderColour, _borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (const QPointer<QQuickItem>& text : _texts)
        if (text)
            PaintText(painter, *text, mapFromItem(text, QPointF(0, 0)));
    return picture;
}

bool RoundedPanel::FillsEvenlyAcross() const
{
    if (!_gradient)
        return true;
    if (const QVariant x1 = _gradient->property("x1"); x1.isValid())
        return x1.toReal() == _gradient->property("x2").toReal();
    return _gradient->property("orientation").toInt() != Qt::Horizontal;
}

std::optional<RoundedPanel::Frame> RoundedPanel::FrameWindows(qreal pixels) const
{
    // Two pixels at least for the smoothed edge, which must not reach what is drawn from one column.
    const qreal smoothing = 2 / pixels;
    const qreal w = width();
    const qreal h = height();
    const qreal band = std::min({_radius, w / 2, h / 2}) + smoothing;
    const qreal side = std::max<qreal>(_borderWidth, 0) + smoothing;
    if (h - 2 * band <= 0 || w - 2 * side <= 0 || !FillsEvenlyAcross())
        return std::nullopt;
    Frame frame;
    frame.Edges = {QRectF(0, band, side, h - 2 * band), QRectF(w - side, band, side, h - 2 * band)};
    // Between its corners the top and the bottom run straight, and each row of them is of one colour.
    for (const qreal top : {0.0, h - band}) {
        if (w - 2 * band <= 0) {
            frame.Edges.emplace_back(0, top, w, band);
            continue;
        }
        frame.Edges.emplace_back(0, top, band, band);
        frame.Edges.emplace_back(w - band, top, band, band);
        frame.Runs.emplace_back(band, top, w - 2 * band, band);
    }
    if (Fill().style() != Qt::SolidPattern || _colour.alpha() > 0)
        frame.Inside = QRectF(side, band, w - 2 * side, h - 2 * band);
    return frame;
}

std::optional<QRectF> RoundedPanel::OpaqueMiddle(qreal pixels) const
{
    const QBrush fill = Fill();
    if (fill.style() == Qt::SolidPattern) {
        if (fill.color().alpha() < 255)
            return std::nullopt;
    } else {
        const QGradientStops stops = fill.gradient()->stops();
        if (stops.empty() || !std::all_of(stops.begin(), stops.end(),
                                          [](const QGradientStop& stop) { return stop.second.alpha() == 255; }))
            return std::nullopt;
    }
    // The fill's path runs down the middle of the rim; the rim's inner half lies over the fill and leaves it opaque,
    // whatever the rim's colour. Between the corners the fill reaches the path from top to bottom; two pixels more
    // keep the smoothed edge out.
    const qreal inset = _borderWidth / 2 + 2 / pixels;
    const qreal corner = std::max(0.0, std::min({_radius, width() / 2, height() / 2}) - _borderWidth / 2);
    const QRectF middle(inset + corner, inset, width() - 2 * (inset + corner), height() - 2 * inset);
    if (middle.width() <= 0 || middle.height() <= 0)
        return std::nullopt;
    return middle;
}

bool RoundedPanel::Unfaded() const
{
    for (const QQuickItem* item = this; item; item = item->parentItem())
        if (item->opacity() < 1)
            return false;
    return true;
}

void RoundedPanel::PlaceCover()
{
    // Under an opacity below 1 the renderer covers nothing with the rectangle, but would blend it into the panel's
    // picture: it is left empty then. A rectangle set again, even as it was, is repainted whole.
    const QRectF wanted = Unfaded() ? _coverMiddle : QRectF();
    if (_cover->rect() != wanted)
        _cover->setRect(wanted);
}

QSGNode* RoundedPanel::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    QSGNode* drawn = Draw(old);
    if (!drawn)
        _cover = nullptr;
    else if (_cover)
        PlaceCover();
    return drawn;
}

QSGNode* RoundedPanel::Draw(QSGNode* old)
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
    const bool upToDate = !_stale && pixels == _paintedFor && offset == _paintedOffset;
    if (old && upToDate)
        return old;
    delete old;
    _cover = nullptr;
    // A panel that left the window and comes back as it was draws from the pictures it kept: a screen shown again
    // would otherwise paint every panel on it in its first drawing.
    if (!upToDate) {
        _pictures.clear();
        ++_painted;
    }
    _stale = false;
    _moved = false;
    _placementsSeen = SceneItem::Placings();
    _paintedFor = pixels;
    _paintedOffset = offset;
    // Told of once the drawing is over: what follows it may change the scene, which the drawing must not see.
    if (pixels != _pixelsPerUnit || offset != _pixelOffset)
        QMetaObject::invokeMethod(
            this,
            [this, pixels, offset] {
                if (pixels == _pixelsPerUnit && offset == _pixelOffset)
                    return;
                _pixelsPerUnit = pixels;
                _pixelOffset = offset;
                Q_EMIT pixelsPerUnitChanged();
            },
            Qt::QueuedConnection);

    // The whole picture's pixels, of which only the parts shown are painted.
    const QRect whole(0, 0, qCeil(width() * pixels + offset.x()), qCeil(height() * pixels + offset.y()));
    _kept = 0;
    // The parts are shown in the same order at each drawing of the same looks, so the nth part is the nth picture.
    std::size_t shown = 0;
    // Each part is copied pixel for pixel, its nearest pixel taken where the scale is a hair off the picture's (a
    // fitted screen's): smoothing would spread every copy of a see-through picture over the renderer's threads.
    const auto show = [&](const QRect& part, const QRect& painted) -> QSGNode* {
        if (shown == _pictures.size())
            _pictures.push_back(Paint(pixels, offset, painted));
        const QImage& image = _pictures[shown++];
        _kept += qsizetype{image.width()} * image.height();
        QSGImageNode* node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(image));
        node->setOwnsTexture(true);
        node->setRect(QRectF((part.x() - offset.x()) / pixels, (part.y() - offset.y()) / pixels, part.width() / pixels,
                             part.height() / pixels));
        node->setFiltering(QSGTexture::Nearest);
        return node;
    };
    // Edges shared by two windows round alike, so that no pixel is drawn twice; the item's own edges take in the
    // pixels that its smoothed edge reaches into.
    const auto edge = [&](qreal units, qreal end, qreal shift, int last) {
        return units <= 0 ? 0 : units >= end ? last : qRound(units * pixels + shift);
    };
    const auto inPixels = [&](const QRectF& window) {
        return QRect(QPoint(edge(window.left(), width(), offset.x(), whole.width()),
                            edge(window.top(), height(), offset.y(), whole.height())),
                     QPoint(edge(window.right(), width(), offset.x(), whole.width()) - 1,
                            edge(window.bottom(), height(), offset.y(), whole.height()) - 1))
            .intersected(whole);
    };
    // The pixels that the part touches at all, so that the copy leaves no seam at its edges.
    if (!_shownPart.isEmpty()) {
        const QRect part = QRect(QPoint(qFloor(_shownPart.left() * pixels + offset.x()),
                                        qFloor(_shownPart.top() * pixels + offset.y())),
                                 QPoint(qCeil(_shownPart.right() * pixels + offset.x()) - 1,
                                        qCeil(_shownPart.bottom() * pixels + offset.y()) - 1))
                               .intersected(whole);
        return part.isEmpty() ? nullptr : show(part, part);
    }
    // A rim with nothing inside is one picture: a change of its opacity then marks one rectangle of the window, where
    // windows onto its band made every item under and over it work through a region of many rectangles, which cost
    // the renderer more than the pixels that the windows spared.
    // A panel of a card's size is one picture too: each node costs every drawing a visit and a share of the region
    // arithmetic, whether or not the drawing touches it, which a few pixels kept apart do not repay.
    const bool small = qsizetype{whole.width()} * whole.height() <= WholePictureLimit;
    const std::optional<Frame> frame = _rimOnly || small || !_texts.empty() ? std::nullopt : FrameWindows(pixels);
    // A covering panel's rectangle comes first, beneath its pictures.
    const std::optional<QRectF> middle = _covering ? OpaqueMiddle(pixels) : std::nullopt;
    const auto covered = [&](QSGNode* pictures) -> QSGNode* {
        if (!middle)
            return pictures;
        _coverMiddle = *middle;
        const QBrush fill = Fill();
        _cover =
            new QSGSimpleRectNode(QRectF(), fill.gradient() ? fill.gradient()->stops().front().second : fill.color());
        if (pictures->type() == QSGNode::BasicNodeType) {
            pictures->prependChildNode(_cover);
            return pictures;
        }
        auto* root = new QSGNode;
        root->appendChildNode(_cover);
        root->appendChildNode(pictures);
        return root;
    };
    if (!frame && !_inBands)
        return covered(show(whole, whole));
    auto* root = new QSGNode;
    if (!frame) {
        const int bands = BandsFor(whole.height());
        for (int band = 0; band < bands; ++band) {
            const int top = whole.height() * band / bands;
            const QRect part(0, top, whole.width(), whole.height() * (band + 1) / bands - top);
            root->appendChildNode(show(part, part));
        }
        return covered(root);
    }
    for (const QRectF& window : frame->Edges)
        if (const QRect part = inPixels(window); !part.isEmpty())
            root->appendChildNode(show(part, part));
    // Each row of these is of one colour: one column of them, in their middle, drawn across.
    const auto across = [&](const QRectF& window) {
        if (const QRect part = inPixels(window); !part.isEmpty())
            root->appendChildNode(show(part, QRect(part.x() + part.width() / 2, part.y(), 1, part.height())));
    };
    for (const QRectF& window : frame->Runs)
        across(window);
    if (frame->Inside)
        across(*frame->Inside);
    return covered(root);
}

} // namespace Platform
