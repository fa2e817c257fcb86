#include "Platform/Quick/RingSparks.h"

#include "Platform/Quick/WindowPixels.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace Platform {

namespace {

/// The picture's node and the texture that it draws, which it owns, over a see-through rectangle that marks the box
/// that each step repaints.
class PictureNode final : public QSGNode
{
public:
    QSGRectangleNode* Box = nullptr; ///< a child of this node
    QSGImageNode* Image = nullptr;   ///< a child of this node
    std::unique_ptr<QSGTexture> Texture;
};

QRectF Disc(QPointF centre, qreal diameter)
{
    return {centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter};
}

/// Lays a disc of `radius` round `centre` (in the picture's pixels) over the part `size` of the picture, in `colour`
/// at `opacity`, each pixel covered by as much of it as lies within the disc, smoothed across a pixel at the edge:
/// what a painter's smoothed disc looks like, for a few instructions a pixel instead of a path's filling.
void LayDisc(QImage& picture, QSize size, QPointF centre, qreal radius, const QColor& colour, qreal opacity)
{
    const int left = std::max(0, qFloor(centre.x() - radius - 1));
    const int top = std::max(0, qFloor(centre.y() - radius - 1));
    const int right = std::min(size.width(), qCeil(centre.x() + radius + 1));
    const int bottom = std::min(size.height(), qCeil(centre.y() + radius + 1));
    // The colour premultiplied by its opacity, in 255ths, and that opacity in 256ths.
    const double alpha = std::clamp(colour.alphaF() * opacity, 0.0, 1.0);
    const std::array<int, 4> over{qRound(colour.redF() * alpha * 255), qRound(colour.greenF() * alpha * 255),
                                  qRound(colour.blueF() * alpha * 255), qRound(alpha * 255)};
    const int opaque = qRound(alpha * 256);
    // What a pixel that an opaque disc covers whole becomes, whatever lay there.
    const QRgb solid = qRgba(over[0], over[1], over[2], over[3]);
    // Within `inner` of the middle a pixel is covered whole, beyond `outer` not at all.
    const auto r = static_cast<float>(radius);
    const float inner = r > 0.5f ? (r - 0.5f) * (r - 0.5f) : 0;
    const float outer = (r + 0.5f) * (r + 0.5f);
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const auto dy = static_cast<float>(y + 0.5 - centre.y());
        for (int x = left; x < right; ++x) {
            const auto dx = static_cast<float>(x + 0.5 - centre.x());
            const float squared = dx * dx + dy * dy;
            if (squared >= outer)
                continue;
            if (squared <= inner && opaque == 256) {
                row[x] = solid;
                continue;
            }
            // How much of the pixel the disc covers, in 256ths
            const int covered =
                squared <= inner ? 256 : static_cast<int>(std::clamp(r - std::sqrt(squared) + 0.5f, 0.0f, 1.0f) * 256);
            // Laid over what is there: what the disc leaves uncovered of it shows through.
            const int through = 256 - ((opaque * covered + 128) >> 8);
            const QRgb under = row[x];
            const auto channel = [&](int index, int below) {
                return std::min(255, (over[static_cast<std::size_t>(index)] * covered + below * through + 128) >> 8);
            };
            row[x] = qRgba(channel(0, qRed(under)), channel(1, qGreen(under)), channel(2, qBlue(under)),
                           channel(3, qAlpha(under)));
        }
    }
}

} // namespace

RingSparks::RingSparks(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void RingSparks::Register()
{
    static const bool registered = [] {
        qmlRegisterType<RingSparks>("Quadrel.Platform", 1, 0, "RingSparks");
        return true;
    }();
    static_cast<void>(registered);
}

void RingSparks::Place(QPointF head, qreal haloScale, std::span<const Spark> sparks)
{
    _head = head;
    _haloScale = haloScale;
    _sparks.assign(sparks.begin(), sparks.end());
    _placed = true;
    update();
}

QRectF RingSparks::Bounds() const
{
    if (!_placed)
        return {};
    QRectF box = Disc(_head, std::max(HaloDiameter * _haloScale, CoreDiameter));
    for (const Spark& spark : _sparks)
        if (spark.Diameter > 0 && spark.Opacity > 0)
            box |= Disc(spark.Centre, spark.Diameter);
    return box;
}

void RingSparks::SetSparkColour(const QColor& colour)
{
    SetColour(_sparkColour, colour, &RingSparks::sparkColorChanged);
}

void RingSparks::SetHaloColour(const QColor& colour)
{
    SetColour(_haloColour, colour, &RingSparks::haloColorChanged);
}

void RingSparks::SetCoreColour(const QColor& colour)
{
    SetColour(_coreColour, colour, &RingSparks::coreColorChanged);
}

void RingSparks::SetRimColour(const QColor& colour)
{
    SetColour(_rimColour, colour, &RingSparks::rimColorChanged);
}

void RingSparks::SetColour(QColor& field, const QColor& colour, void (RingSparks::*changed)())
{
    if (colour == field)
        return;
    field = colour;
    update();
    Q_EMIT(this->*changed)();
}

QSize RingSparks::Draw(const QRectF& box, qreal pixels, QImage& picture) const
{
    const QSize size(qCeil(box.width() * pixels), qCeil(box.height() * pixels));
    if (picture.width() < size.width() || picture.height() < size.height())
        picture = QImage(size.expandedTo(picture.size()), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(y)), size.width(), QRgb(0));
    // Back to front, as the pieces lie: the sparks, the halo, the rim and the core within it.
    const auto disc = [&](QPointF centre, qreal diameter, const QColor& colour, qreal opacity) {
        LayDisc(picture, size, (centre - box.topLeft()) * pixels, diameter / 2 * pixels, colour, opacity);
    };
    for (const Spark& spark : _sparks)
        if (spark.Diameter > 0 && spark.Opacity > 0)
            disc(spark.Centre, spark.Diameter, _sparkColour, std::min<qreal>(spark.Opacity, 1));
    disc(_head, HaloDiameter * _haloScale, _haloColour, 1);
    disc(_head, CoreDiameter, _rimColour, 1);
    disc(_head, CoreDiameter - 2 * RimWidth, _coreColour, 1);
    return size;
}

QSGNode* RingSparks::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* root = static_cast<PictureNode*>(old);
    const qreal pixels = WindowPixelsPerUnit(*this);
    const QRectF bounds = Bounds();
    if (pixels <= 0 || bounds.isEmpty()) {
        delete root;
        return nullptr;
    }
    // Out to whole pixels of the window, with one more for the edges' smoothing.
    const QPointF origin = mapToScene(QPointF(0, 0)) * window()->effectiveDevicePixelRatio();
    const QPointF shift(origin.x() - std::floor(origin.x()), origin.y() - std::floor(origin.y()));
    const auto out = [&](qreal units, qreal offset, qreal reach, auto round) {
        return (round(units * pixels + offset + reach) - offset) / pixels;
    };
    const auto down = [](qreal value) { return std::floor(value); };
    const auto up = [](qreal value) { return std::ceil(value); };
    const auto whole = [&](const QRectF& rect) {
        return QRectF(QPointF(out(rect.left(), shift.x(), -1, down), out(rect.top(), shift.y(), -1, down)),
                      QPointF(out(rect.right(), shift.x(), 1, up), out(rect.bottom(), shift.y(), 1, up)));
    };
    if (!root) {
        root = new PictureNode;
        root->Box = window()->createRectangleNode();
        root->Box->setColor(Qt::transparent);
        root->appendChildNode(root->Box);
        root->Image = window()->createImageNode();
        root->appendChildNode(root->Image);
    }
    // Each step repaints the box of the whole ring and of whatever lies beyond it, the same one, however many of the
    // ring's own tiles the step redraws beside it: the renderer clips what it repaints under a region of several
    // rectangles piece by piece, spread over its threads, every picture under it alike. A see-through rectangle marks
    // that box, which costs the step nothing to fill; the picture is painted only round the pieces.
    root->Box->setRect(whole(bounds | boundingRect()));
    root->Box->markDirty(QSGNode::DirtyMaterial);
    const QRectF box = whole(bounds);
    // Drawn into the picture that the node showed a step before, which the texture shown since no longer shares:
    // a step paints into memory already there, as large as the largest box yet, where it took a new picture. The
    // texture shares the picture's pixels.
    QImage& picture = _pictures[_nextPicture];
    _nextPicture = 1 - _nextPicture;
    const QSize size = Draw(box, pixels, picture);
    std::unique_ptr<QSGTexture> texture(window()->createTextureFromImage(picture));
    root->Image->setTexture(texture.get());
    root->Image->setSourceRect(QRectF(QPointF(), size));
    root->Image->setRect(QRectF(box.topLeft(), QSizeF(size) / pixels));
    // Its pixels are the window's: copied as it stands, which a smoothed copy of a see-through picture is not.
    root->Image->setFiltering(QSGTexture::Nearest);
    // The node no longer shows the texture it had, which goes now.
    root->Texture = std::move(texture);
    return root;
}

} // namespace Platform
