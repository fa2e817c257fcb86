#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/SeeThroughFill.h"
#include "Platform/Quick/Views.h"

#include <QQmlComponent>
#include <QQuickWindow>

using namespace Platform;

namespace {

const QColor Felt(10, 60, 30);

class SeeThroughFillTest : public QuickTest
{
protected:
    /// `fill` (a type taking a colour) of 300 x 450 over the felt, inside a stage shifted by `shift` and scaled by
    /// `scale`, with large digits over it.
    void Show(const char* fill, double scale, double shift)
    {
        QQmlComponent component(&QmlEngine::Get());
        component.setData(
            QStringLiteral("import QtQuick\nimport Quadrel.Platform\n"
                           "Rectangle { color: '#0a3c1e'\n"
                           "  Item { objectName: 'stage'; x: %1; y: %1; scale: %2; transformOrigin: Item.TopLeft\n"
                           "    %3 { objectName: 'fill'; width: 300; height: 450; color: '#b3081a12' }\n"
                           "    Text { objectName: 'digits'; x: 30; font.pixelSize: 240; text: '7' } } }")
                .arg(shift)
                .arg(scale)
                .arg(QString::fromLatin1(fill))
                .toUtf8(),
            {});
        _item.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(_item, nullptr) << component.errorString().toStdString();
        _shown.resize(400, 560);
        _item->setSize({400, 560});
        _item->setParentItem(_shown.contentItem());
    }

    /// How many times the repaints of two changes of the digits made this thread wait.
    long RepaintWaits()
    {
        static_cast<void>(_shown.grabWindow());
        auto* digits = _item->findChild<QQuickItem*>("digits");
        return WaitsWhile([&] {
            for (const char* digit : {"8", "9"}) {
                digits->setProperty("text", QString::fromLatin1(digit));
                static_cast<void>(_shown.grabWindow());
            }
        });
    }

    std::unique_ptr<QQuickItem> _item;
    QQuickWindow _shown;
};

TEST_F(SeeThroughFillTest, ItDimsThePixelsThatOneFillDimsAndARepaintBeneathItWakesNoOtherThread)
{
    for (const auto& [scale, shift] : {std::pair{1.0, 0.0}, {1.0, 0.4}, {1.17, 0.3}}) {
        Show("Rectangle", scale, shift);
        const QImage filled = _shown.grabWindow();
        const long filledWaits = RepaintWaits();
        Show("SeeThroughFill", scale, shift);
        const QImage banded = _shown.grabWindow();
        const PictureDifference apart = Compare(banded, filled, 0);
        EXPECT_EQ(apart.Apart, 0) << "at " << scale << ", " << shift << ": no band's edge shows";
        EXPECT_LE(apart.Worst, 1);
        EXPECT_EQ(RepaintWaits(), 0) << "at " << scale << ", " << shift;
        // Where one fill wakes no other thread either, this machine draws everything alone and the check above
        // proves nothing.
        if (filledWaits == 0)
            GTEST_SKIP() << "the raster engine spreads nothing over threads here";
    }
}

TEST_F(SeeThroughFillTest, ItDimsWhatTheWindowShowsOfItAfterAParentMovesIt)
{
    Show("SeeThroughFill", 1, 0);
    auto* fill = _item->findChild<QQuickItem*>("fill");
    fill->setSize({2000, 2000});
    static_cast<void>(_shown.grabWindow());
    auto* stage = _item->findChild<QQuickItem*>("stage");
    stage->setPosition({-900, -700});
    const QImage moved = _shown.grabWindow();
    // The felt dimmed at 0.7 towards the backdrop's colour, at every corner of the window.
    const QColor dimmed = moved.pixelColor(0, 0);
    EXPECT_NE(dimmed, Felt);
    for (const QPoint corner : {QPoint(399, 0), QPoint(0, 559), QPoint(399, 559)})
        EXPECT_EQ(moved.pixelColor(corner), dimmed) << corner.x() << ", " << corner.y();

    // Moved while hidden, under a popup that a screen keeps closed, and shown again.
    stage->setVisible(false);
    static_cast<void>(_shown.grabWindow());
    stage->setPosition({-1700, -1500});
    static_cast<void>(_shown.grabWindow());
    stage->setVisible(true);
    const QImage shown = _shown.grabWindow();
    EXPECT_EQ(shown.pixelColor(0, 0), dimmed);
    EXPECT_EQ(shown.pixelColor(399, 559), Felt) << "past the fill's corner, where it no longer reaches";
}

} // namespace
