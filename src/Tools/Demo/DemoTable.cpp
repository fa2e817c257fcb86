/*
 * Loads the felt, rack, banner and one tile prototype in turn, then clones the prototype into
 * fourteen draggable tiles. The tiles share one `Rack`, which records the occupant of each cell.
 * Starting a drag empties the tile's cell; ending it claims the nearest free one and animates the
 * tile there. Positions come from `CellPosition` both for the first layout and for every drop, so
 * the two agree.
 */
#include "Tools/Demo/DemoTable.h"

#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/BoxCollider2D.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/IBeginDragHandler.h"
#include "Platform/Scene/IDragHandler.h"
#include "Platform/Scene/IEndDragHandler.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Vector2.h"
#include "Platform/Scene/Vector3.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Subscriptions.h"

#include <QQuickItem>

#include <array>
#include <cmath>

namespace Quadrel::Tools {
namespace {

using namespace Platform;

constexpr int Columns = 12;
constexpr int Rows = 2;
constexpr float CellWidth = 0.86f;
constexpr float RowHeight = 1.42f;
constexpr Vector2 RackCentre{0, -1.95f};
constexpr float TileScale = 0.6f;
constexpr TimeSpan Settle = TimeSpan::FromSeconds(0.25);

// Cells are numbered row by row from the top left, 0 to 23. Cell 14 is column 2 of row 1: x = (2 -
// 5.5) * 0.86 = -3.01 and y = -1.95 + 0.62 - 1.42 = -2.75. Dividing by `2.f` keeps the half that
// centres an even number of columns.
Vector3 CellPosition(int cell)
{
    const int column = cell % Columns;
    const int row = cell / Columns;
    return {RackCentre.X + (column - (Columns - 1) / 2.f) * CellWidth, RackCentre.Y + 0.62f - row * RowHeight, 0};
}

/// The cells of the rack and which tile sits in each.
struct Rack
{
    // Null means free. The pointers do not own their tiles.
    std::array<Node*, Columns * Rows> Cells{};

    // Starts from the fallback's own distance, so another cell wins only if it is free and
    // strictly closer. With every other cell taken, the tile returns to the fallback, which is the
    // cell it came from.
    int NearestFreeCell(Vector3 position, int fallback) const
    {
        int best = fallback;
        float bestDistance = Vector3::Distance(position, CellPosition(fallback));
        for (int cell = 0; cell < static_cast<int>(Cells.size()); ++cell) {
            const float distance = Vector3::Distance(position, CellPosition(cell));
            if (!Cells[static_cast<std::size_t>(cell)] && distance < bestDistance) {
                best = cell;
                bestDistance = distance;
            }
        }
        return best;
    }
};

/// Lifts a tile above everything while it is dragged and settles it into the nearest free cell afterwards.
class DraggableTile final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler
{
public:
    DraggableTile(std::shared_ptr<Rack> rack, int cell) : _rack(std::move(rack)), _cell(cell) {}

    void OnBeginDrag(const PointerEvent& event) override
    {
        Node& node = GetNode();
        // Stops a settle that is still running, which would otherwise go on moving the tile
        // against the pointer.
        Tweens::Kill(node);
        _grab = node.Position() - PointerWorld(event);
        // Frees the cell for the length of the drag, so the search at the end does not count the
        // tile as its own obstacle.
        _rack->Cells[static_cast<std::size_t>(_cell)] = nullptr;
        node.SetSorting(Sorting{SortingLayer::TopUI, 100});
        Tweens::Scale(node, TileScale * 1.12f, 0.12);
    }

    void OnDrag(const PointerEvent& event) override { GetNode().SetPosition(PointerWorld(event) + _grab); }

    void OnEndDrag(const PointerEvent&) override
    {
        Node& node = GetNode();
        _cell = _rack->NearestFreeCell(node.Position(), _cell);
        _rack->Cells[static_cast<std::size_t>(_cell)] = &node;
        // Move and scale run side by side for a quarter of a second. The sorting drops back only
        // on completion, so the tile glides over its neighbours instead of under them.
        const auto settle = Tweens::NewSequence(&node);
        settle->Append(Tweens::Move(node, CellPosition(_cell), Settle.TotalSeconds())->SetEase(Ease::OutBack));
        settle->Join(*Tweens::Scale(node, TileScale, Settle.TotalSeconds()));
        settle->OnComplete([&node] { node.SetSorting(Sorting{SortingLayer::Tile, 0}); });
    }

private:
    static Vector3 PointerWorld(const PointerEvent& event)
    {
        return Scene::Current().MainCamera().ScreenToWorld(event.Position);
    }

    std::shared_ptr<Rack> _rack;
    int _cell;
    // World offset from the pointer to the tile's position, taken when the drag begins. Adding it
    // on each move keeps the tile from jumping to the pointer.
    Vector3 _grab;
};

/// Quits the app on the back key for as long as the table's canvas stands.
class QuitOnBackKey final : public Component
{
public:
    explicit QuitOnBackKey(Application& application)
    {
        _backKey.Add(application.OnBackKey, [] { Get<Application>().Quit(); });
    }

private:
    Subscriptions _backKey;
};

struct Face
{
    int Number;
    const char* Tint;
};

// Matched by index with `cellsUsed` in `ShowDemoTable`, so both lists need the same length. Entry
// 9, the 13, goes to cell 14.
constexpr Face Faces[] = {{1, "#c8372d"}, {2, "#c8372d"},  {3, "#c8372d"},  {7, "#2b5fb3"},  {8, "#2b5fb3"},
                          {9, "#2b5fb3"}, {11, "#222222"}, {11, "#e0a21b"}, {11, "#c8372d"}, {13, "#222222"},
                          {4, "#e0a21b"}, {5, "#e0a21b"},  {6, "#e0a21b"},  {12, "#2b5fb3"}};

} // namespace

Task<> ShowDemoTable()
{
    const auto felt = co_await LoadView("Demo", "Felt", nullptr, ViewSpace::World);
    felt->SetSorting(Sorting{SortingLayer::Default, 0});

    const auto rack = co_await LoadView("Demo", "Rack", nullptr, ViewSpace::World);
    rack->SetSorting(Sorting{SortingLayer::Default, 1});
    rack->SetPosition(RackCentre);

    const auto canvas = Node::Create("Canvas");
    canvas->Add<Canvas>(Sorting{SortingLayer::UI, 0});
    const auto banner = co_await LoadView("Demo", "Banner", canvas.get());
    banner->SetAnchors({0.5f, 1}, {0.5f, 1});
    banner->SetPivot({0.5f, 1});
    banner->SetAnchoredPosition({0, -36});

    // The prototype sits under the scene's not-rendered node and serves only as the source of the
    // clones.
    const auto prototype = co_await LoadView("Demo", "Tile", &Scene::Current().NotRendered(), ViewSpace::World);
    const auto cells = std::make_shared<Rack>();
    // Fourteen of the 24 cells are filled; the ten gaps are what a dragged tile can be dropped
    // into.
    const int cellsUsed[] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 14, 15, 16, 18, 20};
    for (std::size_t index = 0; index < std::size(Faces); ++index) {
        const auto tile = Node::Clone(*prototype);
        const int cell = cellsUsed[index];
        tile->SetName("Tile " + std::to_string(Faces[index].Number));
        tile->SetSorting(Sorting{SortingLayer::Tile, 0});
        tile->SetLocalScale({TileScale, TileScale, 1});
        tile->SetPosition(CellPosition(cell));
        tile->Add<BoxCollider2D>(Vector2{1.36f, 1.84f});
        tile->Add<DraggableTile>(cells, cell);
        QQuickItem* face = tile->Get<Visual>()->Item();
        // Qt sets these by name, so the names must match the properties of the tile's item. An
        // unknown name raises no error: it just adds a dynamic property.
        face->setProperty("number", Faces[index].Number);
        face->setProperty("tint", QString(Faces[index].Tint));
        // Marks the cell as taken; without this a dropped tile could land on top of this one.
        cells->Cells[static_cast<std::size_t>(cell)] = tile.get();
    }

    if (const auto application = Find<Application>())
        canvas->Add<QuitOnBackKey>(*application);
}

} // namespace Quadrel::Tools
