#pragma once

#include "Platform/Scene/Sorting.h"
#include "Runtime/Subscriptions.h"

#include <QQuickItem>

#include <cstdint>
#include <map>

namespace Platform {

/// Draws the scene: one child item for each (sorting layer, order) in use, stacked in that order, and under each the
/// items of the visuals that sort there, in tree order. A visual whose sorting changes moves to another of these
/// roots. Brought in line with the scene once a frame, and only when something changed.
class SceneItem final : public QQuickItem
{
public:
    explicit SceneItem(QQuickItem* parent = nullptr);
    ~SceneItem() override;

    /// Places every visual now. The scene asks for this every frame; tests may call it directly.
    void Synchronize();

    /// The root item of a (layer, order), or null when nothing sorts there.
    QQuickItem* RootOf(Sorting sorting) const;

private:
    QQuickItem* MakeRoot(Sorting sorting);

    std::map<Sorting, QQuickItem*> _roots;
    std::uint64_t _drawnRevision = 0;
    std::uint64_t _drawnCamera = 0;
    /// Ends the drawing with the item.
    Runtime::Subscriptions _whileAlive;
};

} // namespace Platform
