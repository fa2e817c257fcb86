#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QString>
#include <QUrl>

namespace Platform {

/// A picture whose colours are multiplied by a tint, keeping its own transparency: what a shader would do, drawn
/// in software. The picture is read at the item's own size, and items that show one file at one size share it; each
/// item keeps only its tinted copy, as the texture it is drawn from. Its implicit size is the picture's own. In QML:
/// `import Quadrel.Platform` and `TintedImage`. Not final, since QML derives from the types it makes.
class TintedImage : public QQuickItem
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

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void Load();
    /// The tinted picture at `pixels`, read again only when the size changed since the last one.
    QImage Tinted(QSize pixels);

    QUrl _source;
    QString _file;
    QColor _tint = Qt::white;
    /// The untinted picture at the size last drawn, shared with the other items of that file and size.
    QImage _shape;
    /// Whether the texture no longer shows the source, the size or the tint.
    bool _stale = true;
};

} // namespace Platform
