#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/StillCopy.h"
#include "Platform/Quick/Views.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickWindow>

#include <memory>

using namespace Platform;

namespace {

/// A felt as the table lays it: a gradient, a translucent pool of light off whole pixels and a rim, with the copy
/// over it. `see-through` leaves the gradient out, and what lies under the cloth shows through it.
constexpr const char* Felt = R"(import QtQuick
import Quadrel.Platform
Item {
  width: 300; height: 200
  Rectangle { objectName: 'under'; anchors.fill: parent; color: '#203040' }
  Item {
    id: cloth
    objectName: 'cloth'
    anchors.fill: parent
    Rectangle {
      objectName: 'gradient'
      anchors.fill: parent
      visible: !%1
      gradient: Gradient {
        GradientStop { position: 0.0; color: '#0d3b24' }
        GradientStop { position: 0.45; color: '#17603a' }
        GradientStop { position: 1.0; color: '#0d3b24' }
      }
    }
    RoundedPanel { x: 30.4; y: 20; width: 240; height: 160; radius: 80; color: '#16ffffff'; inBands: true }
    Rectangle {
      anchors.fill: parent; anchors.margins: 10; radius: 30
      color: 'transparent'; border.color: '#55e5b34c'; border.width: 4
    }
  }
  StillCopy { objectName: 'copy'; anchors.fill: parent; source: cloth }
})";

class StillCopyTest : public QuickTest
{
protected:
    void Show(bool seeThrough = false)
    {
        QQmlComponent component(&QmlEngine::Get());
        component.setData(QString::fromLatin1(Felt).arg(seeThrough ? "true" : "false").toUtf8(), {});
        _item.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(_item, nullptr) << component.errorString().toStdString();
        _copy = _item->findChild<StillCopy*>("copy");
        ASSERT_NE(_copy, nullptr);
        _cloth = _item->findChild<QQuickItem*>("cloth");
        _shown.resize(300, 200);
        _item->setParentItem(_shown.contentItem());
        // Only a shown window's items can be pictured.
        _shown.show();
    }

    /// Draws the window `count` times, handling what each drawing left to do, and answers the last drawing.
    QImage Draw(int count = 1)
    {
        QImage drawn;
        for (int drawing = 0; drawing < count; ++drawing) {
            drawn = _shown.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCoreApplication::processEvents();
        }
        return drawn;
    }

    /// Draws until the copy shows, at most a few times.
    void DrawUntilShown()
    {
        for (int drawing = 0; drawing < 8 && !_copy->IsShown(); ++drawing)
            static_cast<void>(Draw());
    }

    std::unique_ptr<QQuickItem> _item;
    StillCopy* _copy = nullptr;
    QQuickItem* _cloth = nullptr;
    QQuickWindow _shown;
};

TEST_F(StillCopyTest, TheCopyShowsTheClothsOwnPixelsAndHidesWhatChangesUnderIt)
{
    Show();
    ASSERT_FALSE(HasFailure());
    const QImage live = Draw();
    EXPECT_FALSE(_copy->IsShown()) << "the cloth shows itself until its picture is taken";
    DrawUntilShown();
    ASSERT_TRUE(_copy->IsShown());
    EXPECT_TRUE(_copy->IsOpaque());
    EXPECT_FALSE(_cloth->isVisible()) << "the renderer walks none of the cloth's pieces while the picture shows";
    EXPECT_EQ(Compare(live, Draw(), 0).Worst, 0) << "the copy is the cloth pixel for pixel";

    // Nothing under the opaque picture is painted: a change of the cloth shows only once the picture is taken again.
    auto* gradient = _item->findChild<QQuickItem*>("gradient");
    gradient->setProperty("gradient", QVariant());
    gradient->setProperty("color", QColor(120, 20, 40));
    EXPECT_EQ(Compare(live, Draw(), 0).Worst, 0);
    const int taken = _copy->Taken();
    _copy->retake();
    EXPECT_FALSE(_copy->IsShown()) << "the old picture goes at once";
    EXPECT_TRUE(_cloth->isVisible());
    const QImage changed = Draw();
    EXPECT_EQ(changed.pixelColor(150, 5), QColor(120, 20, 40));
    DrawUntilShown();
    EXPECT_EQ(_copy->Taken(), taken + 1);
    EXPECT_EQ(Compare(changed, Draw(), 0).Worst, 0);
}

TEST_F(StillCopyTest, OffWholePixelsTheClothShowsItselfAndBackOnThemItIsCopiedAgain)
{
    Show();
    ASSERT_FALSE(HasFailure());
    DrawUntilShown();
    ASSERT_TRUE(_copy->IsShown());
    const int taken = _copy->Taken();

    _item->setX(0.5);
    static_cast<void>(Draw(4));
    EXPECT_FALSE(_copy->IsShown()) << "a picture half a pixel off would blur the cloth's edges";
    EXPECT_TRUE(_cloth->isVisible());
    EXPECT_EQ(_copy->Taken(), taken);

    _item->setX(1);
    DrawUntilShown();
    EXPECT_TRUE(_copy->IsShown());
    EXPECT_EQ(_copy->Taken(), taken + 1);

    // Turned a quarter round its middle, on whole pixels still: a picture taken the wrong way round would show.
    _item->setX(50);
    _item->setY(-50);
    _item->setRotation(90);
    static_cast<void>(Draw(4));
    EXPECT_FALSE(_copy->IsShown());
    EXPECT_TRUE(_cloth->isVisible());
    EXPECT_EQ(_copy->Taken(), taken + 1);
}

TEST_F(StillCopyTest, AHiddenCopyShowsTheClothAgain)
{
    Show();
    ASSERT_FALSE(HasFailure());
    DrawUntilShown();
    ASSERT_TRUE(_copy->IsShown());
    const QImage copied = Draw();

    _copy->setVisible(false);
    EXPECT_TRUE(_cloth->isVisible());
    EXPECT_EQ(Compare(copied, Draw(), 0).Worst, 0);
    _copy->setVisible(true);
    DrawUntilShown();
    EXPECT_TRUE(_copy->IsShown());
    EXPECT_FALSE(_cloth->isVisible());
}

TEST_F(StillCopyTest, AClothHiddenAtFirstIsCopiedOnceItShows)
{
    Show();
    ASSERT_FALSE(HasFailure());
    _item->setVisible(false);
    static_cast<void>(Draw(4));
    EXPECT_EQ(_copy->Taken(), 0);
    _item->setVisible(true);
    DrawUntilShown();
    EXPECT_TRUE(_copy->IsShown());
}

TEST_F(StillCopyTest, ASeeThroughClothIsCopiedWithWhatLiesUnderItShowingThrough)
{
    Show(true);
    ASSERT_FALSE(HasFailure());
    const QImage live = Draw();
    DrawUntilShown();
    ASSERT_TRUE(_copy->IsShown());
    EXPECT_FALSE(_copy->IsOpaque());
    EXPECT_FALSE(_cloth->isVisible());
    // Laid over what lies under it in one piece rather than piece by piece: the same to within rounding.
    EXPECT_LE(Compare(live, Draw(), 0).Worst, 2);

    auto* under = _item->findChild<QQuickItem*>("under");
    under->setProperty("color", QColor(120, 20, 40));
    const QImage changed = Draw();
    EXPECT_EQ(changed.pixelColor(2, 2), QColor(120, 20, 40)) << "beyond the rim the cloth is clear";
    EXPECT_NE(changed.pixelColor(150, 100), live.pixelColor(150, 100)) << "the light lets what lies under it through";
}

} // namespace
