#include "Platform/Quick/TintedImage.h"

#include "Runtime/Console.h"

#include <QImageReader>
#include <QPainter>
#include <QQmlEngine>

namespace Platform {

TintedImage::TintedImage(QQuickItem* parent) : QQuickPaintedItem(parent) {}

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
    _tinted = {};
    update();
    Q_EMIT colorChanged();
}

void TintedImage::Load()
{
    _picture = {};
    _tinted = {};
    QUrl url = _source;
    if (const QQmlEngine* engine = qmlEngine(this))
        url = engine->baseUrl().resolved(url);
    if (!url.isEmpty()) {
        QImageReader reader(url.toLocalFile());
        if (!reader.read(&_picture))
            Runtime::Console::Warning("The picture " + url.toString().toStdString() +
                                      " cannot be read: " + reader.errorString().toStdString());
    }
    setImplicitSize(_picture.width(), _picture.height());
    update();
}

void TintedImage::paint(QPainter* painter)
{
    if (_picture.isNull() || width() <= 0 || height() <= 0)
        return;
    const QSize size(qCeil(width()), qCeil(height()));
    if (_tinted.size() != size) {
        // Multiply the colours, then cut the result back to the picture's own alpha.
        QImage shape = _picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        _tinted = shape;
        QPainter tint(&_tinted);
        tint.setCompositionMode(QPainter::CompositionMode_Multiply);
        tint.fillRect(_tinted.rect(), _tint);
        tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        tint.drawImage(0, 0, shape);
    }
    painter->drawImage(QRectF(0, 0, width(), height()), _tinted);
}

} // namespace Platform
