#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/RingBand.h"
#include "Platform/Quick/Views.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQuickWindow>

#include <cstdlib>

using namespace Platform;

namespace {

constexpr int Side = 110;
constexpr double Radius = 51;
const QColor Felt(10, 60, 30);

/// The track under the ring, when there is one: a dark ring as wide as the band.
const QColor Track(0, 0, 0, 0x59);

/// The band as a painter strokes it: the track all round when asked for, the shine, its round end, the band and its
/// round end, from `from` degrees clockwise from the top on to the top, over the felt, `scale` pixels to a unit.
QImage Stroked(double from, const QColor& colour, double scale, bool tracked)
{
    QImage picture(qRound(Side * scale), qRound(Side * scale), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Felt);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    const QRectF circle(Side / 2.0 - Radius, Side / 2.0 - Radius, 2 * Radius, 2 * Radius);
    if (tracked) {
        painter.setPen(QPen(Track, 8));
        painter.drawEllipse(circle);
    }
    QPainterPath arc;
    arc.arcMoveTo(circle, 90 - from);
    arc.arcTo(circle, 90 - from, -(360 - from));
    const QPointF top(Side / 2.0, Side / 2.0 - Radius);
    QColor shine = colour;
    shine.setAlphaF(0.3f);
    for (const auto& [width, paint] : {std::pair{14.0, shine}, std::pair{8.0, colour}}) {
        painter.strokePath(arc, QPen(paint, width, Qt::SolidLine, Qt::FlatCap));
        painter.setPen(Qt::NoPen);
        painter.setBrush(paint);
        painter.drawEllipse(top, width / 2, width / 2);
    }
    return picture;
}

class RingBandTest : public QuickTest
{
protected:
    void Show(double scale = 1)
    {
        QQmlComponent component(&QmlEngine::Get());
        component.setData("import QtQuick\nimport Quadrel.Platform\n"
                          "Rectangle { width: 110; height: 110; color: '#0a3c1e'\n"
                          "  RingBand { objectName: 'band'; anchors.fill: parent; radius: 51; bandWidth: 8;\n"
                          "    shineWidth: 14; shineOpacity: 0.3 } }",
                          {});
        _item.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(_item, nullptr) << component.errorString().toStdString();
        _item->setTransformOrigin(QQuickItem::TopLeft);
        _item->setScale(scale);
        _band = _item->findChild<RingBand*>("band");
        ASSERT_NE(_band, nullptr);
        _shown.resize(qRound(Side * scale), qRound(Side * scale));
        _item->setParentItem(_shown.contentItem());
    }

    std::unique_ptr<QQuickItem> _item;
    RingBand* _band = nullptr;
    QQuickWindow _shown;
};

TEST_F(RingBandTest, ItDrawsTheStrokedBandCutAtItsStartAtTheWindowsOwnPixels)
{
    struct Case
    {
        double From;
        QColor Colour;
        double Scale;
        bool Tracked = false;
    };
    for (const Case& drawn :
         {Case{0, QColor(17, 193, 27), 1}, Case{100, QColor(255, 255, 0), 1}, Case{290, QColor(255, 0, 0), 1},
          Case{359, QColor(255, 60, 0), 1}, Case{137.5, QColor(120, 230, 20), 2}, Case{0, QColor(17, 193, 27), 1, true},
          Case{200, QColor(255, 200, 0), 1, true}, Case{320, QColor(255, 40, 0), 2, true}}) {
        Show(drawn.Scale);
        if (drawn.Tracked) {
            _band->SetTrackColour(Track);
            _band->SetTrackWidth(8);
        }
        _band->SetFrom(drawn.From);
        _band->SetColour(drawn.Colour);
        const QImage band = _shown.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage stroked = Stroked(drawn.From, drawn.Colour, drawn.Scale, drawn.Tracked);
        ASSERT_EQ(band.size(), stroked.size());
        const PictureDifference difference = Compare(band, stroked);
        // The edges' smoothing may differ by a little, on a few pixels of the edges; nowhere more.
        EXPECT_LE(difference.Worst, 72) << "from " << drawn.From;
        EXPECT_LE(difference.Apart, band.width() * band.height() / 100) << "from " << drawn.From;
        // Whatever repaints the ring's box repaints each of its pictures there: a row of tiles is drawn from one.
        EXPECT_LE(_band->Pieces(), qCeil(Side * drawn.Scale / RingBand::TileSize)) << "from " << drawn.From;
    }
}

TEST_F(RingBandTest, AStepRedrawsTheTilesItCrossesAndANewColourTheWholeBand)
{
    Show();
    _band->SetFrom(120);
    _band->SetColour(Qt::green);
    static_cast<void>(_shown.grabWindow());
    const int whole = _band->TilesDrawn();
    EXPECT_GE(whole, 8);

    const QColor before = _shown.grabWindow().pixelColor(qRound(55 + Radius * std::sin(121.5 * M_PI / 180)),
                                                         qRound(55 - Radius * std::cos(121.5 * M_PI / 180)));
    _band->SetFrom(123);
    const QImage stepped = _shown.grabWindow();
    EXPECT_LE(_band->TilesDrawn() - whole, 2) << "a step of three degrees crosses a tile or two";
    EXPECT_NE(stepped.pixelColor(qRound(55 + Radius * std::sin(121.5 * M_PI / 180)),
                                 qRound(55 - Radius * std::cos(121.5 * M_PI / 180))),
              before)
        << "the band no longer covers what the step used up";

    _band->SetFrom(123);
    static_cast<void>(_shown.grabWindow());
    const int afterStep = _band->TilesDrawn();
    _band->SetColour(Qt::red);
    static_cast<void>(_shown.grabWindow());
    EXPECT_EQ(_band->TilesDrawn() - afterStep, whole);
}

} // namespace
