#pragma once

#include "Platform/Scene/Sorting.h"
#include "Runtime/Subscriptions.h"

#include <QQuickItem>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Platform {

class Node;
class Visual;

/// Draws the scene: one child item for each (sorting layer, order) in use, stacked in that order, and under each the
/// items of the visuals that sort there, in tree order. A visual whose sorting changes moves to another of these
/// roots; one not drawn is hidden and out of the window, and comes back to its place when it is drawn again. Brought in
/// line with the scene once a frame, and only when something changed: when only nodes moved, only the items of the
/// nodes that moved are placed again.
class SceneItem final : public QQuickItem
{
public:
    explicit SceneItem(QQuickItem* parent = nullptr);
    ~SceneItem() override;

    /// Places every visual now. The scene asks for this every frame; tests may call it directly.
    void Synchronize();

    /// The root item of a (layer, order), or null when nothing sorts there.
    QQuickItem* RootOf(Sorting sorting) const;

    /// Grows whenever a drawing in this run of the app moves, resizes or rearranges an item: what may change how
    /// large the items inside those are on the window.
    static std::uint64_t Placings();
    /// Grows with the placings that may change how large an item is on the window: a new scale or turn of an item,
    /// a new size, or a rearrangement. A move alone does not count.
    static std::uint64_t Reshapings();
    /// Whether the reshapings after the count `seen` of them may have changed how large `item` is on the window: a new
    /// scale or turn of the item or of one that holds it, or any new size or rearrangement.
    static bool MayHaveReshaped(const QQuickItem& item, std::uint64_t seen);

private:
    struct Shown
    {
        std::weak_ptr<Node> Target;
        std::weak_ptr<Visual> Look;
    };

    QQuickItem* MakeRoot(Sorting sorting);
    /// Stacks, places and shows the items of every visual drawn, and hides the others and takes them out.
    void Arrange();
    /// Places again the items of the nodes that moved since the last placing.
    void PlaceMoved();

    std::map<Sorting, QQuickItem*> _roots;
    /// The visuals whose items are shown, as the last arrangement found them.
    std::vector<Shown> _shown;
    std::uint64_t _drawnRevision = 0;
    std::uint64_t _drawnCamera = 0;
    std::uint64_t _arranged = 0;
    std::uint64_t _placedEpoch = 0;
    /// Ends the drawing with the item.
    Runtime::Subscriptions _whileAlive;
};

} // namespace Platform
