#include "Core/View/Concrete/Leaderboard/Top25LastWinnersView.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Leaderboard/Top25Rows.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>

#include <array>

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
}

AnimatedPopupData Top25LastWinnersView::GetAnimatedPopupData()
{
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0, .LeftButton = {}, .RightButton = {}};
}

void Top25LastWinnersView::Fill(const Top25List& tournament, const Top25List& safe, const Top25List& chips,
                                const std::string& myUserId)
{
    QQuickItem* root = Root();
    if (!root)
        return;
    const std::array<std::pair<Top100LeaderboardType, const Top25List*>, 3> lists{
        {{Top100LeaderboardType::Vedozo, &tournament},
         {Top100LeaderboardType::Safe, &safe},
         {Top100LeaderboardType::Chip, &chips}}};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        Platform::SetPlainText(Field(("listTitle" + std::to_string(i)).c_str()), Top25ListTitle(lists[i].first));
        FillTop25Rows(*root, ("list" + std::to_string(i)).c_str(), lists[i].first, *lists[i].second, myUserId);
    }
}

} // namespace Quadrel::Core
