#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QSharedPointer>

#include <vector>

class QQuickItemGrabResult;

namespace Platform {

/// An opaque picture of the item `source`, over which it lies exactly, taken once at the window's own pixels and
/// drawn in its place in bands. The renderer paints nothing that lies under an opaque picture, so a repaint anywhere
/// over the source copies its pixels as they stand, where it painted again every piece of the source that the repaint
/// touched: a felt's gradient, the translucent light over it and its rims. Until the picture is taken, while the item
/// does not lie on whole pixels of the window, and where the source is see-through anywhere, it shows nothing and the
/// source shows itself. A move or a new scale in the window takes the picture again; `retake()` does so after the
/// source changed its looks. In QML: `import Quadrel.Platform` and `OpaqueCopy`. Not final, since QML derives from
/// the types it makes.
class OpaqueCopy : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* source READ Source WRITE SetSource NOTIFY sourceChanged)

public:
    explicit OpaqueCopy(QQuickItem* parent = nullptr);
    ~OpaqueCopy() override;

    /// Makes the type known to QML, once.
    static void Register();

    QQuickItem* Source() const { return _source; }
    void SetSource(QQuickItem* source);

    /// Takes the picture again, at the next drawing.
    Q_INVOKABLE void retake();

    /// Whether the picture shows, in the source's place.
    bool IsShown() const { return !_bands.empty(); }
    /// How many pictures have been taken since the item was made.
    int Taken() const { return _taken; }

Q_SIGNALS:
    void sourceChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    /// Where the item lies in the window, in its pixels.
    QRectF Placement() const;
    /// Before a drawing: a picture taken elsewhere in the window than the item now lies goes, and another is asked for.
    void LookWhereItLies();
    /// Drops the picture, so that the source shows itself.
    void Drop();
    void Take();
    void Keep(const QImage& picture);

    QPointer<QQuickItem> _source;
    QSharedPointer<QQuickItemGrabResult> _grab;
    /// Where the item lay when the picture shown, or the last asked for, was taken.
    QRectF _takenAt;
    /// Whether a picture has been asked for where the item lies now.
    bool _asked = false;
    /// Whether the place changed while a picture was being taken, or another was asked for.
    bool _again = false;
    std::vector<QImage> _bands;
    /// Whether the bands are new since the nodes were made.
    bool _newBands = false;
    int _taken = 0;
    QMetaObject::Connection _synchronizing;
};

} // namespace Platform
