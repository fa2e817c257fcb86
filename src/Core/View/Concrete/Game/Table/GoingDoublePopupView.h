#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Game/IGoingDoublePopup.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <vector>

namespace Quadrel::Core {

/// The going-double popup: four strips of small tiles, one beside each discard stack, newest tile first, each
/// scrolling sideways when it holds more than it can show. Fields of its QML: `strip0` to `strip3`, each with the
/// properties `tiles` (the list of tiles, each a map of `number`, `colorIndex` and `fakeJoker`), `towardsLeft`
/// (the strip runs from its stack to the left) and `stackEdge` (where its stack's end of the strip stands).
class GoingDoublePopupView final : public MonoView, public IGoingDoublePopup
{
public:
    static constexpr int StripCount = 4;
    /// The gap between a stack's edge and its strip, in canvas units.
    static constexpr double StackGap = 12;
    /// Half the width of a stack's slot on the canvas.
    static constexpr double StackHalfWidth = 45;

    void UpdateTilesAtStacks(const ActiveGameModel::StackList& stackTileIds, int position) override;
    void SetStackViewPositions(const TableStackViews& stackViews) override;

    /// The tile ids that strip `index` shows, newest first.
    const std::vector<int>& StripTiles(int index) const { return _shown.at(static_cast<std::size_t>(index)); }
    bool IsStripShown(int index) const;
    /// For a strip whose stack is shown or hidden without a stack view to tell.
    void SetStripShown(int index, bool shown);

protected:
    void Awake() override;
    /// A new screen moves the stacks, and the strips go with them.
    void LateUpdate() override;

private:
    void ShowStrip(int index, std::vector<int> tileIds);

    TableStackViews _stackViews;
    std::uint64_t _cameraRevision = 0;

    std::array<QPointer<QQuickItem>, StripCount> _strips;
    std::array<std::vector<int>, StripCount> _shown;
    /// Whether each strip is meant to be seen, which its item cannot tell while the whole popup is still hidden.
    std::array<bool, StripCount> _stripShown{};
};

} // namespace Quadrel::Core
