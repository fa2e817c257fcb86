#include "Platform/Quick/StillCopy.h"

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

StillCopy::StillCopy(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

StillCopy::~StillCopy()
{
    if (_grab)
        _grab->disconnect(this);
    if (!_bands.empty())
        ShowSource(true);
}

void StillCopy::Register()
{
    static const bool registered = [] {
        qmlRegisterType<StillCopy>("Quadrel.Platform", 1, 0, "StillCopy");
        return true;
    }();
    static_cast<void>(registered);
}

void StillCopy::SetSource(QQuickItem* source)
{
    if (source == _source)
        return;
    // The old source shows itself again.
    Drop();
    _source = source;
    retake();
    Q_EMIT sourceChanged();
}

void StillCopy::retake()
{
    // The picture of the old looks would show over the new ones until the new one is taken: the source shows itself
    // meanwhile.
    Drop();
    _asked = false;
    if (_grab)
        _again = true;
    update();
}

void StillCopy::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && !value.boolValue) {
        // A hidden copy shows nothing, and the source it hid would show nothing either: the source shows itself,
        // and the picture is taken again once the copy shows.
        Drop();
        _asked = false;
        return;
    }
    if (change != ItemSceneChange)
        return;
    disconnect(_synchronizing);
    // A parent that moves or is scaled does not tell the item: it looks where it lies before each drawing, before
    // the scene's nodes are brought up to date, so that a picture taken elsewhere never shows.
    if (value.window)
        _synchronizing = connect(value.window, &QQuickWindow::beforeSynchronizing, this, &StillCopy::LookWhereItLies,
                                 Qt::DirectConnection);
}

QRectF StillCopy::Placement() const
{
    if (!window())
        return {};
    const QRectF scene = mapRectToScene(QRectF(0, 0, width(), height()));
    const qreal ratio = window()->effectiveDevicePixelRatio();
    // Rounded, so that the same place gives the same answer whatever the arithmetic's last bits.
    const auto rounded = [&](qreal value) { return std::round(value * ratio * 1024) / 1024; };
    return {rounded(scene.x()), rounded(scene.y()), rounded(scene.width()), rounded(scene.height())};
}

bool StillCopy::Upright() const
{
    // A turned or mirrored item's picture would be taken the wrong way round its box.
    const QPointF origin = mapToScene(QPointF(0, 0));
    const QPointF across = mapToScene(QPointF(1, 0)) - origin;
    const QPointF down = mapToScene(QPointF(0, 1)) - origin;
    return across.x() > 0 && down.y() > 0 && std::abs(across.y()) < 1e-9 && std::abs(down.x()) < 1e-9;
}

void StillCopy::LookWhereItLies()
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
    if (Whole(now.x()) && Whole(now.y()) && Whole(now.width()) && Whole(now.height()) && !now.isEmpty() && Upright())
        // Not within the drawing: a picture asked for here would be taken in the middle of it.
        QMetaObject::invokeMethod(this, &StillCopy::Take, Qt::QueuedConnection);
}

void StillCopy::Take()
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

void StillCopy::Keep(const QImage& picture)
{
    QImage kept = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (kept.isNull() || !_source)
        return;
    // A picture without an alpha channel is opaque to the renderer, which then paints nothing under it; a
    // see-through one keeps its alpha, so that what lies under the source still shows through it.
    _opaque = Opaque(kept);
    if (_opaque)
        kept = kept.convertToFormat(QImage::Format_RGB32);
    _bands.clear();
    const int bands = BandsFor(kept.height());
    for (int band = 0; band < bands; ++band) {
        const int top = kept.height() * band / bands;
        _bands.push_back(kept.copy(0, top, kept.width(), kept.height() * (band + 1) / bands - top));
    }
    _newBands = true;
    ++_taken;
    ShowSource(false);
    update();
}

void StillCopy::Drop()
{
    if (_bands.empty())
        return;
    _bands.clear();
    _newBands = true;
    ShowSource(true);
    update();
}

void StillCopy::ShowSource(bool shown)
{
    if (_source)
        _source->setVisible(shown);
}

QSGNode* StillCopy::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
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
