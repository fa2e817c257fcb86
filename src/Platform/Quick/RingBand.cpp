/*
 * Paints a ring's band with its shine, its round end at the top and an optional track into
 * pictures, one for each row of tiles, which the scene graph shows as textures. `LayOut` works out
 * once for a size and shape how far each stroke covers each pixel; `Draw` then only turns those
 * coverages into colours. Setters paint nothing themselves: a shape drops the layout, a colour
 * marks all tiles stale, and a new `from` marks only the tiles it sweeps across. `updatePaintNode`
 * catches up with all of it, and Qt holds the item's own thread still meanwhile, so the shared
 * members need no lock.
 */
#include "Platform/Quick/RingBand.h"

#include "Platform/Quick/WindowPixels.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace Platform {

namespace {

/// The rows' nodes, each with the texture that it draws, which it owns.
class RowNodes final : public QSGNode
{
public:
    struct Drawn
    {
        QSGImageNode* Node = nullptr; ///< a child of this node
        // An image node does not own its texture unless told to, so the texture is kept here for
        // as long as the node may draw it.
        std::unique_ptr<QSGTexture> Texture;
    };
    std::vector<Drawn> Rows;
};

/// How much of a pixel lies within `reach` of a line or a point at `distance` from its middle: a pixel's width of
/// smoothing across the edge.
float Coverage(double reach, double distance)
{
    // With a reach of 2, a pixel at distance 1.5 is covered whole, one at 2 by half and one at 2.5
    // not at all.
    return static_cast<float>(std::clamp(reach - distance + 0.5, 0.0, 1.0));
}

/// `colour` at each coverage, premultiplied.
std::array<QRgb, 256> Shades(const QColor& colour)
{
    std::array<QRgb, 256> shades{};
    const QRgb rgba = colour.rgba();
    for (unsigned coverage = 0; coverage < shades.size(); ++coverage) {
        // Adding 127 before dividing by 255 rounds to the nearest: an alpha of 128 at coverage 128
        // gives 64.
        const unsigned alpha = (qAlpha(rgba) * coverage + 127) / 255;
        const auto premultiplied = [&](int channel) { return (static_cast<unsigned>(channel) * alpha + 127) / 255; };
        shades[coverage] =
            qRgba(static_cast<int>(premultiplied(qRed(rgba))), static_cast<int>(premultiplied(qGreen(rgba))),
                  static_cast<int>(premultiplied(qBlue(rgba))), static_cast<int>(alpha));
    }
    return shades;
}

/// `top` over `below`, both premultiplied: `below` shows through what `top` leaves uncovered.
QRgb Over(QRgb top, QRgb below)
{
    // No channel can pass 255: a premultiplied channel of `top` is at most its alpha, and what is
    // added is at most the rest.
    const unsigned leftOver = 255 - static_cast<unsigned>(qAlpha(top));
    const auto over = [&](int upper, int under) {
        return upper + static_cast<int>((static_cast<unsigned>(under) * leftOver + 127) / 255);
    };
    return qRgba(over(qRed(top), qRed(below)), over(qGreen(top), qGreen(below)), over(qBlue(top), qBlue(below)),
                 over(qAlpha(top), qAlpha(below)));
}

std::uint8_t Quantised(float coverage)
{
    return static_cast<std::uint8_t>(std::clamp(coverage, 0.0f, 1.0f) * 255 + 0.5f);
}

} // namespace

RingBand::RingBand(QQuickItem* parent) : QQuickItem(parent)
{
    // Without this flag Qt never calls `updatePaintNode`.
    setFlag(ItemHasContents);
}

void RingBand::Register()
{
    static const bool registered = [] {
        qmlRegisterType<RingBand>("Quadrel.Platform", 1, 0, "RingBand");
        return true;
    }();
    static_cast<void>(registered);
}

// Only tiles with a pixel near the degrees between the old and the new value need drawing again,
// so a small move costs a few tiles. A tile that is stale already has an update on its way and
// asks for no other.
void RingBand::SetFrom(qreal from)
{
    if (from == _from)
        return;
    const qreal before = _from;
    _from = from;
    bool changed = _tiles.empty();
    for (Tile& tile : _tiles)
        if (!tile.Stale && Crosses(tile, before, from)) {
            tile.Stale = true;
            changed = true;
        }
    if (changed)
        update();
    Q_EMIT fromChanged();
}

void RingBand::SetColour(const QColor& colour)
{
    SetPaint(_colour, colour, &RingBand::colorChanged);
}

void RingBand::SetRadius(qreal radius)
{
    SetShape(_radius, radius, &RingBand::radiusChanged);
}

void RingBand::SetBandWidth(qreal width)
{
    SetShape(_bandWidth, width, &RingBand::bandWidthChanged);
}

void RingBand::SetShineWidth(qreal width)
{
    SetShape(_shineWidth, width, &RingBand::shineWidthChanged);
}

void RingBand::SetShineOpacity(qreal opacity)
{
    SetShape(_shineOpacity, opacity, &RingBand::shineOpacityChanged);
}

void RingBand::SetTrackColour(const QColor& colour)
{
    SetPaint(_trackColour, colour, &RingBand::trackColorChanged);
}

// A colour changes no coverage, so the layout stays; the shades are made anew when the item is
// next painted.
void RingBand::SetPaint(QColor& field, const QColor& colour, void (RingBand::*changed)())
{
    if (colour == field)
        return;
    field = colour;
    MarkAllStale();
    Q_EMIT(this->*changed)();
}

void RingBand::SetTrackWidth(qreal width)
{
    SetShape(_trackWidth, width, &RingBand::trackWidthChanged);
}

void RingBand::SetShape(qreal& field, qreal value, void (RingBand::*changed)())
{
    if (value == field)
        return;
    field = value;
    // Nought never matches a real pixel scale, so the next paint lays everything out again.
    _laidOutFor = 0;
    update();
    Q_EMIT(this->*changed)();
}

void RingBand::MarkAllStale()
{
    for (Tile& tile : _tiles)
        tile.Stale = true;
    update();
}

void RingBand::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone leaves the pictures as they are; only a new size shifts the ring's centre
    // within the item.
    if (newGeometry.size() != oldGeometry.size()) {
        _laidOutFor = 0;
        update();
    }
}

// Works in the window's pixels, `pixels` to a unit of the item. It fills `_tiles` with the tiles
// that the ring touches and `_rows` with the runs of them that share a picture, and leaves the
// drawing to `updatePaintNode`.
void RingBand::LayOut(qreal pixels)
{
    _tiles.clear();
    _rows.clear();
    _laidOutFor = pixels;
    _newLayout = true;
    const int width = qCeil(this->width() * pixels);
    const int height = qCeil(this->height() * pixels);
    const double centreX = this->width() / 2 * pixels;
    const double centreY = this->height() / 2 * pixels;
    const double radius = _radius * pixels;
    const double halfShine = _shineWidth / 2 * pixels;
    const double halfBand = _bandWidth / 2 * pixels;
    const double halfTrack = _trackWidth / 2 * pixels;
    const auto shineOpacity = static_cast<float>(_shineOpacity);
    constexpr double degree = std::numbers::pi / 180;
    for (int top = 0; top < height; top += TileSize)
        for (int left = 0; left < width; left += TileSize) {
            Tile tile;
            tile.Pixels = QRect(left, top, std::min(TileSize, width - left), std::min(TileSize, height - top));
            for (int y = top; y <= tile.Pixels.bottom(); ++y)
                for (int x = left; x <= tile.Pixels.right(); ++x) {
                    // Measured from the middle of the pixel, hence the half.
                    const double offsetX = x + 0.5 - centreX;
                    const double offsetY = y + 0.5 - centreY;
                    const double distance = std::hypot(offsetX, offsetY);
                    const double fromLine = std::abs(distance - radius);
                    // The round end is a disc of each stroke's width round the top of the ring.
                    const double fromEnd = std::hypot(offsetX, offsetY + radius);
                    Pixel pixel;
                    pixel.Shine = Coverage(halfShine, fromLine) * shineOpacity;
                    pixel.Band = Coverage(halfBand, fromLine);
                    // Laid over each other, the two discs leave uncovered the product of what each
                    // leaves.
                    pixel.Uncovered =
                        (1 - Coverage(halfShine, fromEnd) * shineOpacity) * (1 - Coverage(halfBand, fromEnd));
                    // A reach of nought would still half cover a pixel on the line, so a track
                    // without width is ruled out first.
                    pixel.Track = halfTrack > 0 ? Quantised(Coverage(halfTrack, fromLine)) : 0;
                    // Pixels that nothing touches are not kept, so drawing costs what the ring
                    // covers and not the whole square.
                    if (pixel.Shine <= 0 && pixel.Band <= 0 && pixel.Uncovered >= 1 && pixel.Track == 0)
                        continue;
                    // Degrees run clockwise from the top: a point to the right is at 90, one below
                    // at 180, and one to the left comes out as -90 and becomes 270.
                    double angle = std::atan2(offsetX, -offsetY) / degree;
                    if (angle < 0)
                        angle += 360;
                    // The two common cases are worked out beforehand: `Whole` where the band is
                    // not cut, `End` where only its round end is left. A shine of 0.2 and a band
                    // of 0.5 away from the end cover 1 - 0.8 * 0.5, or 0.6.
                    pixel.Whole = Quantised(1 - (1 - pixel.Shine) * (1 - pixel.Band) * pixel.Uncovered);
                    pixel.End = Quantised(1 - pixel.Uncovered);
                    pixel.Index = (y - top) * tile.Pixels.width() + (x - left);
                    pixel.Angle = static_cast<float>(angle);
                    // The length of one degree of arc at this distance, about 1.75 pixels at 100
                    // from the centre; `Draw` uses it to turn angles into pixels.
                    pixel.PixelsPerDegree = static_cast<float>(distance * degree);
                    if (pixel.Shine > 0 || pixel.Band > 0) {
                        const int whole = std::clamp(static_cast<int>(angle), 0, 359);
                        // The degrees on either side count too, since the smoothed cut reaches a
                        // pixel before `from` is level with it. Adding 359 and wrapping steps back
                        // by one, so degree 0 marks 359, 0 and 1.
                        for (const int near : {whole + 359, whole, whole + 1})
                            tile.Degrees.set(static_cast<std::size_t>(near % 360));
                    }
                    tile.Covered.push_back(pixel);
                }
            if (tile.Covered.empty())
                continue;
            // Tiles come left to right, one row after another, so those of a row stand together in
            // `_tiles`, from `FirstTile` up to but not including `EndTile`.
            if (_rows.empty() || _rows.back().Pixels.top() != top)
                _rows.push_back({.Pixels = tile.Pixels, .FirstTile = _tiles.size()});
            _rows.back().Pixels |= tile.Pixels;
            _rows.back().EndTile = _tiles.size() + 1;
            tile.Row = _rows.size() - 1;
            _tiles.push_back(std::move(tile));
        }
    // Each tile is drawn straight into its row's picture, whose pixels that no tile covers stay clear.
    for (Row& row : _rows) {
        row.Picture = QImage(row.Pixels.size(), QImage::Format_ARGB32_Premultiplied);
        row.Picture.fill(Qt::transparent);
    }
    for (Tile& tile : _tiles) {
        const QRect& row = _rows[tile.Row].Pixels;
        const int width = tile.Pixels.width();
        // The index counted within the tile, and now counts within the row's picture, whose width
        // is known only once all its tiles are. In a tile 64 wide, index 130 is x 2, y 2; if the
        // tile starts 64 pixels into a row 200 wide, it becomes 2 * 200 + 64 + 2, or 466.
        for (Pixel& pixel : tile.Covered)
            pixel.Index = (tile.Pixels.y() - row.y() + pixel.Index / width) * row.width() + tile.Pixels.x() - row.x() +
                          pixel.Index % width;
    }
}

// Tests each whole degree that the move touches, both ends included: from 10.4 to 12.1 it looks at
// 10, 11 and 12. A full 360 counts as degree 359, the last there is.
bool RingBand::Crosses(const Tile& tile, qreal a, qreal b)
{
    const qreal low = std::clamp(std::min(a, b), 0.0, 360.0);
    const qreal high = std::clamp(std::max(a, b), 0.0, 360.0);
    for (int whole = static_cast<int>(low); whole <= std::min(359, static_cast<int>(high)); ++whole)
        if (tile.Degrees.test(static_cast<std::size_t>(whole)))
            return true;
    return false;
}

// Writes each covered pixel outright instead of blending with what is there, so a stale tile needs
// no clearing first.
void RingBand::Draw(const Tile& tile, QImage& row) const
{
    // Lines of 32-bit pixels have no padding, so one index can run through the whole picture.
    auto* pixels = reinterpret_cast<QRgb*>(row.bits());
    const std::array<QRgb, 256>& shades = _shades;
    const std::array<QRgb, 256>& trackShades = _trackShades;
    const bool tracked = qAlpha(_trackColour.rgba()) > 0;
    const auto from = static_cast<float>(std::clamp(_from, 0.0, 360.0));
    for (const Pixel& pixel : tile.Covered) {
        // The band is cut square at `from`, smoothed across a pixel; its round end is never cut.
        const float cut = (pixel.Angle - from) * pixel.PixelsPerDegree + 0.5f;
        std::uint8_t coverage = pixel.Whole;
        // The band is kept at angles beyond `from`, clockwise to the top. At 1.5 pixels a degree
        // and a `from` of 90, a pixel at 90.2 has a cut of 0.8 and keeps that share of its
        // strokes.
        if (cut <= 0)
            coverage = pixel.End;
        else if (cut < 1)
            // Layers of one colour laid over each other: what each leaves uncovered multiplies.
            coverage = Quantised(1 - (1 - pixel.Shine * cut) * (1 - pixel.Band * cut) * pixel.Uncovered);
        // Over the track, where there is one, which shows through what the band leaves uncovered.
        QRgb shade = shades[coverage];
        // Most of a track's width is covered in full, so that blend is looked up; only its
        // smoothed edges are blended pixel by pixel.
        if (tracked && pixel.Track == 255)
            shade = _overTrack[coverage];
        else if (tracked && pixel.Track > 0)
            shade = Over(shade, trackShades[pixel.Track]);
        pixels[pixel.Index] = shade;
    }
}

QSGNode* RingBand::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* root = static_cast<RowNodes*>(old);
    const qreal pixels = WindowPixelsPerUnit(*this);
    // With nothing to show the old nodes go; when there is something again, the missing root makes
    // every tile stale.
    if (pixels <= 0 || width() <= 0 || height() <= 0 || _radius <= 0) {
        delete root;
        _pieces = 0;
        return nullptr;
    }
    if (std::abs(pixels - _laidOutFor) > 1e-6)
        LayOut(pixels);
    // A new layout may have other rows, and the nodes are matched to rows by their place, so all
    // are made anew.
    if (root && _newLayout) {
        delete root;
        root = nullptr;
    }
    _newLayout = false;
    // Reached after a new layout, and also when the nodes are gone but the layout still holds;
    // either way every row needs a texture again.
    if (!root) {
        root = new RowNodes;
        for (Row& row : _rows) {
            QSGImageNode* node = window()->createImageNode();
            root->appendChildNode(node);
            root->Rows.push_back({node, nullptr});
            row.Stale = true;
        }
        for (Tile& tile : _tiles)
            tile.Stale = true;
    }
    if (_shadesFor != std::pair{_colour.rgba(), _trackColour.rgba()}) {
        _shades = Shades(_colour);
        _trackShades = Shades(_trackColour);
        for (std::size_t coverage = 0; coverage < _shades.size(); ++coverage)
            _overTrack[coverage] = Over(_shades[coverage], _trackShades.back());
        _shadesFor = {_colour.rgba(), _trackColour.rgba()};
    }
    // One stale tile is enough to send its whole row to a new texture, though only the stale tiles
    // in it are drawn.
    for (const Tile& tile : _tiles)
        if (tile.Stale)
            _rows[tile.Row].Stale = true;
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        Row& row = _rows[index];
        if (!row.Stale)
            continue;
        RowNodes::Drawn& drawn = root->Rows[index];
        // The texture that the row had shares its picture: let go of it first, so that the picture is drawn on in
        // place rather than copied. The node is given its new texture before anything draws it.
        drawn.Texture.reset();
        for (std::size_t tile = row.FirstTile; tile < row.EndTile; ++tile)
            if (_tiles[tile].Stale) {
                Draw(_tiles[tile], row.Picture);
                _tiles[tile].Stale = false;
                ++_tilesDrawn;
            }
        std::unique_ptr<QSGTexture> texture(window()->createTextureFromImage(row.Picture));
        drawn.Node->setTexture(texture.get());
        drawn.Node->setSourceRect(QRectF(QPointF(), texture->textureSize()));
        // Back from pixels to the item's units: at 1.5 pixels a unit, a row 300 pixels wide is
        // shown 200 units wide.
        drawn.Node->setRect(QRectF(row.Pixels.x() / pixels, row.Pixels.y() / pixels, row.Pixels.width() / pixels,
                                   row.Pixels.height() / pixels));
        drawn.Node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
        // The node holds only a plain pointer, so the texture must be stored here before the local
        // owner goes out of scope.
        drawn.Texture = std::move(texture);
        row.Stale = false;
    }
    _pieces = static_cast<int>(_rows.size());
    return root;
}

} // namespace Platform
