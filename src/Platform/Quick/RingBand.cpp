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

/// The tiles' nodes, each with the texture that it draws, which it owns.
class TileNodes final : public QSGNode
{
public:
    struct Drawn
    {
        QSGImageNode* Node = nullptr; ///< a child of this node
        std::unique_ptr<QSGTexture> Texture;
    };
    std::vector<Drawn> Tiles;
};

/// How much of a pixel lies within `reach` of a line or a point at `distance` from its middle: a pixel's width of
/// smoothing across the edge.
float Coverage(double reach, double distance)
{
    return static_cast<float>(std::clamp(reach - distance + 0.5, 0.0, 1.0));
}

std::uint8_t Quantised(float coverage)
{
    return static_cast<std::uint8_t>(std::clamp(coverage, 0.0f, 1.0f) * 255 + 0.5f);
}

} // namespace

RingBand::RingBand(QQuickItem* parent) : QQuickItem(parent)
{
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
    if (colour == _colour)
        return;
    _colour = colour;
    MarkAllStale();
    Q_EMIT colorChanged();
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

void RingBand::SetShape(qreal& field, qreal value, void (RingBand::*changed)())
{
    if (value == field)
        return;
    field = value;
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
    if (newGeometry.size() != oldGeometry.size()) {
        _laidOutFor = 0;
        update();
    }
}

void RingBand::LayOut(qreal pixels)
{
    _tiles.clear();
    _laidOutFor = pixels;
    _newLayout = true;
    const int width = qCeil(this->width() * pixels);
    const int height = qCeil(this->height() * pixels);
    const double centreX = this->width() / 2 * pixels;
    const double centreY = this->height() / 2 * pixels;
    const double radius = _radius * pixels;
    const double halfShine = _shineWidth / 2 * pixels;
    const double halfBand = _bandWidth / 2 * pixels;
    const auto shineOpacity = static_cast<float>(_shineOpacity);
    constexpr double degree = std::numbers::pi / 180;
    for (int top = 0; top < height; top += TileSize)
        for (int left = 0; left < width; left += TileSize) {
            Tile tile;
            tile.Pixels = QRect(left, top, std::min(TileSize, width - left), std::min(TileSize, height - top));
            for (int y = top; y <= tile.Pixels.bottom(); ++y)
                for (int x = left; x <= tile.Pixels.right(); ++x) {
                    const double offsetX = x + 0.5 - centreX;
                    const double offsetY = y + 0.5 - centreY;
                    const double distance = std::hypot(offsetX, offsetY);
                    const double fromLine = std::abs(distance - radius);
                    // The round end is a disc of each stroke's width round the top of the ring.
                    const double fromEnd = std::hypot(offsetX, offsetY + radius);
                    Pixel pixel;
                    pixel.Shine = Coverage(halfShine, fromLine) * shineOpacity;
                    pixel.Band = Coverage(halfBand, fromLine);
                    pixel.Uncovered =
                        (1 - Coverage(halfShine, fromEnd) * shineOpacity) * (1 - Coverage(halfBand, fromEnd));
                    if (pixel.Shine <= 0 && pixel.Band <= 0 && pixel.Uncovered >= 1)
                        continue;
                    double angle = std::atan2(offsetX, -offsetY) / degree;
                    if (angle < 0)
                        angle += 360;
                    pixel.Whole = Quantised(1 - (1 - pixel.Shine) * (1 - pixel.Band) * pixel.Uncovered);
                    pixel.End = Quantised(1 - pixel.Uncovered);
                    pixel.Index = (y - top) * tile.Pixels.width() + (x - left);
                    pixel.Angle = static_cast<float>(angle);
                    pixel.PixelsPerDegree = static_cast<float>(distance * degree);
                    if (pixel.Shine > 0 || pixel.Band > 0) {
                        const int whole = std::clamp(static_cast<int>(angle), 0, 359);
                        for (const int near : {whole + 359, whole, whole + 1})
                            tile.Degrees.set(static_cast<std::size_t>(near % 360));
                    }
                    tile.Covered.push_back(pixel);
                }
            if (!tile.Covered.empty())
                _tiles.push_back(std::move(tile));
        }
}

bool RingBand::Crosses(const Tile& tile, qreal a, qreal b)
{
    const qreal low = std::clamp(std::min(a, b), 0.0, 360.0);
    const qreal high = std::clamp(std::max(a, b), 0.0, 360.0);
    for (int whole = static_cast<int>(low); whole <= std::min(359, static_cast<int>(high)); ++whole)
        if (tile.Degrees.test(static_cast<std::size_t>(whole)))
            return true;
    return false;
}

QImage RingBand::Draw(const Tile& tile) const
{
    QImage picture(tile.Pixels.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    auto* pixels = reinterpret_cast<QRgb*>(picture.bits());
    // The colour at each coverage, premultiplied
    std::array<QRgb, 256> shades{};
    const QRgb colour = _colour.rgba();
    for (unsigned coverage = 0; coverage < shades.size(); ++coverage) {
        const unsigned alpha = (qAlpha(colour) * coverage + 127) / 255;
        const auto premultiplied = [&](int channel) { return (static_cast<unsigned>(channel) * alpha + 127) / 255; };
        shades[coverage] =
            qRgba(static_cast<int>(premultiplied(qRed(colour))), static_cast<int>(premultiplied(qGreen(colour))),
                  static_cast<int>(premultiplied(qBlue(colour))), static_cast<int>(alpha));
    }
    const auto from = static_cast<float>(std::clamp(_from, 0.0, 360.0));
    for (const Pixel& pixel : tile.Covered) {
        // The band is cut square at `from`, smoothed across a pixel; its round end is never cut.
        const float cut = (pixel.Angle - from) * pixel.PixelsPerDegree + 0.5f;
        std::uint8_t coverage = pixel.Whole;
        if (cut <= 0)
            coverage = pixel.End;
        else if (cut < 1)
            // Layers of one colour laid over each other: what each leaves uncovered multiplies.
            coverage = Quantised(1 - (1 - pixel.Shine * cut) * (1 - pixel.Band * cut) * pixel.Uncovered);
        pixels[pixel.Index] = shades[coverage];
    }
    return picture;
}

QSGNode* RingBand::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* root = static_cast<TileNodes*>(old);
    const qreal pixels = WindowPixelsPerUnit(*this);
    if (pixels <= 0 || width() <= 0 || height() <= 0 || _radius <= 0) {
        delete root;
        return nullptr;
    }
    if (std::abs(pixels - _laidOutFor) > 1e-6)
        LayOut(pixels);
    if (root && _newLayout) {
        delete root;
        root = nullptr;
    }
    _newLayout = false;
    if (!root) {
        root = new TileNodes;
        for (Tile& tile : _tiles) {
            QSGImageNode* node = window()->createImageNode();
            root->appendChildNode(node);
            root->Tiles.push_back({node, nullptr});
            tile.Stale = true;
        }
    }
    for (std::size_t index = 0; index < _tiles.size(); ++index) {
        Tile& tile = _tiles[index];
        if (!tile.Stale)
            continue;
        TileNodes::Drawn& drawn = root->Tiles[index];
        std::unique_ptr<QSGTexture> texture(window()->createTextureFromImage(Draw(tile)));
        drawn.Node->setTexture(texture.get());
        drawn.Node->setSourceRect(QRectF(QPointF(), texture->textureSize()));
        drawn.Node->setRect(QRectF(tile.Pixels.x() / pixels, tile.Pixels.y() / pixels, tile.Pixels.width() / pixels,
                                   tile.Pixels.height() / pixels));
        drawn.Node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
        // The node no longer shows the texture it had, which goes now.
        drawn.Texture = std::move(texture);
        tile.Stale = false;
        ++_tilesDrawn;
    }
    return root;
}

} // namespace Platform
