#include "Platform/Quick/TintedImage.h"

#include "Runtime/Console.h"

#include <QImageReader>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtMath>

#include <map>
#include <mutex>
#include <tuple>

namespace Platform {

namespace {

/// The picture in `file` at `pixels`, drawn at that size where its format can (pictures drawn from paths), else scaled.
QImage ReadAt(const QString& file, QSize pixels)
{
    QImageReader reader(file);
    if (reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(pixels);
    QImage picture = reader.read();
    if (picture.isNull())
        return {};
    if (picture.size() != pixels)
        picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

/// Pictures read at a size, shared by every item that shows the same file at the same size: the buttons of a screen
/// mostly share a few. An entry that no item holds any more is dropped at the next read.
QImage SharedShape(const QString& file, QSize pixels)
{
    static std::mutex guard;
    static std::map<std::tuple<QString, int, int>, QImage> shapes;
    const std::lock_guard lock(guard);
    const auto key = std::make_tuple(file, pixels.width(), pixels.height());
    if (const auto found = shapes.find(key); found != shapes.end())
        return found->second;
    std::erase_if(shapes, [](const auto& entry) { return entry.second.isDetached(); });
    QImage shape = ReadAt(file, pixels);
    if (!shape.isNull())
        shapes.emplace(key, shape);
    return shape;
}

/// `shape`'s colours multiplied by `tint`, its transparency kept. A tint's own alpha lessens it: at alpha a the
/// colours are multiplied by a × tint + (1 − a) × white.
QImage Multiplied(const QImage& shape, const QColor& tint)
{
    const auto factor = [&](float channel) {
        return static_cast<unsigned>(std::lround(255 * (tint.alphaF() * channel + 1 - tint.alphaF())));
    };
    const unsigned red = factor(tint.redF()), green = factor(tint.greenF()), blue = factor(tint.blueF());
    if (red == 255 && green == 255 && blue == 255)
        return shape;
    QImage tinted = shape.copy();
    // Premultiplied pixels: scaling a colour channel scales the colour and leaves the alpha as it was.
    const auto scale = [](unsigned value, unsigned by) { return (value * by + 127) / 255; };
    for (int y = 0; y < tinted.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < tinted.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] =
                qRgba(scale(qRed(pixel), red), scale(qGreen(pixel), green), scale(qBlue(pixel), blue), qAlpha(pixel));
        }
    }
    return tinted;
}

} // namespace

TintedImage::TintedImage(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void TintedImage::Register()
{
    static const bool registered = [] {
        qmlRegisterType<TintedImage>("Quadrel.Platform", 1, 0, "TintedImage");
        return true;
    }();
    static_cast<void>(registered);
}

void TintedImage::SetSource(const QUrl& source)
{
    if (source == _source)
        return;
    _source = source;
    Load();
    Q_EMIT sourceChanged();
}

void TintedImage::SetTint(const QColor& tint)
{
    if (tint == _tint)
        return;
    _tint = tint;
    _stale = true;
    update();
    Q_EMIT colorChanged();
}

void TintedImage::Load()
{
    _file.clear();
    _shape = {};
    _stale = true;
    QUrl url = _source;
    if (const QQmlEngine* engine = qmlEngine(this))
        url = engine->baseUrl().resolved(url);
    QSize natural;
    if (!url.isEmpty()) {
        QImageReader reader(url.toLocalFile());
        natural = reader.size();
        if (reader.canRead())
            _file = url.toLocalFile();
        else
            Runtime::Console::Warning("The picture " + url.toString().toStdString() +
                                      " cannot be read: " + reader.errorString().toStdString());
    }
    setImplicitSize(natural.isValid() ? natural.width() : 0, natural.isValid() ? natural.height() : 0);
    update();
}

QImage TintedImage::Tinted(QSize pixels)
{
    if (_shape.size() != pixels)
        _shape = SharedShape(_file, pixels);
    return _shape.isNull() ? QImage() : Multiplied(_shape, _tint);
}

void TintedImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode* TintedImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(old);
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
    if (node && (_stale || node->texture()->textureSize() != pixels)) {
        // The node owns its texture: a new picture comes with a new node.
        delete node;
        node = nullptr;
    }
    if (!node && !_file.isEmpty() && !pixels.isEmpty()) {
        const QImage tinted = Tinted(pixels);
        if (!tinted.isNull()) {
            node = window()->createImageNode();
            node->setOwnsTexture(true);
            node->setTexture(window()->createTextureFromImage(tinted));
        }
    }
    _stale = false;
    if (node) {
        node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
        node->setRect(boundingRect());
    }
    return node;
}

} // namespace Platform
