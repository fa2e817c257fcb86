#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QSGSimpleRectNode;

namespace Platform {

/// A rounded rectangle the size of the item, filled with a colour or a linear gradient and rimmed inside its edge,
/// painted as one path into a picture at the window's own pixels and drawn from that picture until its size, its
/// scale or its looks change. The software renderer would fill and stroke a shape's path again at every repaint that
/// touches it, however little of it the repaint covers. Where the fill is alike across, a panel taller than its
/// corners paints and keeps only the pictures of its corners and sides, and draws what lies between them from one
/// column of pixels each: a popup's frame costs a few corners, not its whole area, at each step of its scaling in.
/// A panel of a card's size or less, and one with `rimOnly` (a rim round nothing), is kept as one picture. In QML:
/// `import Quadrel.Platform` and `RoundedPanel`. Not final, since QML derives from it.
class RoundedPanel : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ Colour WRITE SetColour NOTIFY colorChanged)
    /// A `LinearGradient` of QtQuick.Shapes, in the item's own units, or a `Gradient` of QtQuick down or across
    /// the item; it fills in place of `color`.
    Q_PROPERTY(QObject* fillGradient READ FillGradient WRITE SetFillGradient NOTIFY fillGradientChanged)
    Q_PROPERTY(QColor borderColor READ BorderColour WRITE SetBorderColour NOTIFY borderColorChanged)
    Q_PROPERTY(qreal borderWidth READ BorderWidth WRITE SetBorderWidth NOTIFY borderWidthChanged)
    /// The radius of the outer edge's corners, at most half the shorter side.
    Q_PROPERTY(qreal radius READ Radius WRITE SetRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool rimOnly READ RimOnly WRITE SetRimOnly NOTIFY rimOnlyChanged)
    /// Drawn from bands of its picture few enough rows high to be copied on the drawing's own thread under a repaint
    /// of several rectangles, such as the old and the new place of a tile that glides over it: for a large panel
    /// drawn whole that things move over. The raster engine spreads the copy of a taller picture under such a repaint
    /// over its threads and waits for them.
    Q_PROPERTY(bool inBands READ InBands WRITE SetInBands NOTIFY inBandsChanged)
    /// Only this part of the panel, in its own units, is painted and drawn, as one picture; the whole panel while it
    /// is empty. For a copy of a large panel under something small, which keeps the pixels of that part alone.
    Q_PROPERTY(QRectF shownPart READ ShownPart WRITE SetShownPart NOTIFY shownPartChanged)
    /// Whether the renderer takes the middle that the panel paints opaque, between its corners, as covering what lies
    /// beneath, so that a change there, which nobody sees, is not painted: for a large opaque panel over things that
    /// change, such as a popup's face over the screen behind it. Drawn beneath the pictures as a plain opaque
    /// rectangle, which they paint over pixel for pixel, and only while nothing above fades the panel: through a
    /// see-through panel the rectangle would show. The panel tells `Covers` of that middle while it covers, so that a
    /// countdown beneath it waits for it to leave.
    Q_PROPERTY(bool covering READ Covering WRITE SetCovering NOTIFY coveringChanged)
    /// QML Text items painted into the panel's picture over its fill, each where it lies over the panel, as the window
    /// would draw them (see `PaintText`): for a panel whose picture stands in for its labels too, while the texts
    /// themselves are hidden. Any change of their text, looks or place paints the picture again. A panel with texts
    /// is kept as one picture.
    Q_PROPERTY(QVariantList texts READ Texts WRITE SetTexts NOTIFY textsChanged)
    /// The window's pixels to a unit of the item at its last painting, 0 before it, and where its corner fell within
    /// a pixel: what a picture of the panel and what lies round it needs to be copied as it stands. Told of after the
    /// drawing.
    Q_PROPERTY(qreal pixelsPerUnit READ PixelsPerUnit NOTIFY pixelsPerUnitChanged)
    Q_PROPERTY(QPointF pixelOffset READ PixelOffset NOTIFY pixelsPerUnitChanged)

public:
    explicit RoundedPanel(QQuickItem* parent = nullptr);
    ~RoundedPanel() override;

    /// Makes the type known to QML, once.
    static void Register();

    QColor Colour() const { return _colour; }
    void SetColour(const QColor& colour);
    QObject* FillGradient() const { return _gradient; }
    void SetFillGradient(QObject* gradient);
    QColor BorderColour() const { return _borderColour; }
    void SetBorderColour(const QColor& colour);
    qreal BorderWidth() const { return _borderWidth; }
    void SetBorderWidth(qreal width);
    qreal Radius() const { return _radius; }
    void SetRadius(qreal radius);
    bool RimOnly() const { return _rimOnly; }
    void SetRimOnly(bool rimOnly);
    bool InBands() const { return _inBands; }
    void SetInBands(bool inBands);
    QRectF ShownPart() const { return _shownPart; }
    void SetShownPart(const QRectF& part);
    bool Covering() const { return _covering; }
    void SetCovering(bool covering);
    QVariantList Texts() const;
    void SetTexts(const QVariantList& texts);
    qreal PixelsPerUnit() const { return _pixelsPerUnit; }
    QPointF PixelOffset() const { return _pixelOffset; }

    /// How many times the picture has been painted since the item was made: what a change of its looks costs.
    int PicturesPainted() const { return _painted; }
    /// How many pixels the pictures that it shows now keep, which are all that its last painting filled.
    qsizetype PixelsKept() const { return _kept; }

Q_SIGNALS:
    void colorChanged();
    void fillGradientChanged();
    void borderColorChanged();
    void borderWidthChanged();
    void radiusChanged();
    void rimOnlyChanged();
    void inBandsChanged();
    void shownPartChanged();
    void coveringChanged();
    void textsChanged();
    void pixelsPerUnitChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    /// The nodes of the panel's pictures, the old ones while they are up to date.
    QSGNode* Draw(QSGNode* old);
    /// The picture must be painted again at the next drawing.
    Q_SLOT void Restyle();
    /// Follows the moves of every parent, and of its transforms, up to the window's root.
    void Watch();
    /// A parent moved: before the next drawing the panel looks whether it still lies on the window's pixels.
    Q_SLOT void MarkMoved();
    /// The panel's or a parent's opacity changed: a covering panel covers only while nothing fades it.
    Q_SLOT void FollowOpacity();
    /// Tells `Covers` what a covering panel's face hides of the scene now: the opaque middle while the panel is
    /// shown whole and unfaded, nothing otherwise.
    Q_SLOT void TellCover();
    /// The panel or a parent went to another place in the drawing's order: what its face hides is told again.
    Q_SLOT void Restack();
    /// Sets a measure or a colour of the looks; a new one repaints the picture and is told of.
    template <class T> void SetLook(T& field, const T& value, void (RoundedPanel::*changed)())
    {
        if (value == field)
            return;
        field = value;
        Restyle();
        Q_EMIT(this->*changed)();
    }
    QBrush Fill() const;
    /// The window's pixels to a unit of the item, and where its corner falls within a pixel.
    std::pair<qreal, QPointF> Placement() const;
    /// The pixels `part` of the panel's picture at `pixels` pixels of the window to a unit, its corner `offset`
    /// pixels into the picture's first pixel. Only that part is painted.
    QImage Paint(qreal pixels, QPointF offset, const QRect& part) const;
    /// The parts of the panel drawn from pictures of their own, in the item's units, and those drawn across from one
    /// column of pixels in their middle, where each row is of one colour: the runs between the corners, smoothed as
    /// the edges are, and what the edges enclose.
    struct Frame
    {
        std::vector<QRectF> Edges;
        std::vector<QRectF> Runs;
        std::optional<QRectF> Inside;
    };
    /// Whether each row of the fill is of one colour.
    bool FillsEvenlyAcross() const;
    /// For a panel taller than its corners and whose fill is alike across: its four corners and its sides, as wide
    /// as its rim, each drawn from its own picture, and what lies between the top corners, between the bottom ones
    /// and between the sides, each drawn from one column (a panel no wider than two corners keeps its top and bottom
    /// whole). Nothing otherwise.
    std::optional<Frame> FrameWindows(qreal pixels) const;
    /// The part of the item, between its corners and inside the smoothing of its edges, whose every pixel the
    /// pictures paint opaque; nothing where the fill lets anything through.
    std::optional<QRectF> OpaqueMiddle(qreal pixels) const;
    /// Whether the panel and every parent are wholly opaque.
    bool Unfaded() const;
    /// Gives the covering rectangle the middle while the panel is unfaded, and nothing otherwise.
    void PlaceCover();

    QColor _colour = Qt::transparent;
    QPointer<QObject> _gradient;
    QMetaObject::Connection _synchronizing;
    QMetaObject::Connection _screen;
    std::vector<QMetaObject::Connection> _watching;
    /// Whether a parent, the panel itself or the window's screen changed since it last looked where it lies, and the
    /// scene's placings it last saw.
    bool _moved = true;
    std::uint64_t _placementsSeen = 0;
    QColor _borderColour = Qt::transparent;
    qreal _borderWidth = 0;
    qreal _radius = 0;
    bool _rimOnly = false;
    bool _inBands = false;
    bool _covering = false;
    /// Whether `Covers` holds a face of the panel's now.
    bool _coverTold = false;
    QRectF _shownPart;
    std::vector<QPointer<QQuickItem>> _texts;
    /// What repaints the picture when a text or an item between it and the panel changes.
    std::vector<QMetaObject::Connection> _textWatching;
    qreal _pixelsPerUnit = 0;
    QPointF _pixelOffset;
    bool _stale = true;
    /// What the picture was painted for: the pixels to a unit and where the item's corner fell within a pixel.
    qreal _paintedFor = 0;
    QPointF _paintedOffset;
    int _painted = 0;
    qsizetype _kept = 0;
    /// The pictures of its last painting, in the order they are shown; the textures made of them share their pixels.
    std::vector<QImage> _pictures;
    /// The covering rectangle of the nodes last returned, and the middle it covers while the panel is unfaded.
    QSGSimpleRectNode* _cover = nullptr;
    QRectF _coverMiddle;
};

} // namespace Platform
