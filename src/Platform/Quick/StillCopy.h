#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QSharedPointer>

#include <vector>

class QQuickItemGrabResult;

namespace Platform {

/// A picture of the item `source`, over which it lies exactly, taken once at the window's own pixels and drawn in
/// its place in bands while the source hides itself: the renderer then walks, sorts and paints none of the source's
/// pieces at each drawing, where it did all of them, a rack's wood and studs or a felt's gradient, light and rims.
/// A picture of a source that is opaque everywhere has no alpha channel, so that the renderer paints nothing that
/// lies under it either, and a repaint over it copies its pixels as they stand; a see-through one keeps its alpha,
/// and what lies under the source shows through it as before. Until the picture is taken and while the item does not
/// lie on whole pixels of the window, it shows nothing and the source shows itself. A move or a new scale in the
/// window takes the picture again; `retake()` does so after the source changed its looks. The source's `visible` is
/// the copy's to set while it is its source: bind nothing to it. In QML: `import Quadrel.Platform` and `StillCopy`.
/// Not final, since QML derives from the types it makes.
class StillCopy : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* source READ Source WRITE SetSource NOTIFY sourceChanged)

public:
    explicit StillCopy(QQuickItem* parent = nullptr);
    ~StillCopy() override;

    /// Makes the type known to QML, once.
    static void Register();

    QQuickItem* Source() const { return _source; }
    void SetSource(QQuickItem* source);

    /// Takes the picture again, at the next drawing.
    Q_INVOKABLE void retake();

    /// Whether the picture shows, in the source's place.
    bool IsShown() const { return !_bands.empty(); }
    /// Whether the picture shown has no alpha channel.
    bool IsOpaque() const { return _opaque; }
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
    /// Whether the item lies in the window unturned and unmirrored.
    bool Upright() const;
    /// Before a drawing: a picture taken elsewhere in the window than the item now lies goes, and another is asked for.
    void LookWhereItLies();
    /// Drops the picture, so that the source shows itself.
    void Drop();
    /// Shows or hides the source, as the picture goes or shows.
    void ShowSource(bool shown);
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
    bool _opaque = false;
    /// Whether the bands are new since the nodes were made.
    bool _newBands = false;
    int _taken = 0;
    QMetaObject::Connection _synchronizing;
};

} // namespace Platform
