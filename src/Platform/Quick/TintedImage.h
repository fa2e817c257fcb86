#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>

namespace Platform {

/// A picture whose colours are multiplied by a tint, keeping its own transparency: what a shader would do, drawn
/// in software. Its implicit size is the picture's own. In QML: `import Quadrel.Platform` and `TintedImage`. Not
/// final, since QML derives from the types it makes.
class TintedImage : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ Tint WRITE SetTint NOTIFY colorChanged)

public:
    explicit TintedImage(QQuickItem* parent = nullptr);

    /// Makes the type known to QML, once.
    static void Register();

    QUrl Source() const { return _source; }
    void SetSource(const QUrl& source);
    QColor Tint() const { return _tint; }
    void SetTint(const QColor& tint);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();

private:
    void Load();

    QUrl _source;
    QColor _tint = Qt::white;
    QImage _picture;
    QImage _tinted;
};

} // namespace Platform
