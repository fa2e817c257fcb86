#include "Platform/Quick/OpaqueCopy.h"

#include "Platform/Quick/WindowPixels.h"

#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <cmath>
#include <utility>

namespace Platform {

namespace {

bool Whole(qreal pixels)
{
    return std::abs(pixels - std::round(pixels)) < 1.0 / 64;
}

bool Opaque(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(row[x]) < 255)
                return false;
    }
    return true;
}

} // namespace

OpaqueCopy::OpaqueCopy(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

OpaqueCopy::~OpaqueCopy()
{
    if (_grab)
        _grab->disconnect(this);
}

void OpaqueCopy::Register()
{
    static const bool registered = [] {
        qmlRegisterType<OpaqueCopy>("Quadrel.Platform", 1, 0, "OpaqueCopy");
        return true;
    }();
    static_cast<void>(registered);
}

void OpaqueCopy::SetSource(QQuickItem* source)
{
    if (source == _source)
        return;
    _source = source;
    retake();
    Q_EMIT sourceChanged();
}

void OpaqueCopy::retake()
{
    // The picture of the old looks would show over the new ones until the new one is taken: the source shows itself
    // meanwhile.
    Drop();
    _asked = false;
    if (_grab)
        _again = true;
    update();
}

void OpaqueCopy::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    disconnect(_synchronizing);
    // A parent that moves or is scaled does not tell the item: it looks where it lies before each drawing, before
    // the scene's nodes are brought up to date, so that a picture taken elsewhere never shows.
    if (value.window)
        _synchronizing = connect(value.window, &QQuickWindow::beforeSynchronizing, this, &OpaqueCopy::LookWhereItLies,
                                 Qt::DirectConnection);
}

QRectF OpaqueCopy::Placement() const
{
    if (!window())
        return {};
    const QRectF scene = mapRectToScene(QRectF(0, 0, width(), height()));
    const qreal ratio = window()->effectiveDevicePixelRatio();
    // Rounded, so that the same place gives the same answer whatever the arithmetic's last bits.
    const auto rounded = [&](qreal value) { return std::round(value * ratio * 1024) / 1024; };
    return {rounded(scene.x()), rounded(scene.y()), rounded(scene.width()), rounded(scene.height())};
}

void OpaqueCopy::LookWhereItLies()
{
    const QRectF now = Placement();
    if (now != _takenAt) {
        // Moved, or being moved: the picture goes at once, and another is taken once the item has stood still for
        // a drawing, which this asks for.
        _takenAt = now;
        _asked = false;
        Drop();
        if (_grab)
            _again = true;
        update();
        return;
    }
    // A hidden source is pictured as nothing: the picture is asked for once it shows.
    if (_asked || _grab || !isVisible())
        return;
    _asked = true;
    if (Whole(now.x()) && Whole(now.y()) && Whole(now.width()) && Whole(now.height()) && !now.isEmpty())
        // Not within the drawing: a picture asked for here would be taken in the middle of it.
        QMetaObject::invokeMethod(this, &OpaqueCopy::Take, Qt::QueuedConnection);
}

void OpaqueCopy::Take()
{
    // An item of a window that is not shown cannot be pictured.
    if (_grab || !_source || !window() || !window()->isVisible())
        return;
    _grab = _source->grabToImage(_takenAt.size().toSize());
    if (!_grab)
        return;
    connect(_grab.data(), &QQuickItemGrabResult::ready, this, [this] {
        const QImage picture = _grab->image();
        // The result goes after it has told of itself, not while it does.
        QMetaObject::invokeMethod(this, [done = std::exchange(_grab, {})] {}, Qt::QueuedConnection);
        if (_again) {
            _again = false;
            _asked = false;
            update();
            return;
        }
        Keep(picture);
    });
}

void OpaqueCopy::Keep(const QImage& picture)
{
    const QImage premultiplied = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // What shows through a see-through source would be hidden by an opaque copy.
    if (premultiplied.isNull() || !Opaque(premultiplied))
        return;
    const QImage opaque = premultiplied.convertToFormat(QImage::Format_RGB32);
    _bands.clear();
    const int bands = BandsFor(opaque.height());
    for (int band = 0; band < bands; ++band) {
        const int top = opaque.height() * band / bands;
        _bands.push_back(opaque.copy(0, top, opaque.width(), opaque.height() * (band + 1) / bands - top));
    }
    _newBands = true;
    ++_taken;
    update();
}

void OpaqueCopy::Drop()
{
    if (_bands.empty())
        return;
    _bands.clear();
    _newBands = true;
    update();
}

QSGNode* OpaqueCopy::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (_bands.empty() || !window()) {
        delete old;
        _newBands = false;
        return nullptr;
    }
    if (old && !_newBands)
        return old;
    delete old;
    _newBands = false;
    auto* root = new QSGNode;
    int rows = 0;
    for (const QImage& band : _bands)
        rows += band.height();
    const qreal unitsPerRow = height() / rows;
    int top = 0;
    for (const QImage& band : _bands) {
        QSGImageNode* node = window()->createImageNode();
        // A picture without an alpha channel is opaque to the renderer, which then paints nothing under it.
        node->setTexture(window()->createTextureFromImage(band));
        node->setOwnsTexture(true);
        node->setRect(QRectF(0, top * unitsPerRow, width(), band.height() * unitsPerRow));
        node->setFiltering(QSGTexture::Nearest);
        root->appendChildNode(node);
        top += band.height();
    }
    return root;
}

} // namespace Platform
