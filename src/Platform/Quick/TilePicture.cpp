#include "Platform/Quick/TilePicture.h"

#include "Platform/Quick/SceneItem.h"
#include "Platform/Quick/WindowPixels.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/MainLoop.h"

#include <QHashFunctions>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QTextLayout>

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform {

namespace {

/// What a tile draws, in its units: the marks over its top edge and beside it and its shadow reach out of the tile,
/// and a unit more takes in their smoothed edges.
constexpr QRectF Bounds{-2, -20, 150, 208};

/// The tile's parts, in its units.
constexpr QRectF Shadow{4, 10, 132, 176};
constexpr QRectF Body{0, 0, 132, 178};
constexpr QRectF Face{3, 3, 126, 166};
constexpr qreal BodyRadius = 18;
constexpr qreal FaceRadius = 15;

/// Pictures kept for all tiles, whatever their looks and scale: a table shows a few dozen looks at two or three
/// scales. Beyond this, those used longest ago go.
constexpr std::size_t MostPictures = 128;

/// A tile's looks at a scale.
struct PictureKey
{
    QString Looks;
    QSizeF Scale;

    bool operator==(const PictureKey&) const = default;
};

struct PictureKeyHash
{
    std::size_t operator()(const PictureKey& key) const
    {
        return qHashMulti(0, key.Looks, key.Scale.width(), key.Scale.height());
    }
};

struct PictureCache
{
    struct Kept
    {
        QImage Picture;
        std::uint64_t Used = 0;
    };
    std::unordered_map<PictureKey, Kept, PictureKeyHash> Pictures;
    std::uint64_t Uses = 0;
    int Painted = 0;
    int ScalesLookedAt = 0;

    /// Lets the half used longest ago go.
    void Trim()
    {
        std::vector<std::uint64_t> uses;
        uses.reserve(Pictures.size());
        for (const auto& [key, kept] : Pictures)
            uses.push_back(kept.Used);
        auto middle = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2);
        std::nth_element(uses.begin(), middle, uses.end());
        std::erase_if(Pictures, [&](const auto& entry) { return entry.second.Used < *middle; });
    }
};

/// Kept for a run of the app.
PictureCache& Cache()
{
    return Runtime::RunScoped<PictureCache>();
}

/// The picture's node and the texture that it draws, which it owns, drawn from one image node or, while it is
/// stretched smoothed, from a band of its rows each: the raster engine copies a smoothed picture of more rows over its
/// threads and waits for them.
class PictureNode final : public QSGNode
{
public:
    /// Draws the texture over `rect`, in the item's units, from `bands` bands of its rows, with `filtering`; marks
    /// nothing when that is what it draws already.
    void Show(QQuickWindow& window, const QRectF& rect, int bands, QSGTexture::Filtering filtering)
    {
        if (std::ssize(_bands) == bands && rect == _rect && filtering == _filtering && _texture == Texture.get())
            return;
        while (std::ssize(_bands) > bands) {
            QSGImageNode* band = _bands.back();
            _bands.pop_back();
            removeChildNode(band);
            delete band;
        }
        // A new band joins the tree once it has its texture: the renderer looks at it as soon as it is there.
        const auto joined = std::ssize(_bands);
        while (std::ssize(_bands) < bands)
            _bands.push_back(window.createImageNode());
        _rect = rect;
        _filtering = filtering;
        _texture = Texture.get();
        const QSize size = Texture->textureSize();
        for (int band = 0; band < bands; ++band) {
            // Whole rows of the picture to each band, so that two bands never share a pixel.
            const int top = size.height() * band / bands;
            const int bottom = size.height() * (band + 1) / bands;
            const qreal unitsPerRow = rect.height() / size.height();
            QSGImageNode* node = _bands[static_cast<std::size_t>(band)];
            node->setTexture(Texture.get());
            node->setSourceRect(QRectF(0, top, size.width(), bottom - top));
            node->setRect(QRectF(rect.x(), rect.y() + top * unitsPerRow, rect.width(), (bottom - top) * unitsPerRow));
            node->setFiltering(filtering);
            if (band >= joined)
                appendChildNode(node);
        }
    }

    int Bands() const { return static_cast<int>(_bands.size()); }

    std::unique_ptr<QSGTexture> Texture;

private:
    std::vector<QSGImageNode*> _bands; ///< children of this node
    QRectF _rect;
    QSGTexture::Filtering _filtering = QSGTexture::Nearest;
    const QSGTexture* _texture = nullptr;
};

/// A new picture node in place of `old`, with its texture and no bands, which it deletes. A node that needs more bands
/// is made anew so: the software renderer gives a node added under another that it has drawn the state of that
/// other, and it keeps none for a plain node, so that a band added to a node in its tree is drawn for a frame without
/// the item's place and scale, at the window's corner at the picture's full size. A new node takes the state of the
/// item's own node, and its bands with it.
PictureNode* Regrown(PictureNode* old)
{
    auto* fresh = new PictureNode;
    fresh->Texture = std::move(old->Texture);
    delete old;
    return fresh;
}

/// A rounded box as Qt Quick's rectangle draws one: `fill` inside, a rim of `rimWidth` in `rim` inside its edge.
void Box(QPainter& painter, const QRectF& box, qreal radius, const QBrush& fill, const QColor& rim = Qt::transparent,
         qreal rimWidth = 0)
{
    radius = std::min({radius, box.width() / 2, box.height() / 2});
    QPainterPath outer;
    outer.addRoundedRect(box, radius, radius);
    const bool filled = fill.style() != Qt::SolidPattern || fill.color().alpha() > 0;
    if (rimWidth <= 0 || rim.alpha() == 0) {
        if (filled)
            painter.fillPath(outer, fill);
        return;
    }
    const qreal inner = std::max<qreal>(0, radius - rimWidth);
    QPainterPath inside;
    inside.addRoundedRect(box.adjusted(rimWidth, rimWidth, -rimWidth, -rimWidth), inner, inner);
    if (filled) {
        painter.fillPath(outer, rim);
        painter.fillPath(inside, fill);
    } else {
        painter.fillPath(outer.subtracted(inside), rim);
    }
}

/// `text` in `font` on one line, laid out as a Qt Quick text lays out its own.
struct TextLine
{
    TextLine(const QString& text, const QFont& font) : Layout(text, font)
    {
        Layout.beginLayout();
        Line = Layout.createLine();
        Layout.endLayout();
    }
    QSizeF Size() const { return {Line.naturalTextWidth(), Line.height()}; }

    QTextLayout Layout;
    QTextLine Line;
};

/// `text` in `font` and `colour`, its box's top middle at `at` (or its middle at `at` when `centred`), as a Qt Quick
/// text of its own size placed so; an outline in `outline` first, when given.
void Line(QPainter& painter, const QString& text, const QFont& font, const QColor& colour, QPointF at,
          bool centred = false, const QColor& outline = Qt::transparent)
{
    const TextLine line(text, font);
    const QSizeF size = line.Size();
    const QPointF corner(at.x() - size.width() / 2, centred ? at.y() - size.height() / 2 : at.y());
    if (outline.alpha() > 0) {
        painter.setPen(outline);
        for (const QPointF shift : {QPointF(0, 1), QPointF(0, -1), QPointF(1, 0), QPointF(-1, 0)})
            line.Layout.draw(&painter, corner + shift);
    }
    painter.setPen(colour);
    line.Layout.draw(&painter, corner);
}

QFont PixelFont(int pixels, const QString& family = {}, QFont::Weight weight = QFont::Normal)
{
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

/// The tiles alive in a run of the app, which one listener of the scene's drawing visits: a listener for each would
/// cost each frame a call through the event for every tile.
struct LiveTiles
{
    std::vector<TilePicture*> Tiles;
    bool Listening = false;
    Runtime::Subscriptions WhileRunning;
};

LiveTiles& Live()
{
    return Runtime::RunScoped<LiveTiles>();
}

} // namespace

TilePicture::TilePicture(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    // The scene first, so that it outlives the listener. The listener comes after the scene item's, which places the
    // items in the same drawing; one is enough for every tile of the run, however often their number falls to none.
    Scene& scene = Scene::Current();
    LiveTiles& live = Live();
    if (!std::exchange(live.Listening, true))
        live.WhileRunning.Add(scene.OnDraw, [&live] {
            const std::uint64_t reshapings = SceneItem::Reshapings();
            for (TilePicture* tile : live.Tiles)
                tile->FollowScale(reshapings);
        });
    live.Tiles.push_back(this);
}

TilePicture::~TilePicture()
{
    StopWaitingForRest();
    std::erase(Live().Tiles, this);
}

void TilePicture::Register()
{
    static const bool registered = [] {
        qmlRegisterType<TilePicture>("Quadrel.Platform", 1, 0, "TilePicture");
        return true;
    }();
    static_cast<void>(registered);
}

int TilePicture::PicturesPainted()
{
    return Cache().Painted;
}

int TilePicture::ScalesLookedAt()
{
    return Cache().ScalesLookedAt;
}

void TilePicture::FollowScale(std::uint64_t reshapings)
{
    // A stretched tile that has rested long enough is painted at its scale in the drawing of a frame that runs anyway,
    // such as the turn ring's next step: a wake-up of its own would cost a frame and a drawing more.
    if (_stretched && Runtime::MainLoop::RealTime() - _scaledAt >= Rest.TotalSeconds())
        update();
    // A parent that is scaled does not tell the item: once the scene has placed its items for a frame, the tile looks
    // whether its scale has changed, before that frame is drawn, if the placing scaled or turned the tile or an item
    // that holds it, or resized or rearranged any item: a glide's steps move one tile, and scale that one alone.
    // Asked while drawing, a change would ask for a drawing more.
    if (reshapings == _seenReshapings)
        return;
    const std::uint64_t seen = std::exchange(_seenReshapings, reshapings);
    if (_inWindow && !_shownKey.isEmpty() && SceneItem::MayHaveReshaped(*this, seen)) {
        ++Cache().ScalesLookedAt;
        if (Scale() != _lastScale)
            update();
    }
}

void TilePicture::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // Most tiles of a table wait hidden in its pool: they are passed over at each drawing without looking at their
    // items.
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        _inWindow = window() && isVisible();
}

void TilePicture::WakeAtRest()
{
    if (_restWake != Runtime::TimerId::None)
        return;
    // Due a while after the scale last changed: a wake-up that comes while the scale still runs waits again.
    const double since = Runtime::MainLoop::RealTime() - _scaledAt;
    const Runtime::TimeSpan due = std::max(Runtime::TimeSpan::Zero(), RestWake - Runtime::TimeSpan::FromSeconds(since));
    _restWake = Runtime::MainLoop::Schedule(due, [self = QPointer(this)] {
        if (!self)
            return;
        self->_restWake = Runtime::TimerId::None;
        if (Runtime::MainLoop::RealTime() - self->_scaledAt < RestWake.TotalSeconds())
            self->WakeAtRest();
        else
            self->update();
    });
}

void TilePicture::StopWaitingForRest()
{
    Runtime::MainLoop::Unschedule(_restWake);
    _restWake = Runtime::TimerId::None;
}

QSizeF TilePicture::Scale() const
{
    // The lengths of a unit across and down as the window shows them, whatever turns the tile; a flip narrows it
    // across. Rounded, so that the same place gives the same answer whatever the arithmetic's last bits.
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QTransform toWindow = itemTransform(nullptr, nullptr);
    const auto rounded = [&](qreal x, qreal y) { return std::round(std::hypot(x, y) * ratio * 1024) / 1024; };
    return {rounded(toWindow.m11(), toWindow.m12()), rounded(toWindow.m21(), toWindow.m22())};
}

const QString& TilePicture::Key() const
{
    if (_key.isEmpty())
        _key = QStringLiteral("%1 %2 %3%4%5%6%7%8%9%10%11 %12 %13 %14 %15 %16 %17")
                   .arg(_number)
                   .arg(_ink.rgba())
                   .arg(int{_back})
                   .arg(int{_wild})
                   .arg(int{_fakeJoker})
                   .arg(int{_selected})
                   .arg(int{_picked})
                   .arg(int{_joinable})
                   .arg(int{_pick})
                   .arg(int{_vured})
                   .arg(int{_covered})
                   .arg(_ivory.rgba())
                   .arg(_ivoryShade.rgba())
                   .arg(_gold.rgba())
                   .arg(_goldLight.rgba())
                   .arg(_goldDark.rgba())
                   .arg(_fontFamily);
    return _key;
}

QImage TilePicture::Paint(QSizeF scale) const
{
    QImage picture(qCeil(Bounds.width() * scale.width()), qCeil(Bounds.height() * scale.height()),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale.width(), scale.height());
    painter.translate(-Bounds.topLeft());

    const QString star = QStringLiteral("\u2605");
    const bool wildBack = _back && _wild;
    Box(painter, Shadow, BodyRadius, QColor(0, 0, 0, 0x59));
    Box(painter, Body, BodyRadius, wildBack ? _goldDark : (_back ? QColor(0x0c4a2c) : _ivoryShade),
        _selected || wildBack ? _gold : (_back ? QColor(0x082f1c) : QColor(0xc9b88c)),
        _selected ? 6 : (wildBack ? 5 : 2));
    if (!_covered) {
        QLinearGradient down(0, Face.top(), 0, Face.bottom());
        down.setColorAt(0, wildBack ? QColor(0x2a1a4d) : (_back ? QColor(0x1f7a4b) : QColor(0xfffdf6)));
        down.setColorAt(1, wildBack ? QColor(0x160d2e) : (_back ? QColor(0x145a36) : _ivory));
        Box(painter, Face, FaceRadius, down);
        const qreal middle = Face.center().x();
        if (_back && !_wild) {
            // A gold diamond pattern down the back
            for (int row = 0; row < 3; ++row) {
                painter.save();
                painter.translate(middle, Face.top() + 28 + row * 44 + 22);
                painter.rotate(45);
                Box(painter, QRectF(-22, -22, 44, 44), 4, Qt::transparent, _gold, 3);
                painter.restore();
            }
        }
        if (wildBack) {
            // A gold frame inside the rim and a large gold star
            Box(painter, Face.adjusted(8, 8, -8, -8), 10, Qt::transparent, _goldLight, 3);
            Line(painter, star, PixelFont(104), _goldLight, Face.center(), true, _goldDark);
        }
        if (!_back && !_fakeJoker) {
            Line(painter, QString::number(_number), PixelFont(100, _fontFamily, QFont::Black), _ink,
                 {middle, Face.top() + 10});
            // A little mark of the colour under the numeral, so that colours never depend on hue alone
            Box(painter, QRectF(middle - 15, Face.top() + 128, 30, 30), 15, Qt::transparent, _ink, 5);
        }
        if (_fakeJoker && !_back) {
            const QRectF medallion(Face.center() - QPointF(48, 48), QSizeF(96, 96));
            Box(painter, medallion, 48, QColor(0x3b2914), _gold, 5);
            Line(painter, star, PixelFont(70), _goldLight, medallion.center(), true);
        }
    }
    if (_vured && !_back) {
        // Worth a star to the table's multiplier when it is played
        Box(painter, Body, BodyRadius, Qt::transparent, _gold, 7);
        const QRectF badge(Body.width() - 46, -8, 50, 50);
        Box(painter, badge, 25, QColor(0x3b2914), _gold, 3);
        Line(painter, star, PixelFont(36), _goldLight, badge.center(), true);
    }
    if (_picked)
        Box(painter, QRectF(TileSize.width() / 2 - 17, -18, 34, 14), 7, _gold, _goldDark, 2);
    if (_joinable)
        Box(painter, Body, BodyRadius, Qt::transparent, QColor(0x7fe0a0), 6);
    if (_pick)
        Box(painter, QRectF(TileSize.width() + 10 - 26, (TileSize.height() - 70) / 2, 26, 70), 13, _gold, _goldDark, 2);
    return picture;
}

QSGNode* TilePicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* root = static_cast<PictureNode*>(old);
    const QSizeF scale = window() ? Scale() : QSizeF();
    // Edge on in a flip, the tile shows nothing.
    if (scale.width() < 0.01 || scale.height() < 0.01) {
        delete root;
        _shownKey.clear();
        _stretched = false;
        StopWaitingForRest();
        return nullptr;
    }
    const bool clocked = Runtime::MainLoop::Exists();
    const double now = clocked ? Runtime::MainLoop::RealTime() : 0;
    if (scale != _lastScale) {
        _lastScale = scale;
        _scaledAt = now;
    }
    const QString& key = Key();
    // What the picture covers, in the tile's units, at the scale that it was painted for.
    const auto shownRect = [&] {
        const QSize size = root->Texture->textureSize();
        return QRectF(Bounds.topLeft(),
                      QSizeF(size.width() / _shownScale.width(), size.height() / _shownScale.height()));
    };
    if (root && key == _shownKey && scale == _shownScale) {
        // Back at the scale of its picture
        root->Show(*window(), shownRect(), 1, QSGTexture::Nearest);
        _stretched = false;
        StopWaitingForRest();
        return root;
    }

    PictureCache& cache = Cache();
    PictureKey scaled{key, scale};
    auto found = cache.Pictures.find(scaled);
    const bool moving = clocked && now - _scaledAt < Rest.TotalSeconds();
    if (found == cache.Pictures.end() && root && key == _shownKey && moving) {
        // The scale runs: the picture that it has is stretched until the tile rests, and then painted anew; smoothed,
        // in bands few enough rows high at this scale to be copied on this thread.
        const qreal rows = root->Texture->textureSize().height() * scale.height() / _shownScale.height();
        const int bands = BandsFor(rows);
        if (bands > root->Bands())
            root = Regrown(root);
        root->Show(*window(), shownRect(), bands, QSGTexture::Linear);
        _stretched = true;
        // Should no frame come, the tile wakes the loop itself, later; once for the whole run of its scale.
        WakeAtRest();
        return root;
    }
    if (found == cache.Pictures.end()) {
        if (cache.Pictures.size() >= MostPictures)
            cache.Trim();
        found = cache.Pictures.emplace(std::move(scaled), PictureCache::Kept{Paint(scale)}).first;
        ++cache.Painted;
    }
    found->second.Used = ++cache.Uses;
    const QImage& picture = found->second.Picture;
    if (!root)
        root = new PictureNode;
    // The node no longer shows the texture it had, which goes once the new one is set.
    std::unique_ptr<QSGTexture> gone =
        std::exchange(root->Texture, std::unique_ptr<QSGTexture>(window()->createTextureFromImage(picture)));
    _shownKey = key;
    _shownScale = scale;
    // Painted at the window's own pixels: copied as it stands, not smoothed again.
    root->Show(*window(), shownRect(), 1, QSGTexture::Nearest);
    _stretched = false;
    StopWaitingForRest();
    return root;
}

} // namespace Platform
