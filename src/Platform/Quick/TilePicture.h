#pragma once

#include "Runtime/MainLoop.h"
#include "Runtime/TimeSpan.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QSizeF>
#include <QString>

#include <cstdint>

namespace Platform {

/// A playing tile drawn whole as one picture: its shadow, its edge, its face with the numeral and the colour's mark
/// (or its back, the wild tile's back, the fake joker's star) and the marks over it. The picture is painted at the
/// window's own pixels and shared by every tile of the same looks at that scale, so that a tile costs the window one
/// copy of a picture instead of a stack of rounded shapes and a large glyph filled again at each repaint over it.
/// While a tile's scale runs (a glide between a stack and a rack, a flip) its last picture is stretched, and it is
/// painted at its new scale once it rests. In QML: `import Quadrel.Platform` and `TilePicture`, which fills a tile of
/// 136 x 184 units. Not final, since QML derives from it.
class TilePicture : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int number READ GetNumber WRITE SetNumber NOTIFY looksChanged)
    Q_PROPERTY(QColor ink READ GetInk WRITE SetInk NOTIFY looksChanged)
    Q_PROPERTY(bool back READ GetBack WRITE SetBack NOTIFY looksChanged)
    Q_PROPERTY(bool wild READ GetWild WRITE SetWild NOTIFY looksChanged)
    Q_PROPERTY(bool fakeJoker READ GetFakeJoker WRITE SetFakeJoker NOTIFY looksChanged)
    Q_PROPERTY(bool selected READ GetSelected WRITE SetSelected NOTIFY looksChanged)
    Q_PROPERTY(bool picked READ GetPicked WRITE SetPicked NOTIFY looksChanged)
    Q_PROPERTY(bool joinable READ GetJoinable WRITE SetJoinable NOTIFY looksChanged)
    Q_PROPERTY(bool pick READ GetPick WRITE SetPick NOTIFY looksChanged)
    Q_PROPERTY(bool vured READ GetVured WRITE SetVured NOTIFY looksChanged)
    /// A tile that lies under another just like it draws no face: the one above hides it.
    Q_PROPERTY(bool covered READ GetCovered WRITE SetCovered NOTIFY looksChanged)
    /// The theme's colours and face, which a tile never changes.
    Q_PROPERTY(QColor ivory READ GetIvory WRITE SetIvory NOTIFY looksChanged)
    Q_PROPERTY(QColor ivoryShade READ GetIvoryShade WRITE SetIvoryShade NOTIFY looksChanged)
    Q_PROPERTY(QColor gold READ GetGold WRITE SetGold NOTIFY looksChanged)
    Q_PROPERTY(QColor goldLight READ GetGoldLight WRITE SetGoldLight NOTIFY looksChanged)
    Q_PROPERTY(QColor goldDark READ GetGoldDark WRITE SetGoldDark NOTIFY looksChanged)
    Q_PROPERTY(QString fontFamily READ GetFontFamily WRITE SetFontFamily NOTIFY looksChanged)

public:
    /// The tile's own size in units; the marks over it and its shadow reach a little beyond.
    static constexpr QSizeF TileSize{136, 184};
    /// How long a tile's scale stays put before the tile counts as at rest and is painted at it.
    static constexpr Runtime::TimeSpan Rest = Runtime::TimeSpan::FromMilliseconds(120);
    /// How long after its scale last changed a stretched tile wakes the loop to be painted, when no frame has run.
    static constexpr Runtime::TimeSpan RestWake = Runtime::TimeSpan::FromMilliseconds(600);

    explicit TilePicture(QQuickItem* parent = nullptr);
    ~TilePicture() override;

    /// Makes the type known to QML, once.
    static void Register();

    /// Pictures painted by every tile in this run of the app: what changes of looks and scale cost.
    static int PicturesPainted();
    /// How often a tile in a window has worked out its scale on the window to follow the scene's placings: what a
    /// frame that places items costs the tiles.
    static int ScalesLookedAt();
    /// Asks for a drawing when the tile's scale has changed since it was last drawn, or when it has come to rest; the
    /// scene's drawing calls it at each frame with its count of the placings that may change a scale
    /// (`SceneItem::Reshapings`), read once for all the tiles.
    void FollowScale(std::uint64_t reshapings);
    /// Whether the tile shows a stretched picture, painted for another scale, until it rests.
    bool Stretched() const { return _stretched; }

    int GetNumber() const { return _number; }
    QColor GetInk() const { return _ink; }
    bool GetBack() const { return _back; }
    bool GetWild() const { return _wild; }
    bool GetFakeJoker() const { return _fakeJoker; }
    bool GetSelected() const { return _selected; }
    bool GetPicked() const { return _picked; }
    bool GetJoinable() const { return _joinable; }
    bool GetPick() const { return _pick; }
    bool GetVured() const { return _vured; }
    bool GetCovered() const { return _covered; }
    QColor GetIvory() const { return _ivory; }
    QColor GetIvoryShade() const { return _ivoryShade; }
    QColor GetGold() const { return _gold; }
    QColor GetGoldLight() const { return _goldLight; }
    QColor GetGoldDark() const { return _goldDark; }
    QString GetFontFamily() const { return _fontFamily; }

    void SetNumber(int number) { SetLook(_number, number); }
    void SetInk(const QColor& ink) { SetLook(_ink, ink); }
    void SetBack(bool back) { SetLook(_back, back); }
    void SetWild(bool wild) { SetLook(_wild, wild); }
    void SetFakeJoker(bool fakeJoker) { SetLook(_fakeJoker, fakeJoker); }
    void SetSelected(bool selected) { SetLook(_selected, selected); }
    void SetPicked(bool picked) { SetLook(_picked, picked); }
    void SetJoinable(bool joinable) { SetLook(_joinable, joinable); }
    void SetPick(bool pick) { SetLook(_pick, pick); }
    void SetVured(bool vured) { SetLook(_vured, vured); }
    void SetCovered(bool covered) { SetLook(_covered, covered); }
    void SetIvory(const QColor& colour) { SetLook(_ivory, colour); }
    void SetIvoryShade(const QColor& colour) { SetLook(_ivoryShade, colour); }
    void SetGold(const QColor& colour) { SetLook(_gold, colour); }
    void SetGoldLight(const QColor& colour) { SetLook(_goldLight, colour); }
    void SetGoldDark(const QColor& colour) { SetLook(_goldDark, colour); }
    void SetFontFamily(const QString& family) { SetLook(_fontFamily, family); }

Q_SIGNALS:
    void looksChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    template <class T> void SetLook(T& field, const T& value)
    {
        if (value == field)
            return;
        field = value;
        _key.clear();
        update();
        Q_EMIT looksChanged();
    }

    /// Wakes the loop to paint the tile once its scale has rested, should no frame come before.
    void WakeAtRest();
    void StopWaitingForRest();
    /// The window's pixels to a unit of the tile, across and down.
    QSizeF Scale() const;
    /// What sets this tile's picture apart from another's at the same scale.
    const QString& Key() const;
    /// The picture at `scale` pixels to a unit, its corner at the corner of `Bounds`.
    QImage Paint(QSizeF scale) const;

    int _number = 1;
    QColor _ink = Qt::black;
    bool _back = false;
    bool _wild = false;
    bool _fakeJoker = false;
    bool _selected = false;
    bool _picked = false;
    bool _joinable = false;
    bool _pick = false;
    bool _vured = false;
    bool _covered = false;
    QColor _ivory = Qt::white;
    QColor _ivoryShade = Qt::lightGray;
    QColor _gold = Qt::yellow;
    QColor _goldLight = Qt::yellow;
    QColor _goldDark = Qt::darkYellow;
    QString _fontFamily;

    mutable QString _key;
    /// What the picture shown was painted for; the scale that the tile had at the last drawing, and when on the
    /// loop's clock that scale was new.
    QString _shownKey;
    QSizeF _shownScale;
    QSizeF _lastScale;
    double _scaledAt = 0;
    bool _stretched = false;
    Runtime::TimerId _restWake = Runtime::TimerId::None;
    std::uint64_t _seenReshapings = 0;
    /// Shown in a window, as far as the item's parents and its own visibility go.
    bool _inWindow = false;
};

} // namespace Platform
