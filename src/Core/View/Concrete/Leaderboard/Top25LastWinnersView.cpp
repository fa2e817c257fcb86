/*
 * Shows three winners' lists side by side in one popup, each drawn by its own `Top25Panel`.
 * `Awake` creates the panels and ties their scrolling to their pinned rows, so it has to run
 * before `Fill` or `List`.
 */
#include "Core/View/Concrete/Leaderboard/Top25LastWinnersView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Routine.h"

namespace Quadrel::Core {

void Top25LastWinnersView::Awake()
{
    AnimatedPopupMonoView::Awake();
    auto& close = Engine::UiButton::Attach(GetNode(), Field("closeButton"));
    close.AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnClosed();
    }));
    Platform::SetPlainText(Field("titleText"), Util::Localized("top100_last_winners_title"));
    StartRoutine(BendTitle());
    for (std::size_t i = 0; i < _lists.size(); ++i) {
        // The index is part of the field's name, so the three panels bind to `list0`, `list1` and
        // `list2`.
        _lists[i] = std::make_unique<Top25Panel>(Field(("list" + std::to_string(i)).c_str()));
        // The raw pointer stays good because the view owns the panel and `Weak` binds the action
        // to the view. Replacing a panel later would leave this action with a dead pointer.
        _lists[i]->OnMoved(Weak(this, [panel = _lists[i].get()] { panel->UpdatePinnedRows(); }));
    }
}

Platform::Routine Top25LastWinnersView::BendTitle()
{
    co_await Platform::Wait::Frame{};
    Field("titleText").setProperty("curve", TitleCurveScale);
}

double Top25LastWinnersView::TitleCurve() const
{
    return Field("titleText").property("curve").toDouble();
}

AnimatedPopupData Top25LastWinnersView::GetAnimatedPopupData()
{
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0, .LeftButton = {}, .RightButton = {}};
}

void Top25LastWinnersView::Fill(const Top25List& tournament, const Top25List& safe, const Top25List& chips,
                                const std::string& myUserId)
{
    // The position decides the kind of list, so the order must match the QML's fields.
    _lists[0]->Fill(Top100LeaderboardType::Vedozo, tournament, myUserId);
    _lists[1]->Fill(Top100LeaderboardType::Safe, safe, myUserId);
    _lists[2]->Fill(Top100LeaderboardType::Chip, chips, myUserId);
}

} // namespace Quadrel::Core
