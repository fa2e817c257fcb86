#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/TilePicture.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Node.h"

#include <QQmlComponent>
#include <QQuickWindow>

#include <string>

using namespace Platform;
using Runtime::TimeSpan;

namespace {

/// The colours and face that the game gives its tiles.
constexpr const char* Palette = "ivory: '#fcf6e8'; ivoryShade: '#eadcb8'; gold: '#e5b34c'; goldLight: '#f8dc85';"
                                " goldDark: '#9e701c'; fontFamily: 'Quicksand'";

/// A tile as Qt Quick's own rectangles and texts stack it: the look that the picture must keep. Its root takes the
/// looks as a tile picture does; the object is left open for them.
constexpr const char* StackedTile = R"(
Item {
    id: tile
    property int number
    property color ink
    property bool back
    property bool wild
    property bool fakeJoker
    property bool selected
    property bool picked
    property bool joinable
    property bool pick
    property bool vured
    property bool covered
    readonly property bool wildBack: back && wild
    width: 136; height: 184
    Rectangle { x: 4; y: 10; width: 132; height: 176; radius: 18; color: '#59000000' }
    Rectangle {
        id: body
        width: 132; height: 178; radius: 18
        color: tile.wildBack ? '#9e701c' : (tile.back ? '#0c4a2c' : '#eadcb8')
        border.color: tile.selected || tile.wildBack ? '#e5b34c' : (tile.back ? '#082f1c' : '#c9b88c')
        border.width: tile.selected ? 6 : (tile.wildBack ? 5 : 2)
    }
    Rectangle {
        id: face
        visible: !tile.covered
        x: 3; y: 3; width: 126; height: 166; radius: 15
        gradient: Gradient {
            GradientStop { position: 0; color: tile.wildBack ? '#2a1a4d' : (tile.back ? '#1f7a4b' : '#fffdf6') }
            GradientStop { position: 1; color: tile.wildBack ? '#160d2e' : (tile.back ? '#145a36' : '#fcf6e8') }
        }
        Repeater {
            model: tile.back && !tile.wild ? 3 : 0
            Rectangle { x: 41; y: 28 + index * 44; width: 44; height: 44; rotation: 45; color: 'transparent'
                        border.color: '#e5b34c'; border.width: 3; radius: 4 }
        }
        Rectangle { visible: tile.wildBack; anchors.fill: parent; anchors.margins: 8; radius: 10
                    color: 'transparent'; border.color: '#f8dc85'; border.width: 3 }
        Text { visible: tile.wildBack; anchors.centerIn: parent; text: '\u2605'; color: '#f8dc85'
               style: Text.Outline; styleColor: '#9e701c'; font.pixelSize: 104 }
        Text { visible: !tile.back && !tile.fakeJoker; anchors.horizontalCenter: parent.horizontalCenter; y: 10
               text: tile.number; color: tile.ink
               font.family: 'Quicksand'; font.weight: Font.Black; font.pixelSize: 100 }
        Rectangle { visible: !tile.back && !tile.fakeJoker; anchors.horizontalCenter: parent.horizontalCenter
                    y: 128; width: 30; height: 30; radius: 15; color: 'transparent'
                    border.color: tile.ink; border.width: 5 }
        Rectangle {
            visible: tile.fakeJoker && !tile.back
            anchors.centerIn: parent; width: 96; height: 96; radius: 48; color: '#3b2914'
            border.color: '#e5b34c'; border.width: 5
            Text { anchors.centerIn: parent; text: '\u2605'; color: '#f8dc85'; font.pixelSize: 70 }
        }
    }
    Rectangle { visible: tile.vured && !tile.back; anchors.fill: body; radius: 18; color: 'transparent'
                border.color: '#e5b34c'; border.width: 7 }
    Rectangle {
        visible: tile.vured && !tile.back
        x: body.width - 46; y: -8; width: 50; height: 50; radius: 25; color: '#3b2914'
        border.color: '#e5b34c'; border.width: 3
        Text { anchors.centerIn: parent; text: '\u2605'; color: '#f8dc85'; font.pixelSize: 36 }
    }
    Rectangle { visible: tile.picked; anchors.horizontalCenter: parent.horizontalCenter; y: -18
                width: 34; height: 14; radius: 7; color: '#e5b34c'; border.color: '#9e701c'; border.width: 2 }
    Rectangle { visible: tile.joinable; anchors.fill: body; radius: 18; color: 'transparent'
                border.color: '#7fe0a0'; border.width: 6 }
    Rectangle { visible: tile.pick; anchors.right: parent.right; anchors.rightMargin: -10
                anchors.verticalCenter: parent.verticalCenter; width: 26; height: 70; radius: 13
                color: '#e5b34c'; border.color: '#9e701c'; border.width: 2 }
)";

/// A tile picture, left open for its looks.
const QByteArray PictureTile = QByteArray("TilePicture { ") + Palette + "; width: 136; height: 184\n";

/// The felt round the tile, and how far the tile lies from the window's corner, in its units: the marks reach
/// out over its top and right edges.
constexpr int Margin = 24;

/// Smoothed edges fall a little apart where the two are drawn (Qt Quick draws a turned rectangle through a picture
/// of its own, and a rounded one from pictures of its corners), over many pixels of a thin line; but no piece is
/// missing, moved, larger or brighter, which would tip the sum of the differences.
void ExpectAlike(const QImage& picture, const QImage& stacked, const std::string& what)
{
    const PictureDifference apart = Compare(picture, stacked);
    const long pixels = long{picture.width()} * picture.height();
    EXPECT_LE(apart.Apart, pixels / 10) << what;
    EXPECT_LE(std::abs(apart.Gained), 255 * pixels / 50) << what;
}

class TilePictureTest : public QuickTest
{
protected:
    /// `tile`, an object left open, shown on felt at `scale` with `looks` set on it.
    void Show(std::unique_ptr<QQuickItem>& holder, QQuickWindow& window, const QByteArray& tile, const char* looks,
              double scale)
    {
        QQmlComponent component(&QmlEngine::Get());
        component.setData("import QtQuick\nimport Quadrel.Platform\nRectangle { color: '#0a3c1e'; width: " +
                              QByteArray::number(136 + 2 * Margin) +
                              "; height: " + QByteArray::number(184 + 2 * Margin) + "\n" + tile +
                              " objectName: 'tile'; x: " + QByteArray::number(Margin) +
                              "; y: " + QByteArray::number(Margin) + "; " + looks + " } }",
                          {});
        holder.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(holder, nullptr) << component.errorString().toStdString();
        holder->setTransformOrigin(QQuickItem::TopLeft);
        holder->setScale(scale);
        window.resize(qCeil(holder->width() * scale), qCeil(holder->height() * scale));
        holder->setParentItem(window.contentItem());
    }

    static QImage Grabbed(QQuickWindow& window)
    {
        return window.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    /// The looks as the tile picture, and as Qt Quick's stacked shapes draw them.
    std::pair<QImage, QImage> BothWays(const char* looks, double scale)
    {
        Show(_stacked, _stackedWindow, StackedTile, looks, scale);
        Show(_picture, _pictureWindow, PictureTile, looks, scale);
        return {Grabbed(_pictureWindow), Grabbed(_stackedWindow)};
    }

    TilePicture* Tile() const { return _picture ? _picture->findChild<TilePicture*>("tile") : nullptr; }

    std::unique_ptr<QQuickItem> _stacked;
    std::unique_ptr<QQuickItem> _picture;
    QQuickWindow _stackedWindow;
    QQuickWindow _pictureWindow;
};

TEST_F(TilePictureTest, ItDrawsEveryLookAsQtQuicksStackedShapesDoAtTheWindowsOwnPixels)
{
    for (const char* looks :
         {"number: 7; ink: '#c8322a'", "number: 12; ink: '#2459b8'; selected: true; picked: true",
          "number: 3; ink: '#23201c'; joinable: true; pick: true", "number: 10; ink: '#e0a012'; vured: true",
          "back: true", "back: true; wild: true", "fakeJoker: true", "number: 5; ink: '#7a3fb0'; covered: true"}) {
        for (const double scale : {1.0, 0.54}) {
            const auto [picture, stacked] = BothWays(looks, scale);
            ASSERT_EQ(picture.size(), stacked.size());
            ExpectAlike(picture, stacked, std::string(looks) + " at " + std::to_string(scale));
        }
    }
}

// A Vured tile's star badge, where the star of a played tile comes up, marks it without hiding any of its numeral,
// two digits wide or one, on the rack at full size or on a discard stack smaller: every pixel of the numeral's ink
// stays as a plain tile draws it.
TEST_F(TilePictureTest, AVuredTilesStarLeavesEveryPixelOfItsNumeralInSight)
{
    for (const int number : {4, 10, 12, 13}) {
        for (const double scale : {1.0, 0.54}) {
            const QByteArray face = "number: " + QByteArray::number(number) + "; ink: '#2459b8'";
            Show(_picture, _pictureWindow, PictureTile, face, scale);
            const QImage plain = Grabbed(_pictureWindow);
            Show(_picture, _pictureWindow, PictureTile, face + "; vured: true", scale);
            const QImage vured = Grabbed(_pictureWindow);
            ASSERT_EQ(plain.size(), vured.size());
            const QColor ink(0x2459b8);
            int inked = 0;
            int hidden = 0;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x) {
                    const QColor was = plain.pixelColor(x, y);
                    // Only the numeral's own ink: the colour ring below it lies in the lower third.
                    if (y > plain.height() * 2 / 3 || std::abs(was.red() - ink.red()) +
                                                              std::abs(was.green() - ink.green()) +
                                                              std::abs(was.blue() - ink.blue()) >
                                                          60)
                        continue;
                    ++inked;
                    if (vured.pixelColor(x, y) != was)
                        ++hidden;
                }
            EXPECT_GT(inked, 0) << number;
            EXPECT_EQ(hidden, 0) << "the star hides " << hidden << " of " << inked << " pixels of the " << number
                                 << " at scale " << scale;
        }
    }
}

TEST_F(TilePictureTest, TilesThatLookAlikeShareOnePictureAndEachNewLookPaintsOne)
{
    const char* looks = "number: 4; ink: '#2459b8'";
    Show(_picture, _pictureWindow, PictureTile, looks, 1);
    Show(_stacked, _stackedWindow, PictureTile, looks, 1);
    const int before = TilePicture::PicturesPainted();
    static_cast<void>(Grabbed(_pictureWindow));
    static_cast<void>(Grabbed(_stackedWindow));
    EXPECT_EQ(TilePicture::PicturesPainted(), before + 1) << "two tiles alike share their picture";

    Tile()->SetNumber(9);
    static_cast<void>(Grabbed(_pictureWindow));
    Tile()->SetNumber(4);
    static_cast<void>(Grabbed(_pictureWindow));
    EXPECT_EQ(TilePicture::PicturesPainted(), before + 2) << "a new look paints once, one seen before none";
}

TEST_F(TilePictureTest, WhileItsScaleRunsItStretchesItsPictureAndPaintsItAnewOnceItRests)
{
    Show(_picture, _pictureWindow, PictureTile, "number: 8; ink: '#c8322a'", 1);
    static_cast<void>(Grabbed(_pictureWindow));
    const int before = TilePicture::PicturesPainted();
    // A glide: the scale steps at each frame.
    QImage stretched;
    const long waits = WaitsWhile([&] {
        for (int step = 1; step <= 10; ++step) {
            _picture->setScale(1 - step * 0.03);
            RunFrame(TimeSpan::FromMilliseconds(16));
            stretched = Grabbed(_pictureWindow);
            EXPECT_TRUE(Tile()->Stretched()) << "step " << step;
        }
    });
    EXPECT_EQ(TilePicture::PicturesPainted(), before) << "a picture is not painted for every step of a glide";
    EXPECT_EQ(waits, 0) << "the stretched picture, smoothed, is copied on the drawing's own thread";
    Show(_stacked, _stackedWindow, StackedTile, "number: 8; ink: '#c8322a'", 0.7);
    ExpectAlike(stretched.copy(Grabbed(_stackedWindow).rect()), Grabbed(_stackedWindow), "stretched");

    for (int frame = 0; frame < 20; ++frame) {
        RunFrame(TimeSpan::FromMilliseconds(16));
        static_cast<void>(Grabbed(_pictureWindow));
    }
    EXPECT_FALSE(Tile()->Stretched());
    EXPECT_EQ(TilePicture::PicturesPainted(), before + 1) << "at rest the tile is painted at its scale";
    const QImage rested = Grabbed(_pictureWindow);
    const QImage stacked = Grabbed(_stackedWindow);
    ExpectAlike(rested.copy(stacked.rect()), stacked, "after the glide");
}

TEST_F(TilePictureTest, AGlideThatGrowsATileDrawsNoneOfItsPictureAwayFromIt)
{
    QQmlComponent component(&QmlEngine::Get());
    component.setData("import QtQuick\nimport Quadrel.Platform\n" + PictureTile + "number: 11; ink: '#23201c' }", {});
    auto* item = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(item, nullptr) << component.errorString().toStdString();
    const auto tile = Node::Create("tile");
    tile->Add<Visual>(item);
    tile->SetLocalScale({0.4f, 0.4f, 1});
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        static_cast<void>(_window->Grab());
    }
    // The tile lies in the middle of the window; a piece of it drawn without its place and scale would lie in the
    // window's corner at the picture's own size.
    const QRect corner(0, 0, 136, 184);
    const QImage rest = _window->Grab().copy(corner);
    auto* picture = qobject_cast<TilePicture*>(item);
    ASSERT_NE(picture, nullptr);
    ASSERT_FALSE(picture->Stretched());
    // Small at rest, it is drawn from one piece; growing on its way, from more and more.
    for (int step = 1; step <= 6; ++step) {
        tile->SetLocalScale({0.4f + 0.05f * step, 0.4f + 0.05f * step, 1});
        tile->SetLocalPosition({0.1f * step, 0, 0});
        Step();
        const QImage shot = _window->Grab().copy(corner);
        EXPECT_TRUE(picture->Stretched()) << "step " << step;
        EXPECT_EQ(Compare(shot, rest, 0).Apart, 0) << "step " << step << ": a piece of the tile in the corner";
    }
}

TEST_F(TilePictureTest, ATileUnderANodeThatScalesIsPaintedAtItsNewScaleOnceItRestsAndTheOthersLookAtNothing)
{
    QQmlComponent component(&QmlEngine::Get());
    component.setData("import QtQuick\nimport Quadrel.Platform\n" + PictureTile + "number: 8; ink: '#c8322a' }", {});
    auto* item = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(item, nullptr) << component.errorString().toStdString();
    auto* beside = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(beside, nullptr);
    const auto holder = Node::Create("holder");
    Node::Create("tile", holder.get())->Add<Visual>(item);
    const auto other = Node::Create("other");
    other->SetLocalPosition({-3, 0, 0});
    other->Add<Visual>(beside);
    const Vector2 middle = World().MainCamera().WorldToScreen({});
    const auto frame = [&] {
        Step();
        static_cast<void>(PixelAt(middle));
    };
    frame();
    const int before = TilePicture::PicturesPainted();
    // A glide's steps only move the node above: the tile need not work out its scale on the window at each.
    const int looked = TilePicture::ScalesLookedAt();
    for (int step = 1; step <= 5; ++step) {
        holder->SetLocalPosition({0.1f * static_cast<float>(step), 0.05f, 0});
        frame();
    }
    EXPECT_EQ(TilePicture::ScalesLookedAt(), looked) << "a move changes no scale";
    EXPECT_EQ(TilePicture::PicturesPainted(), before);
    // Only a node above the tile's own scales: the tile beside it need not look.
    holder->SetLocalScale({0.55f, 0.55f, 1});
    frame();
    EXPECT_EQ(TilePicture::ScalesLookedAt(), looked + 1) << "only the tile under the scaled node looks";
    EXPECT_EQ(TilePicture::PicturesPainted(), before) << "stretched while its scale may still run";
    for (int rest = 0; rest < 10; ++rest)
        frame();
    EXPECT_EQ(TilePicture::PicturesPainted(), before + 1) << "painted anew at its scale";
}

} // namespace
