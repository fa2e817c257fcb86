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
    TemporaryFolder _assets;
};

TEST_F(TintedImageTest, ATintMultipliesThePictureAndKeepsItsTransparency)
{
    std::filesystem::create_directories(_assets.Path() / "Art");
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter(&picture).fillRect(0, 0, 20, 20, QColor(200, 200, 200));
    picture.save(QString::fromStdString((_assets.Path() / "Art" / "Half.png").string()));

    QmlEngine::SetAssets(_assets.Path());
    QQmlComponent component(&QmlEngine::Get());
    component.setData("import QtQuick\nimport Quadrel.Platform\n"
                      "Rectangle { width: 40; height: 20; color: '#0000ff'\n"
                      "  TintedImage { anchors.fill: parent; source: 'Art/Half.png'; color: '#ff8000' } }",
                      {});
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(item, nullptr) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(40, 20);
    item->setParentItem(window.contentItem());
    const QImage drawn = window.grabWindow();
    EXPECT_EQ(drawn.pixelColor(5, 10), QColor(200, 100, 0)); // 200 times (1, 0.5, 0)
    EXPECT_EQ(drawn.pixelColor(35, 10), QColor(0, 0, 255));  // the picture is clear there
}

} // namespace
