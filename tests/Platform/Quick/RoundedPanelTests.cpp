#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/RoundedPanel.h"
#include "Platform/Quick/Views.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>

using namespace Platform;

namespace {

constexpr int Width = 262;
constexpr int Height = 108;
constexpr double Rim = 5;
const QColor Felt(10, 60, 30);
const QColor Gold(255, 243, 160);

/// The panel as a painter fills and strokes its path over the felt, `scale` pixels to a unit, `shift` units from
/// the window's corner.
QImage Painted(const QBrush& fill, double scale, double shift, double radius = Height / 2.0,
               QSize size = {Width, Height})
{
    QImage picture(qCeil((size.width() + shift) * scale), qCeil((size.height() + shift) * scale),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Felt);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.translate(shift, shift);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(Rim / 2, Rim / 2, size.width() - Rim, size.height() - Rim), radius - Rim / 2,
                           radius - Rim / 2);
    painter.fillPath(outline, fill);
    painter.strokePath(outline, QPen(Gold, Rim, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    return picture;
}

/// An item that counts how often the renderer draws it: whether a change of it is painted at all.
class DrawCounter : public QQuickItem
{
public:
    DrawCounter() { setFlag(ItemHasContents); }

    std::atomic<int> Drawn = 0;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        auto* node = static_cast<Node*>(old);
        if (!node)
            node = new Node(Drawn);
        node->Bounds = boundingRect();
        node->markDirty(QSGNode::DirtyMaterial);
        return node;
    }

private:
    struct Node : QSGRenderNode
    {
        explicit Node(std::atomic<int>& drawn) : Drawn(drawn) {}
        void render(const RenderState*) override { ++Drawn; }
        RenderingFlags flags() const override { return BoundedRectRendering; }
        QRectF rect() const override { return Bounds; }
        std::atomic<int>& Drawn;
        QRectF Bounds;
    };
};

class RoundedPanelTest : public QuickTest
{
protected:
    /// A panel `shift` units in from the felt's corner, with `panel` set on it, under a scale of `scale`, and a label
    /// beside it.
    void Show(const char* panel, double scale = 1, double shift = 0, double radius = Height / 2.0,
              QSize size = {Width, Height})
    {
        QQmlComponent component(&QmlEngine::Get());
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Shapes\nimport Quadrel.Platform\n"
                                         "Rectangle { color: '#0a3c1e'\n"
                                         "  RoundedPanel { objectName: 'panel'; x: %1; y: %1; width: %4; height: %5;\n"
                                         "    radius: %3; borderColor: '#fff3a0'; borderWidth: 5; %2 }\n"
                                         "  Text { objectName: 'label'; x: %4 + 38; text: 'a' } }")
                              .arg(shift)
                              .arg(QString::fromLatin1(panel))
                              .arg(radius)
                              .arg(size.width())
                              .arg(size.height())
                              .toUtf8(),
                          {});
        _item.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(_item, nullptr) << component.errorString().toStdString();
        _item->setSize({size.width() + shift + 60, size.height() + shift});
        _item->setTransformOrigin(QQuickItem::TopLeft);
        _item->setScale(scale);
        _panel = _item->findChild<RoundedPanel*>("panel");
        ASSERT_NE(_panel, nullptr);
        _shown.resize(qCeil((size.width() + shift + 60) * scale), qCeil((size.height() + shift) * scale));
        _item->setParentItem(_shown.contentItem());
    }

    QImage Grabbed(double scale, double shift, QSize size = {Width, Height})
    {
        return _shown.grabWindow()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .copy(0, 0, qCeil((size.width() + shift) * scale), qCeil((size.height() + shift) * scale));
    }

    std::unique_ptr<QQuickItem> _item;
    RoundedPanel* _panel = nullptr;
    QQuickWindow _shown;
};

TEST_F(RoundedPanelTest, ItShowsThePathAsAPainterFillsAndStrokesItAtTheWindowsOwnPixels)
{
    struct Case
    {
        const char* Panel;
        QBrush Fill;
        double Scale;
        double Shift;
        double Radius = Height / 2.0;
        QSize Size = {Width, Height};
    };
    QLinearGradient down(0, 0, 0, Height);
    down.setColorAt(0, QColor(40, 120, 60));
    down.setColorAt(1, QColor(10, 40, 20));
    // Larger than a card: drawn from its edges' pictures and a column of the middle.
    const QSize large(620, 240);
    QLinearGradient largeDown(0, 0, 0, large.height());
    largeDown.setColorAt(0, QColor(40, 120, 60));
    largeDown.setColorAt(1, QColor(10, 40, 20));
    for (const Case& drawn :
         {Case{"color: '#c03a2b'", QColor(192, 58, 43), 1, 0}, Case{"color: '#80000000'", QColor(0, 0, 0, 128), 1, 0.4},
          Case{"fillGradient: LinearGradient { x2: 0; y2: 108; GradientStop { position: 1; color: '#0a2814' }\n"
               "  GradientStop { position: 0; color: '#28783c' } }",
               down, 1, 0},
          Case{"color: '#c03a2b'", QColor(192, 58, 43), 1.37, 0.3},
          // A card's panel, whose corners leave a middle: one picture all the same.
          Case{"color: '#80000000'", QColor(0, 0, 0, 128), 1.37, 0.3, 20},
          Case{"color: '#80000000'", QColor(0, 0, 0, 128), 1, 0, 20, large},
          Case{"color: 'transparent'", Qt::transparent, 1.37, 0.3, 20, large},
          Case{"fillGradient: LinearGradient { x2: 0; y2: 240; GradientStop { position: 1; color: '#0a2814' }\n"
               "  GradientStop { position: 0; color: '#28783c' } }",
               largeDown, 1.37, 0.3, 20, large},
          Case{"fillGradient: Gradient { GradientStop { position: 1; color: '#0a2814' }\n"
               "  GradientStop { position: 0; color: '#28783c' } }",
               largeDown, 1, 0, 20, large}}) {
        Show(drawn.Panel, drawn.Scale, drawn.Shift, drawn.Radius, drawn.Size);
        const QImage shown = Grabbed(drawn.Scale, drawn.Shift, drawn.Size);
        const PictureDifference apart =
            Compare(shown, Painted(drawn.Fill, drawn.Scale, drawn.Shift, drawn.Radius, drawn.Size));
        // The edges' smoothing may differ by a little, on a few pixels of the edges; nowhere more.
        EXPECT_LE(apart.Worst, 48) << drawn.Panel << " at " << drawn.Scale;
        EXPECT_LE(apart.Apart, shown.width() * shown.height() / 200) << drawn.Panel << " at " << drawn.Scale;
        if (drawn.Size == large)
            EXPECT_LT(_panel->PixelsKept(), shown.width() * shown.height() / 2)
                << "a large panel with a middle keeps little more than the pictures of its edges";
        else
            EXPECT_GE(_panel->PixelsKept(), shown.width() * shown.height())
                << drawn.Panel << ": a panel of a card's size is one picture, not pieces";
    }
}

TEST_F(RoundedPanelTest, APopupsFrameKeepsAFewCornersOfPixelsAtEachStepOfItsScalingIn)
{
    // A popup's frame, as it scales in: at each step it is painted anew, and of its whole area it keeps only its
    // corners and sides and a column for each run between them.
    const QSize frame(940, 468);
    QLinearGradient down(0, 0, 0, frame.height());
    down.setColorAt(0, QColor(40, 120, 60));
    down.setColorAt(1, QColor(10, 40, 20));
    for (const double scale : {0.62, 0.91, 1.0}) {
        Show("fillGradient: LinearGradient { x2: 0; y2: 468; GradientStop { position: 0; color: '#28783c' }\n"
             "  GradientStop { position: 1; color: '#0a2814' } }",
             scale, 0.3, 40, frame);
        const QImage shown = Grabbed(scale, 0.3, frame);
        const PictureDifference apart = Compare(shown, Painted(down, scale, 0.3, 40, frame));
        EXPECT_LE(apart.Worst, 48) << "at " << scale;
        EXPECT_LE(apart.Apart, shown.width() * shown.height() / 200) << "at " << scale;
        EXPECT_LT(_panel->PixelsKept(), shown.width() * shown.height() / 20) << "at " << scale;
    }
}

TEST_F(RoundedPanelTest, ItPaintsItsPictureOnlyWhenItsLooksOrScaleChange)
{
    Show("color: '#c03a2b'");
    static_cast<void>(_shown.grabWindow());
    EXPECT_EQ(_panel->PicturesPainted(), 1);

    _item->findChild<QQuickItem*>("label")->setProperty("text", "b");
    _item->findChild<QQuickItem*>("label")->setX(40);
    static_cast<void>(_shown.grabWindow());
    EXPECT_EQ(_panel->PicturesPainted(), 1) << "a repaint over the panel copies its picture";

    _panel->setProperty("borderColor", QColor(Qt::white));
    static_cast<void>(_shown.grabWindow());
    _item->setScale(1.5);
    static_cast<void>(_shown.grabWindow());
    EXPECT_EQ(_panel->PicturesPainted(), 3) << "a new colour and a new scale paint it again";
}

TEST_F(RoundedPanelTest, AMoveOfAnyParentOrOfItsTransformPaintsItAgainOnTheWindowsPixels)
{
    // The panel within two items, the inner one shifted by a transform of QML's.
    QQmlComponent component(&QmlEngine::Get());
    component.setData("import QtQuick\nimport Quadrel.Platform\n"
                      "Item { width: 300; height: 120\n"
                      "  Item { objectName: 'inner'; width: 300; height: 120\n"
                      "    transform: Translate { objectName: 'shift' }\n"
                      "    RoundedPanel { objectName: 'panel'; width: 262; height: 108; radius: 20; color: 'red' } } }",
                      {});
    _item.reset(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(_item, nullptr) << component.errorString().toStdString();
    _shown.resize(400, 200);
    _item->setParentItem(_shown.contentItem());
    _panel = _item->findChild<RoundedPanel*>("panel");
    auto* inner = _item->findChild<QQuickItem*>("inner");
    QObject* shift = _item->findChild<QObject*>("shift");
    ASSERT_TRUE(_panel && inner && shift);
    static_cast<void>(_shown.grabWindow());
    ASSERT_EQ(_panel->PicturesPainted(), 1);

    int painted = 1;
    const auto movedBy = [&](const char* what, const std::function<void()>& move) {
        move();
        static_cast<void>(_shown.grabWindow());
        EXPECT_EQ(_panel->PicturesPainted(), ++painted) << what << " by a part of a pixel";
    };
    movedBy("the outer item", [&] { _item->setX(0.5); });
    movedBy("the inner item", [&] { inner->setY(0.25); });
    movedBy("the transform", [&] { shift->setProperty("x", 0.5); });
    movedBy("the scale", [&] { _item->setScale(1.25); });
    // Under a parent of its own that then moves.
    auto holder = std::make_unique<QQuickItem>(_shown.contentItem());
    movedBy("the new parent", [&] {
        _item->setParentItem(holder.get());
        holder->setX(0.25);
    });
    holder->setX(0.5);
    static_cast<void>(_shown.grabWindow());
    EXPECT_EQ(_panel->PicturesPainted(), ++painted) << "a move of the parent it was put under";

    _item->findChildren<QQuickItem*>().constFirst()->setProperty("opacity", 0.9);
    static_cast<void>(_shown.grabWindow());
    EXPECT_EQ(_panel->PicturesPainted(), painted) << "nothing moved";
    _item->setParentItem(nullptr);
}

TEST_F(RoundedPanelTest, ARimOnlyPanelShowsTheWholeRimAsOnePicture)
{
    Show("rimOnly: true");
    const QImage shown = Grabbed(1, 0);
    const PictureDifference apart = Compare(shown, Painted(Qt::transparent, 1, 0));
    EXPECT_LE(apart.Worst, 48);
    EXPECT_LE(apart.Apart, shown.width() * shown.height() / 200);
    EXPECT_EQ(_panel->PixelsKept(), shown.width() * shown.height()) << "one picture of the whole, not pieces";
}

TEST_F(RoundedPanelTest, ARepaintOverASeeThroughPanelWakesNoOtherThread)
{
    // Large digits over the panel that change: what a countdown over a panel repaints. Tall
    // enough that a smoothed copy of the panel's pictures, or a see-through fill of its size, would be spread over
    // the raster engine's threads at each repaint.
    const QSize tall(262, 300);
    const auto made = [&](const char* qml) {
        QQmlComponent component(&QmlEngine::Get());
        component.setData(qml, {});
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        item->setParentItem(_item.get());
        return item;
    };
    std::unique_ptr<QQuickItem> digits;
    const auto repaintWaits = [&] {
        static_cast<void>(_shown.grabWindow());
        return WaitsWhile([&] {
            for (const char* digit : {"8", "9"}) {
                digits->setProperty("text", QString::fromLatin1(digit));
                static_cast<void>(_shown.grabWindow());
            }
        });
    };
    for (const double scale : {1.0, 1.37}) {
        Show("color: '#80000000'", scale, 0.3, 20, tall);
        digits = made("import QtQuick\nText { x: 30; font.pixelSize: 240; text: '7' }");
        EXPECT_EQ(repaintWaits(), 0) << "at " << scale;
    }

    // The same repaints over a see-through rectangle in place of the panel: where they wake no other thread either,
    // this machine draws everything alone and the check above proves nothing.
    _panel->setVisible(false);
    const std::unique_ptr<QQuickItem> fill =
        made("import QtQuick\nRectangle { width: 262; height: 300; color: '#80000000' }");
    digits = made("import QtQuick\nText { x: 30; font.pixelSize: 240; text: '7' }");
    if (repaintWaits() == 0)
        GTEST_SKIP() << "the raster engine spreads nothing over threads here";
}

TEST_F(RoundedPanelTest, APanelInBandsLooksTheSameAndATileGlidingOverItWakesNoOtherThread)
{
    // A pool of light on the felt, see-through, and a tile gliding over it: each step repaints the tile's old and new
    // places, a region of several rectangles.
    const QSize pool(600, 320);
    const QColor light(255, 255, 255, 0x30);
    Show("color: '#30ffffff'; inBands: true", 1, 0, 160, pool);
    ASSERT_FALSE(HasFailure());
    const QImage banded = Grabbed(1, 0, pool);
    const QImage painted = Painted(light, 1, 0, 160, pool);
    const PictureDifference apart = Compare(banded, painted);
    EXPECT_LE(apart.Worst, 48) << "the bands make up the whole picture, no row twice and none left out";
    EXPECT_LE(apart.Apart, banded.width() * banded.height() / 200);

    QQmlComponent component(&QmlEngine::Get());
    component.setData("import QtQuick\nRectangle { x: 40; y: 20; width: 70; height: 100; color: '#fcf6e8' }", {});
    const std::unique_ptr<QQuickItem> tile(qobject_cast<QQuickItem*>(component.create()));
    tile->setParentItem(_item.get());
    static_cast<void>(_shown.grabWindow());
    const long waits = WaitsWhile([&] {
        for (int step = 1; step <= 8; ++step) {
            tile->setPosition(tile->position() + QPointF(9, 6));
            static_cast<void>(_shown.grabWindow());
        }
    });
    EXPECT_EQ(waits, 0);
}

TEST_F(RoundedPanelTest, APartShownKeepsOnlyItsOwnPixelsAsTheWholePanelShowsThemAndTellsItsPixelsToAUnit)
{
    // A large panel, of which a copy under a small button needs the pixels under the button alone.
    const QSize large(1400, 640);
    const QRectF part(230.5, 500.25, 262, 108);
    for (const double scale : {1.0, 1.25}) {
        Show("color: '#16ffffff'", scale, 0, 320, large);
        const QImage whole = Grabbed(scale, 0, large);
        EXPECT_EQ(_panel->PixelsPerUnit(), 0) << "nothing drawn yet when the grab began";
        QCoreApplication::processEvents();
        EXPECT_EQ(_panel->PixelsPerUnit(), scale) << "told once the drawing is over";

        _panel->setProperty("shownPart", part);
        const QImage shown = Grabbed(scale, 0, large);
        const QRect pixels(qFloor(part.left() * scale), qFloor(part.top() * scale),
                           qCeil(part.right() * scale) - qFloor(part.left() * scale),
                           qCeil(part.bottom() * scale) - qFloor(part.top() * scale));
        EXPECT_EQ(_panel->PixelsKept(), qsizetype{pixels.width()} * pixels.height()) << "at " << scale;
        const PictureDifference apart = Compare(shown.copy(pixels), whole.copy(pixels), 0);
        EXPECT_EQ(apart.Apart, 0) << "at " << scale << ": the part's pixels are the whole panel's, its edges too";
        EXPECT_EQ(shown.pixelColor(pixels.left() - 2, pixels.center().y()), Felt) << "nothing is shown beside it";
    }
}

} // namespace

namespace {

TEST_F(RoundedPanelTest, APanelThatLeavesTheWindowAndComesBackAsItWasIsNotPaintedAgain)
{
    // Large enough to be drawn from the pictures of its edges, and one of a card's size.
    for (const QSize size : {QSize(620, 240), QSize(Width, Height)}) {
        Show("color: '#c03a2b'", 1.37, 0.3, 20, size);
        const QImage before = Grabbed(1.37, 0.3, size);
        EXPECT_EQ(_panel->PicturesPainted(), 1);
        const qsizetype kept = _panel->PixelsKept();

        _item->setParentItem(nullptr);
        _item->setParentItem(_shown.contentItem());
        const QImage after = Grabbed(1.37, 0.3, size);
        EXPECT_EQ(_panel->PicturesPainted(), 1) << size.width();
        EXPECT_EQ(_panel->PixelsKept(), kept);
        EXPECT_EQ(Compare(after, before).Worst, 0) << size.width();

        _item->setParentItem(nullptr);
        _panel->setProperty("color", QColor(Qt::white));
        _item->setParentItem(_shown.contentItem());
        static_cast<void>(Grabbed(1.37, 0.3, size));
        EXPECT_EQ(_panel->PicturesPainted(), 2) << "a panel whose looks changed meanwhile is painted anew";
    }
}

TEST_F(RoundedPanelTest, AChangeBeneathTheOpaqueMiddleOfACoveringPanelIsNotPaintedAndThePanelLooksTheSame)
{
    // A countdown beneath a popup's face, near its bottom rim: it is not drawn while the face covers it, but beside
    // the face it is, and so it is beneath a face that lets it through or that a fade makes see-through.
    struct Case
    {
        const char* Panel;
        double Opacity;
        bool Hidden;
    };
    const QSize face(600, 320);
    const char* const gradient = "fillGradient: LinearGradient { x2: 0; y2: 320; GradientStop { position: 0; color: "
                                 "'#2c5443' } GradientStop { position: 1; color: '#193429' } }";
    const QByteArray covering = QByteArray(gradient) + "\ncovering: true";
    for (const Case& test : {Case{covering.constData(), 1, true}, Case{covering.constData(), 0.5, false},
                             Case{gradient, 1, false}, Case{"color: '#f0204030'; covering: true", 1, false}}) {
        Show(test.Panel, 1, 0.3, 40, face);
        ASSERT_FALSE(HasFailure());
        _item->setOpacity(test.Opacity);
        DrawCounter under;
        under.setParentItem(_item.get());
        under.stackBefore(_panel);
        under.setPosition({200, face.height() - 30.0});
        under.setSize({80, 20});
        DrawCounter beside;
        beside.setParentItem(_item.get());
        beside.setPosition({face.width() + 10.0, 150});
        beside.setSize({40, 20});
        _shown.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&_shown));
        const auto drawn = [&](DrawCounter& counter) {
            const int before = counter.Drawn;
            bool swapped = false;
            const QMetaObject::Connection connection =
                QObject::connect(&_shown, &QQuickWindow::frameSwapped, [&] { swapped = true; });
            counter.update();
            EXPECT_TRUE(QTest::qWaitFor([&] { return swapped; }, 2000));
            QObject::disconnect(connection);
            return counter.Drawn - before;
        };
        static_cast<void>(drawn(under));
        EXPECT_EQ(drawn(under) == 0, test.Hidden) << test.Panel << " at " << test.Opacity;
        EXPECT_GT(drawn(beside), 0) << test.Panel << " at " << test.Opacity;
        _shown.hide();
    }

    // The rectangle beneath the pictures shows nowhere, unfaded or faded, and a fade that ends covers again.
    const auto grabbed = [&](bool cover, double opacity) {
        Show((QByteArray(gradient) + "\ncovering: " + (cover ? "true" : "false")).constData(), 1.37, 0.3, 40, face);
        _item->setOpacity(opacity);
        return Grabbed(1.37, 0.3, face);
    };
    for (const double opacity : {1.0, 0.5})
        EXPECT_EQ(grabbed(true, opacity), grabbed(false, opacity)) << "at " << opacity;
}

} // namespace

TEST_F(RoundedPanelTest, TextsListedOnAPanelArePaintedIntoItsPictureAsTheWindowDrawsThemAndAgainWhenOneChanges)
{
    // A fitted text over the panel at a part of a unit, and under it one too long for its width. At twice the pixels
    // the window cuts the lowest row of a text's glyphs at some places, at the edge of the bounds that it gives
    // them, where the picture keeps it.
    Show("color: '#c03a2b'");
    QQmlComponent component(&QmlEngine::Get());
    component.setData(
        "import QtQuick\n"
        "Column { x: 40.3; y: 17.6; width: 180\n"
        "  Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; color: '#3a2a10';\n"
        "    font.pixelSize: 30; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10; text: 'Collect' }\n"
        "  Text { width: parent.width; elide: Text.ElideRight; color: 'white'; font.pixelSize: 22;\n"
        "    text: 'A text far too long for its width' } }",
        {});
    auto* column = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(column, nullptr) << component.errorString().toStdString();
    column->setParent(_item.get());
    column->setParentItem(_item.get());
    const QList<QQuickItem*> texts = column->childItems();
    const auto drawnByTheWindow = [&] {
        column->setVisible(true);
        _panel->SetTexts({});
        return Grabbed(1, 0);
    };
    const auto paintedByThePanel = [&] {
        column->setVisible(false);
        _panel->SetTexts({QVariant::fromValue(texts[0]), QVariant::fromValue(texts[1])});
        return Grabbed(1, 0);
    };
    PictureDifference apart = Compare(paintedByThePanel(), drawnByTheWindow(), 0);
    EXPECT_EQ(apart.Apart, 0) << "worst " << apart.Worst;

    static_cast<void>(paintedByThePanel());
    const int painted = _panel->PicturesPainted();
    texts[0]->setProperty("text", "Collect now");
    const QImage shown = Grabbed(1, 0);
    EXPECT_EQ(_panel->PicturesPainted(), painted + 1) << "a new text paints the picture once";
    apart = Compare(shown, drawnByTheWindow(), 0);
    EXPECT_EQ(apart.Apart, 0) << "worst " << apart.Worst;
}
