#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/RingSparks.h"
#include "Platform/Quick/Views.h"

#include <QQmlComponent>
#include <QQuickWindow>

#include <QtMath>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace Platform;

namespace {

constexpr int Side = 110;
using Spark = RingSparks::Spark;

/// The head and its sparks as rounded rectangles of Qt Quick lay them out: the look that the picture must keep.
QByteArray AsRectangles(QPointF head, qreal haloScale, const std::vector<Spark>& sparks)
{
    QByteArray qml = "import QtQuick\nRectangle { width: 110; height: 110; color: '#0a3c1e'\n";
    for (const Spark& spark : sparks)
        qml += QStringLiteral("Rectangle { x: %1; y: %2; width: 12; height: 12; radius: 6; scale: %3; opacity: %4;"
                              " color: '#c0f0e0' }\n")
                   .arg(spark.Centre.x() - 6)
                   .arg(spark.Centre.y() - 6)
                   .arg(spark.Diameter / 12)
                   .arg(spark.Opacity)
                   .toUtf8();
    qml += QStringLiteral("Item { x: %1; y: %2\n"
                          "  Rectangle { anchors.centerIn: parent; width: 30; height: 30; radius: 15; scale: %3;"
                          "    color: Qt.rgba(1, 0.5, 0, 0.4) }\n"
                          "  Rectangle { anchors.centerIn: parent; width: 13; height: 13; radius: 6.5;"
                          "    color: '#ffe0b0'; border.color: '#ff8000'; border.width: 2 } } }")
               .arg(head.x())
               .arg(head.y())
               .arg(haloScale)
               .toUtf8();
    return qml;
}

class RingSparksTest : public QuickTest
{
protected:
    QImage Grab(const QByteArray& qml, double scale)
    {
        QQmlComponent component(&QmlEngine::Get());
        component.setData(qml, {});
        _item.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_NE(_item, nullptr) << component.errorString().toStdString();
        if (!_item)
            return {};
        _item->setTransformOrigin(QQuickItem::TopLeft);
        _item->setScale(scale);
        _shown.resize(qRound(Side * scale), qRound(Side * scale));
        _item->setParentItem(_shown.contentItem());
        _sparks = _item->findChild<RingSparks*>("sparks");
        if (_sparks)
            _sparks->Place(_head, _haloScale, _placed);
        return _shown.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    QPointF _head;
    qreal _haloScale = 1;
    std::vector<Spark> _placed;
    std::unique_ptr<QQuickItem> _item;
    RingSparks* _sparks = nullptr;
    QQuickWindow _shown;
};

TEST_F(RingSparksTest, ItDrawsTheHeadAndSparksAsTheRoundedRectanglesOfTheSameSizesDid)
{
    struct Case
    {
        QPointF Head;
        qreal HaloScale;
        std::vector<Spark> Sparks;
        double Scale;
    };
    const std::vector<Case> cases{
        {{55, 4}, 26.0 / 30, {{{49, 5}, 12, 1}, {{40, 9}, 8.5, 0.8}, {{31, 16}, 5, 0.4}, {{27, 20}, 3.2, 0.05}}, 1},
        {{96, 70}, 1, {{{99, 60}, 10, 0.9}, {{104, 50}, 6, 0.6}}, 1},
        {{20, 30}, 22.0 / 30, {{{28, 20}, 11, 0.95}, {{36, 12}, 4, 0.3}}, 2},
    };
    for (const Case& drawn : cases) {
        _head = drawn.Head;
        _haloScale = drawn.HaloScale;
        _placed = drawn.Sparks;
        const QImage rectangles = Grab(AsRectangles(drawn.Head, drawn.HaloScale, drawn.Sparks), drawn.Scale);
        const QImage picture =
            Grab("import QtQuick\nimport Quadrel.Platform\nRectangle { width: 110; height: 110; color: '#0a3c1e'\n"
                 "  RingSparks { objectName: 'sparks'; anchors.fill: parent; sparkColor: '#c0f0e0';\n"
                 "    haloColor: Qt.rgba(1, 0.5, 0, 0.4); coreColor: '#ffe0b0'; rimColor: '#ff8000' } }",
                 drawn.Scale);
        ASSERT_NE(_sparks, nullptr);
        ASSERT_EQ(picture.size(), rectangles.size());
        const PictureDifference difference = Compare(picture, rectangles);
        // The rectangles stand on whole pixels and the discs where they are placed: their edges may lie a pixel
        // apart, on a few pixels round each piece, nowhere else; and what one edge gains the other loses, where a
        // piece of another size or colour would gain or lose light as a whole.
        const int pixels = picture.width() * picture.height();
        EXPECT_LE(difference.Apart, pixels / 100) << "head at " << drawn.Head.x();
        EXPECT_LE(std::abs(difference.Gained), pixels * 2 / 5) << "head at " << drawn.Head.x();
    }
}

TEST_F(RingSparksTest, ItDrawsNothingBeforeItsFirstPlacingAndTheBoxOfItsPiecesAfter)
{
    RingSparks sparks;
    EXPECT_TRUE(sparks.Bounds().isEmpty());
    const std::vector<Spark> placed{{{40, 10}, 12, 1}, {{30, 18}, 3, 0.2}, {{0, 0}, 6, 0}};
    sparks.Place({50, 8}, 1, placed);
    const QRectF box = sparks.Bounds();
    EXPECT_EQ(box, QRectF(QPointF(28.5, -7), QPointF(65, 23)))
        << "the halo round the head and the visible sparks, not the one that has faded out";
}

TEST_F(RingSparksTest, EachStepShowsOnlyItsOwnPiecesWhateverTheStepsBeforeItDrew)
{
    const QByteArray sparks =
        "import QtQuick\nimport Quadrel.Platform\nRectangle { width: 110; height: 110; color: '#0a3c1e'\n"
        "  RingSparks { objectName: 'sparks'; anchors.fill: parent; sparkColor: '#c0f0e0';\n"
        "    haloColor: Qt.rgba(1, 0.5, 0, 0.4); coreColor: '#ffe0b0'; rimColor: '#ff8000' } }";
    // A long trail, a short one at the other side of the ring, the long one again with the head elsewhere.
    const std::vector<std::pair<QPointF, std::vector<Spark>>> steps{
        {{55, 6}, {{{45, 8}, 11, 1}, {{30, 15}, 9, 0.8}, {{18, 28}, 7, 0.6}, {{10, 45}, 5, 0.4}}},
        {{100, 70}, {{{102, 62}, 6, 0.7}}},
        {{60, 104}, {{{70, 102}, 11, 1}, {{84, 95}, 9, 0.8}, {{95, 84}, 7, 0.6}}},
    };
    _head = steps.front().first;
    _placed = steps.front().second;
    static_cast<void>(Grab(sparks, 1.5));
    ASSERT_NE(_sparks, nullptr);
    std::vector<QImage> stepped;
    for (const auto& [head, trail] : steps) {
        _sparks->Place(head, 1, trail);
        stepped.push_back(_shown.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    for (std::size_t step = 0; step < steps.size(); ++step) {
        _head = steps[step].first;
        _placed = steps[step].second;
        EXPECT_EQ(Compare(stepped[step], Grab(sparks, 1.5), 0).Worst, 0) << "step " << step;
    }
}

TEST_F(RingSparksTest, AStepOfTheRingOverAnAvatarWakesNoOtherThread)
{
    // A seat's avatar in its rim under the turn ring, as the table draws it.
    static_cast<void>(
        Grab("import QtQuick\nimport Quadrel.Platform\nRectangle { width: 110; height: 110; color: '#0a3c1e'\n"
             "  Rectangle { x: 7; y: 7; width: 96; height: 96; radius: 48; color: '#fff8e8';\n"
             "    border.color: '#e5b34c'; border.width: 4 }\n"
             "  RingBand { objectName: 'band'; anchors.fill: parent; radius: 51; color: '#80e080'; from: 40 }\n"
             "  RingSparks { objectName: 'sparks'; anchors.fill: parent; sparkColor: '#c0f0e0';\n"
             "    haloColor: Qt.rgba(1, 0.5, 0, 0.4); coreColor: '#ffe0b0'; rimColor: '#ff8000' } }",
             1));
    ASSERT_NE(_sparks, nullptr);
    auto* band = _item->findChild<QQuickItem*>("band");
    static_cast<void>(_shown.grabWindow());
    // Steps of the head round the ring's bottom, each crossing a tile or two of the band, with a long trail of sparks
    // falling back along the ring behind it, up its right side.
    const auto onTheRing = [](qreal degrees) {
        const qreal angle = qDegreesToRadians(degrees);
        return QPointF(55 + 51 * std::sin(angle), 55 - 51 * std::cos(angle));
    };
    const long waits = WaitsWhile([&] {
        for (int step = 1; step <= 6; ++step) {
            const qreal degrees = 150 + 8 * step;
            std::vector<Spark> trail;
            for (int back = 1; back <= 8; ++back)
                trail.push_back({onTheRing(degrees - 14 * back), 10.0 - back, 1 - back / 9.0});
            band->setProperty("from", degrees);
            _sparks->Place(onTheRing(degrees), 1, trail);
            static_cast<void>(_shown.grabWindow());
        }
    });
    EXPECT_EQ(waits, 0);
}

} // namespace
