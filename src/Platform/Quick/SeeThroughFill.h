#pragma once

#include <QColor>
#include <QMetaObject>
#include <QQuickItem>

namespace Platform {

/// A rectangle of one see-through colour, such as a popup's dimmed backdrop, drawn only where the window shows it
/// and in bands of at most `RowsCopiedAlone` lines of the window's pixels. The software renderer spreads a
/// see-through fill of about a hundred spans or more over its threads, which each repaint beneath the fill then
/// wakes; bands of this height it fills alone, under a repaint of several rectangles too, and no pixel is filled
/// twice. The bands follow the item wherever its parents move it. In
/// QML: `import Quadrel.Platform` and `SeeThroughFill`. Not final, since QML derives from it.
class SeeThroughFill : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ Colour WRITE SetColour NOTIFY colorChanged)

public:
    explicit SeeThroughFill(QQuickItem* parent = nullptr);

    /// Makes the type known to QML, once.
    static void Register();

    QColor Colour() const { return _colour; }
    void SetColour(const QColor& colour);

Q_SIGNALS:
    void colorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    /// Where the window shows the item, in its pixels.
    QRectF Placement() const;

    QColor _colour = Qt::transparent;
    /// The placement and the window's size that the bands were laid out for.
    QRectF _drawnFor;
    QSize _drawnIn;
    QMetaObject::Connection _frames;
};

} // namespace Platform
