#pragma once

#include <QColor>
#include <QQuickItem>
#include <QRect>

#include <array>
#include <bitset>
#include <cstdint>
#include <utility>
#include <vector>

namespace Platform {

/// A band round the middle of the item, from `from` degrees clockwise from the top on to the top, where it ends
/// round, over a wider and fainter shine of the same colour: a ring that empties as `from` grows; under them, when
/// it has a `trackColor`, the track that the ring runs on, a ring of `trackWidth` all round. It is drawn pixel by
/// pixel from coverages worked out once for its size, in small tiles, so that a step of `from` redraws only the
/// tiles that the step crosses and the rest of the ring only when its colour changes; each row of tiles is drawn
/// from one picture, few enough rows high to be copied on the drawing's own thread. The software renderer would
/// stroke an arc in full at every repaint, spreading it over its threads; and whatever repaints the ring's box
/// repaints every picture of the ring that it touches, each at a cost of its own.
/// In QML: `import Quadrel.Platform` and `RingBand`. Not final, since QML derives from the types it makes.
class RingBand : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(qreal from READ From WRITE SetFrom NOTIFY fromChanged)
    Q_PROPERTY(QColor color READ Colour WRITE SetColour NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ Radius WRITE SetRadius NOTIFY radiusChanged)
    Q_PROPERTY(qreal bandWidth READ BandWidth WRITE SetBandWidth NOTIFY bandWidthChanged)
    Q_PROPERTY(qreal shineWidth READ ShineWidth WRITE SetShineWidth NOTIFY shineWidthChanged)
    Q_PROPERTY(qreal shineOpacity READ ShineOpacity WRITE SetShineOpacity NOTIFY shineOpacityChanged)
    Q_PROPERTY(QColor trackColor READ TrackColour WRITE SetTrackColour NOTIFY trackColorChanged)
    Q_PROPERTY(qreal trackWidth READ TrackWidth WRITE SetTrackWidth NOTIFY trackWidthChanged)

public:
    /// The side of a tile, in pixels of the window.
    static constexpr int TileSize = 28;

    explicit RingBand(QQuickItem* parent = nullptr);

    /// Makes the type known to QML, once.
    static void Register();

    qreal From() const { return _from; }
    void SetFrom(qreal from);
    QColor Colour() const { return _colour; }
    void SetColour(const QColor& colour);
    qreal Radius() const { return _radius; }
    void SetRadius(qreal radius);
    qreal BandWidth() const { return _bandWidth; }
    void SetBandWidth(qreal width);
    qreal ShineWidth() const { return _shineWidth; }
    void SetShineWidth(qreal width);
    qreal ShineOpacity() const { return _shineOpacity; }
    void SetShineOpacity(qreal opacity);
    QColor TrackColour() const { return _trackColour; }
    void SetTrackColour(const QColor& colour);
    qreal TrackWidth() const { return _trackWidth; }
    void SetTrackWidth(qreal width);

    /// How many tiles have been drawn since the item was made: what a step of `from` costs.
    int TilesDrawn() const { return _tilesDrawn; }
    /// How many pictures the ring is drawn from at its last drawing, a node of the scene graph each.
    int Pieces() const { return _pieces; }

Q_SIGNALS:
    void fromChanged();
    void colorChanged();
    void radiusChanged();
    void bandWidthChanged();
    void shineWidthChanged();
    void shineOpacityChanged();
    void trackColorChanged();
    void trackWidthChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    /// What a pixel under the band contributes, whatever `from` and the colour are.
    struct Pixel
    {
        int Index = 0;             ///< in its row's picture
        float Angle = 0;           ///< degrees clockwise from the top
        float PixelsPerDegree = 0; ///< along the ring, at the pixel's distance from the middle
        float Shine = 0;           ///< the shine's stroke's coverage, times its opacity
        float Band = 0;            ///< the band's stroke's coverage
        float Uncovered = 1;       ///< what the round end at the top leaves uncovered
        std::uint8_t Track = 0;    ///< the track's coverage in 256ths
        /// The coverage in 256ths where the band is not cut, and where it is cut away and only its end may remain
        std::uint8_t Whole = 0;
        std::uint8_t End = 0;
    };
    struct Tile
    {
        QRect Pixels; ///< in the item, in pixels of the window
        std::vector<Pixel> Covered;
        /// The whole degrees of the angles of its pixels, widened by one on each side for the edges' smoothing
        std::bitset<360> Degrees;
        bool Stale = true;
        std::size_t Row = 0;
    };
    /// The tiles whose tops are at one row of pixels, drawn from one picture.
    struct Row
    {
        QRect Pixels; ///< round its tiles, in the item, in pixels of the window
        /// Its tiles, those from the first to before the end in the layout
        std::size_t FirstTile = 0;
        std::size_t EndTile = 0;
        bool Stale = true;
        QImage Picture;
    };

    /// Lays the tiles out for `pixels` pixels to a unit of the item, when that or the geometry changed.
    void LayOut(qreal pixels);
    void MarkAllStale();
    /// Sets a measure of the band's shape, which lays its tiles out again.
    void SetShape(qreal& field, qreal value, void (RingBand::*changed)());
    /// Sets a colour, which draws every tile again and is told of.
    void SetPaint(QColor& field, const QColor& colour, void (RingBand::*changed)());
    /// Whether a move of `from` between `a` and `b` changes some pixel of `tile`.
    static bool Crosses(const Tile& tile, qreal a, qreal b);
    /// Draws the tile into its row's picture, in the colours last worked out by the drawing.
    void Draw(const Tile& tile, QImage& row) const;

    qreal _from = 0;
    QColor _colour = Qt::white;
    qreal _radius = 0;
    qreal _bandWidth = 8;
    qreal _shineWidth = 14;
    qreal _shineOpacity = 0.3;
    QColor _trackColour = Qt::transparent;
    qreal _trackWidth = 0;
    /// The pixels to a unit of the item that the tiles were laid out for; 0 when they must be laid out again.
    qreal _laidOutFor = 0;
    std::vector<Tile> _tiles;
    std::vector<Row> _rows;
    /// Whether the nodes must be made again, the tiles having been laid out anew.
    bool _newLayout = true;
    int _tilesDrawn = 0;
    int _pieces = 0;
    /// The band's and the track's colours at each coverage, premultiplied, and the colours they were worked out for.
    std::array<QRgb, 256> _shades{};
    std::array<QRgb, 256> _trackShades{};
    /// The band's colour at each coverage over the track where it covers a pixel whole.
    std::array<QRgb, 256> _overTrack{};
    std::pair<QRgb, QRgb> _shadesFor{1, 1};
};

} // namespace Platform
