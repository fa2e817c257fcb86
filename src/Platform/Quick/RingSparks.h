#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace Platform {

/// The head of a turn ring and the sparks it sheds, drawn together as one picture round them at the window's own
/// pixels: a halo that breathes round a bright core with a rim, over sparks that shrink and fade. A step moves all
/// of them at once and repaints one box, the whole ring's, instead of a box for each piece, and what lies beneath
/// them once. In QML: `import Quadrel.Platform` and `RingSparks`; C++ places the pieces with `Place`. Not
/// final, since QML derives from the types it makes.
class RingSparks : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor sparkColor READ SparkColour WRITE SetSparkColour NOTIFY sparkColorChanged)
    Q_PROPERTY(QColor haloColor READ HaloColour WRITE SetHaloColour NOTIFY haloColorChanged)
    Q_PROPERTY(QColor coreColor READ CoreColour WRITE SetCoreColour NOTIFY coreColorChanged)
    Q_PROPERTY(QColor rimColor READ RimColour WRITE SetRimColour NOTIFY rimColorChanged)

public:
    /// The sizes of the pieces at a scale of 1, in units of the item.
    static constexpr qreal HaloDiameter = 30;
    static constexpr qreal CoreDiameter = 13;
    static constexpr qreal RimWidth = 2;

    /// A spark: a disc of `Diameter` round `Centre`, at `Opacity`.
    struct Spark
    {
        QPointF Centre;
        qreal Diameter = 0;
        qreal Opacity = 1;
    };

    explicit RingSparks(QQuickItem* parent = nullptr);

    /// Makes the type known to QML, once.
    static void Register();

    /// Places the head at `head` with its halo at `haloScale` of its size, and the sparks, all in the item's units.
    void Place(QPointF head, qreal haloScale, std::span<const Spark> sparks);

    QPointF Head() const { return _head; }
    qreal HaloScale() const { return _haloScale; }
    const std::vector<Spark>& Sparks() const { return _sparks; }
    /// The box round everything drawn, in the item's units.
    QRectF Bounds() const;

    QColor SparkColour() const { return _sparkColour; }
    void SetSparkColour(const QColor& colour);
    QColor HaloColour() const { return _haloColour; }
    void SetHaloColour(const QColor& colour);
    QColor CoreColour() const { return _coreColour; }
    void SetCoreColour(const QColor& colour);
    QColor RimColour() const { return _rimColour; }
    void SetRimColour(const QColor& colour);

Q_SIGNALS:
    void sparkColorChanged();
    void haloColorChanged();
    void coreColorChanged();
    void rimColorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void SetColour(QColor& field, const QColor& colour, void (RingSparks::*changed)());
    /// Draws the picture of `box` (in the item's units) at `pixels` pixels to a unit into the top left of `picture`,
    /// which it makes larger where it must, and answers the size of the part drawn.
    QSize Draw(const QRectF& box, qreal pixels, QImage& picture) const;

    QPointF _head;
    qreal _haloScale = 1;
    std::vector<Spark> _sparks;
    /// Nothing is drawn before the first `Place`.
    bool _placed = false;
    QColor _sparkColour = Qt::white;
    QColor _haloColour = Qt::white;
    QColor _coreColour = Qt::white;
    QColor _rimColour = Qt::white;
    /// The pictures that the steps draw into by turns: the one a step draws into is no longer shown.
    std::array<QImage, 2> _pictures;
    std::size_t _nextPicture = 0;
};

} // namespace Platform
