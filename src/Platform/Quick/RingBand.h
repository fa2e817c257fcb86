#pragma once

#include <QColor>
#include <QQuickItem>
#include <QRect>

#include <bitset>
#include <cstdint>
#include <vector>

namespace Platform {

/// A band round the middle of the item, from `from` degrees clockwise from the top on to the top, where it ends
/// round, over a wider and fainter shine of the same colour: a ring that empties as `from` grows. It is drawn pixel
/// by pixel from coverages worked out once for its size, in small tiles each drawn from a picture of its own, so
/// that a step of `from` redraws only the tiles that the step crosses and the rest of the ring only when its colour
/// changes. The software renderer would stroke an arc in full at every repaint, spreading it over its threads.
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

    /// How many tiles have been drawn since the item was made: what a step of `from` costs.
    int TilesDrawn() const { return _tilesDrawn; }

Q_SIGNALS:
    void fromChanged();
    void colorChanged();
    void radiusChanged();
    void bandWidthChanged();
    void shineWidthChanged();
    void shineOpacityChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    /// What a pixel under the band contributes, whatever `from` and the colour are.
    struct Pixel
    {
        int Index = 0;             ///< in its tile's picture
        float Angle = 0;           ///< degrees clockwise from the top
        float PixelsPerDegree = 0; ///< along the ring, at the pixel's distance from the middle
        float Shine = 0;           ///< the shine's stroke's coverage, times its opacity
        float Band = 0;            ///< the band's stroke's coverage
        float Uncovered = 1;       ///< what the round end at the top leaves uncovered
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
    };

    /// Lays the tiles out for `pixels` pixels to a unit of the item, when that or the geometry changed.
    void LayOut(qreal pixels);
    void MarkAllStale();
    /// Sets a measure of the band's shape, which lays its tiles out again.
    void SetShape(qreal& field, qreal value, void (RingBand::*changed)());
    /// Whether a move of `from` between `a` and `b` changes some pixel of `tile`.
    static bool Crosses(const Tile& tile, qreal a, qreal b);
    QImage Draw(const Tile& tile) const;

    qreal _from = 0;
    QColor _colour = Qt::white;
    qreal _radius = 0;
    qreal _bandWidth = 8;
    qreal _shineWidth = 14;
    qreal _shineOpacity = 0.3;
    /// The pixels to a unit of the item that the tiles were laid out for; 0 when they must be laid out again.
    qreal _laidOutFor = 0;
    std::vector<Tile> _tiles;
    /// Whether the nodes must be made again, the tiles having been laid out anew.
    bool _newLayout = true;
    int _tilesDrawn = 0;
};

} // namespace Platform
