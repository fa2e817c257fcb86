/*
 * Places four strips of tiles beside the discard stacks and fills them with the tiles that lie
 * under each top tile. SetStackViewPositions sets where a strip stands and, from its stack's node,
 * whether it is shown. UpdateTilesAtStacks relies on those flags to choose strips, so positions or
 * SetStripShown must come first: all flags start as false. LateUpdate repeats the placing when the
 * camera's revision changes.
 */
#include "Core/View/Concrete/Game/Table/GoingDoublePopupView.h"

#include "Core/Game/Tile.h"
#include "Core/View/Concrete/ObjectView.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

#include <QVariantMap>

#include <algorithm>
#include <utility>

namespace Quadrel::Core {

void GoingDoublePopupView::Awake()
{
    MonoView::Awake();
    for (int index = 0; index < StripCount; ++index) {
        const std::string field = "strip" + std::to_string(index);
        _strips[static_cast<std::size_t>(index)] = &Field(field.c_str());
    }
}

bool GoingDoublePopupView::IsStripShown(int index) const
{
    return _stripShown.at(static_cast<std::size_t>(index));
}

// The flag is stored even when the item is gone. An index outside 0 to 3 throws in at().
void GoingDoublePopupView::SetStripShown(int index, bool shown)
{
    _stripShown.at(static_cast<std::size_t>(index)) = shown;
    if (QQuickItem* strip = _strips.at(static_cast<std::size_t>(index)))
        strip->setVisible(shown);
}

void GoingDoublePopupView::LateUpdate()
{
    const std::uint64_t revision = Platform::Scene::Current().MainCamera().Revision();
    // Stores the new revision and compares the old one in one step, so each change is handled
    // once.
    if (revision == std::exchange(_cameraRevision, revision))
        return;
    if (std::ranges::any_of(_stackViews, [](const auto& stack) { return stack.Lock() != nullptr; }))
        SetStackViewPositions(_stackViews);
}

void GoingDoublePopupView::SetStackViewPositions(const TableStackViews& stackViews)
{
    // LateUpdate passes this very member in, so the assignment must tolerate being given itself.
    _stackViews = stackViews;
    const Platform::Camera& camera = Platform::Scene::Current().MainCamera();
    _cameraRevision = camera.Revision();
    const float middle = camera.CanvasSize().X / 2;
    for (int index = 0; index < StripCount; ++index) {
        QQuickItem* strip = _strips[static_cast<std::size_t>(index)];
        const auto stack = As<ObjectView>(stackViews[static_cast<std::size_t>(index)].Lock());
        // A strip without a living stack keeps its last place and its shown flag.
        if (!strip || !stack)
            continue;
        const Platform::Vector2 place = camera.WorldToCanvas(stack->GetNode().Position());
        const double x = place.X;
        const double y = place.Y;
        // A strip runs from its stack towards the middle of the table, or away from it when the layout says so.
        const bool towardsLeft = (x > middle) != strip->property("outward").toBool();
        strip->setProperty("towardsLeft", towardsLeft);
        // On a canvas 1280 wide, a stack at x = 1000 lies right of the middle at 640. Its strip
        // runs left from 1000 - 45 - 12 = 943, or with `outward` set, right from 1057.
        strip->setProperty("stackEdge", towardsLeft ? x - StackHalfWidth - StackGap : x + StackHalfWidth + StackGap);
        strip->setY(y - strip->height() / 2);
        SetStripShown(index, stack->GetNode().ActiveInHierarchy());
    }
}

void GoingDoublePopupView::UpdateTilesAtStacks(const ActiveGameModel::StackList& stackTileIds, int position)
{
    for (int index = 0; index < StripCount; ++index) {
        // Turns the list so that strip 0 gets the stack at `position`: with position 2, the strips
        // 0 to 3 take the stacks 2, 3, 0 and 1. The position must not be negative.
        const auto& stack = stackTileIds[static_cast<std::size_t>((position + index) % StripCount)];
        // Also guards the end() - 1 below. A stack of one tile passes and gives an empty strip.
        if (stack.empty())
            continue;
        // The top tile lies open on the table.
        std::vector<int> under(stack.begin(), stack.end() - 1);
        // At tables of two or three the stacks of empty seats are hidden and the shown strips take their place.
        for (int target = index; target < StripCount; ++target) {
            // With only strips 0 and 2 shown, the stack at index 1 moves on to strip 2. The break
            // is needed because the tiles have been moved away.
            if (IsStripShown(target)) {
                ShowStrip(target, std::move(under));
                break;
            }
        }
    }
}

void GoingDoublePopupView::ShowStrip(int index, std::vector<int> tileIds)
{
    // The stack's newest tile is its last, so reversing puts the newest first.
    std::ranges::reverse(tileIds);
    QVariantList tiles;
    for (const int id : tileIds) {
        const Tile tile(id);
        QVariantMap face;
        face["number"] = tile.IsFakeJoker() ? 0 : tile.Index();
        face["colorIndex"] = static_cast<int>(tile.Color());
        face["fakeJoker"] = tile.IsFakeJoker();
        tiles.push_back(face);
    }
    // Moved only after the loop, which still reads the ids.
    _shown[static_cast<std::size_t>(index)] = std::move(tileIds);
    SetStripShown(index, true);
    if (QQuickItem* strip = _strips[static_cast<std::size_t>(index)])
        strip->setProperty("tiles", tiles);
}

} // namespace Quadrel::Core
