#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/Leaderboard/Top25Panel.h"
#include "Core/View/Interface/Leaderboard/ITop25LastWinnerListener.h"
#include "Core/View/Interface/Leaderboard/ITop25LastWinnersView.h"
#include "Runtime/Handle.h"

#include <array>
#include <memory>

namespace Quadrel::Core {

/// Last week's winners' looks. Fields of its QML: `contentParent`, `titleText`, the curved title's `curve`, the
/// UiButton `closeButton`, and the lists `list0` to `list2` (tournament, safe, chips; see `Top25Panel`).
class Top25LastWinnersView final : public AnimatedPopupMonoView, public ITop25LastWinnersView
{
public:
    /// How far the title's middle rises above its ends, in units; set a frame after the view wakes, once the title
    /// has its text and size.
    static constexpr double TitleCurveScale = 40;

    void SetListener(Handle<ITop25LastWinnerListener> listener) override { _listener = std::move(listener); }
    void Fill(const Top25List& tournament, const Top25List& safe, const Top25List& chips,
              const std::string& myUserId) override;

    Top25Panel& List(int index) const { return *_lists.at(static_cast<std::size_t>(index)); }
    double TitleCurve() const;

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    Platform::Routine BendTitle();

    Handle<ITop25LastWinnerListener> _listener;
    std::array<std::unique_ptr<Top25Panel>, 3> _lists;
};

} // namespace Quadrel::Core
