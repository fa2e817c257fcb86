#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Support/TemporaryFolder.h"

#include <QPainter>
#include <QQmlComponent>

using namespace Platform;

namespace {

class TintedImageTest : public QuickTest
{
protected:
    /// A picture of 40 x 20 whose left half is grey, at `leftAlpha`, and whose right half is clear, tinted orange in
    /// an item over blue that fills the window.
    void Show(int leftAlpha)
    {
        std::filesystem::create_directories(_assets.Path() / "Art");
        QImage picture(40, 20, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter(&picture).fillRect(0, 0, 20, 20, QColor(200, 200, 200, leftAlpha));
        picture.save(QString::fromStdString((_assets.Path() / "Art" / "Half.png").string()));

        QmlEngine::SetAssets(_assets.Path());
        QQmlComponent component(&QmlEngine::Get());
        component.setData("import QtQuick\nimport Quadrel.Platform\n"
                          "Rectangle { width: 40; height: 20; color: '#0000ff'\n"
                          "  TintedImage { anchors.fill: parent; source: 'Art/Half.png'; color: '#ff8000' } }",
                          {});
        _item.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(_item, nullptr) << component.errorString().toStdString();
        _shown.resize(40, 20);
        _item->setParentItem(_shown.contentItem());
    }

    TemporaryFolder _assets;
    std::unique_ptr<QQuickItem> _item;
    QQuickWindow _shown;
};

TEST_F(TintedImageTest, ATintMultipliesThePictureAndKeepsItsTransparency)
{
    Show(255);
    const QImage drawn = _shown.grabWindow();
    EXPECT_EQ(drawn.pixelColor(5, 10), QColor(200, 100, 0)); // 200 times (1, 0.5, 0)
    EXPECT_EQ(drawn.pixelColor(35, 10), QColor(0, 0, 255));  // the picture is clear there
}

TEST_F(TintedImageTest, AHalfClearPixelIsTintedAsItsColourNotLightenedTowardsTheTint)
{
    Show(128);
    // Grey 200 tinted to (200, 100, 0), half over the blue: (100, 50, 127) give or take the rounding of the halves.
    const QColor drawn = _shown.grabWindow().pixelColor(5, 10);
    EXPECT_NEAR(drawn.red(), 100, 2);
    EXPECT_NEAR(drawn.green(), 50, 2);
    EXPECT_NEAR(drawn.blue(), 127, 2);
}

TEST_F(TintedImageTest, AResizedItemDrawsItsPictureAtTheNewSize)
{
    Show(255);
    static_cast<void>(_shown.grabWindow());
    _shown.resize(80, 20);
    _item->setWidth(80);
    const QImage drawn = _shown.grabWindow();
    EXPECT_EQ(drawn.pixelColor(35, 10), QColor(200, 100, 0)); // the grey half now reaches to 40
    EXPECT_EQ(drawn.pixelColor(45, 10), QColor(0, 0, 255));
}

} // namespace
