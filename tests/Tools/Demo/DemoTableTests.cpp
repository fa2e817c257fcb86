/*
 * Plays the demo table with simulated mouse and key events sent to its window. The fixture
 * provides the application and waits until the table is shown, so each test starts with the tiles
 * in place.
 */
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Quick/QuickTest.h"
#include "Support/TemporaryFolder.h"
#include "Tools/Demo/DemoTable.h"

#include <QTest>

using namespace Platform;

namespace {

class DemoTableTest : public QuickTest
{
protected:
    DemoTableTest()
    {
        // Provided first, as the table and the quit test both rely on the application service.
        Provide<Application>(std::make_shared<Application>(_data.Path(), QUADREL_ASSETS_DIR));
        const auto shown = Quadrel::Tools::ShowDemoTable();
        RunUntil([&] { return shown.IsCompleted(); });
        shown.Result();
    }

    Vector2 ScreenOf(Vector3 world) const { return World().MainCamera().WorldToScreen(world); }

    TemporaryFolder _data;
};

TEST_F(DemoTableTest, ADraggedTileRidesAboveEverythingAndSettlesIntoAFreeCell)
{
    Node& tile = *World().Find("Tile 1");
    const Vector3 start = tile.Position();
    // The free cell lies 0.86 to the right of Tile 3.
    const Vector3 freeCell = World().Find("Tile 3")->Position() + Vector3(0.86f, 0, 0);
    QQuickWindow& window = _window->Window();
    QTest::mousePress(&window, Qt::LeftButton, {}, WindowPoint(ScreenOf(start)));
    // The drag is cut into small moves with a frame after each, so the tile can follow the
    // pointer.
    for (float t = 0.1f; t <= 1; t += 0.1f) {
        QTest::mouseMove(&window, WindowPoint(ScreenOf(start + (freeCell + Vector3(0.1f, 0.3f, 0) - start) * t)));
        Step();
    }
    EXPECT_EQ(tile.EffectiveSorting(), (Sorting{SortingLayer::TopUI, 100}));
    // Released 0.1 beside and 0.3 above the cell, so only snapping can bring the tile within 0.001
    // of it.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, WindowPoint(ScreenOf(freeCell + Vector3(0.1f, 0.3f, 0))));
    AdvanceSeconds(1);
    EXPECT_NEAR(tile.Position().X, freeCell.X, 1e-3f);
    EXPECT_NEAR(tile.Position().Y, freeCell.Y, 1e-3f);
    EXPECT_EQ(tile.EffectiveSorting(), (Sorting{SortingLayer::Tile, 0}));
}

TEST_F(DemoTableTest, EscapeQuits)
{
    QTest::keyClick(&_window->Window(), Qt::Key_Escape);
    EXPECT_TRUE(Get<Application>().IsQuitRequested());
}

} // namespace
