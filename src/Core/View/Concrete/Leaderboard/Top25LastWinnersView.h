#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Leaderboard/ITop25View.h"

namespace Quadrel::Core {

/// Last week's winners' looks. Fields of its QML: `contentParent`, `titleText`, the UiButton `closeButton`, and the
/// list models `list0` to `list2` (tournament, safe, chips) with their titles `listTitle0` to `listTitle2`.
class Top25LastWinnersView final : public AnimatedPopupMonoView, public ITop25LastWinnersView
{
public:
    void SetListener(Handle<ITop25LastWinnerListener> listener) override { _listener = std::move(listener); }
    void Fill(const Top25List& tournament, const Top25List& safe, const Top25List& chips,
              const std::string& myUserId) override;

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    Handle<ITop25LastWinnerListener> _listener;
};

} // namespace Quadrel::Core
