#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/Pictures/RowPictures.h"
#include "Core/View/Interface/Leaderboard/ILeaderboardListener.h"
#include "Core/View/Interface/Leaderboard/ILeaderboardView.h"
#include "Runtime/Handle.h"

#include <array>
#include <optional>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The leaderboard popup's looks. Fields of its QML: `contentParent`, `titleText`, the section toggles `topButton`,
/// `roomButton` and `dailyButton` (each with `selected`), `closeButton`, `emptyText` and the list `cells`
/// whose model is `cellModel`, the pointer `bottomArrow` (its `offset` from the right edge); the root's signal
/// `cellPressed(int index)` reports a tap on a cell. Names and numbers go into the model as plain values, which the
/// cells draw literally.
class LeaderboardView final : public AnimatedPopupMonoView, public ILeaderboardView
{
public:
    /// Where the pointer under the popup stands, from the popup's right edge, over the button that opened it: in a
    /// room and outside one the lobby screens keep that button in their bottom right corner.
    static constexpr double BottomArrowLobby = 68;
    static constexpr double BottomArrowMenu = 68;

    void SetContext(bool isInRoom) override;
    void FillView(const std::vector<LeaderboardPlayer>& players) override;
    void SetListener(Handle<ILeaderboardListener> listener) override { _listener = std::move(listener); }
    void OnPlayerButtonPressed(std::int64_t userId) override;

    /// What a press of a section's toggle does.
    void SelectSection(LeaderboardType type);
    /// What a tap on cell `index` does.
    void OnCellPressed(int index);
    int ShownCellCount() const { return _shownCells; }
    std::optional<LeaderboardType> Selected() const { return _selected; }
    bool IsRoomSectionOffered() const;
    double ArrowOffset() const;

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    void SetCellPicture(int cell, const QString& source);
    Engine::UiButton& SectionButton(LeaderboardType type) const;

    Handle<ILeaderboardListener> _listener;
    std::array<Engine::UiButton*, 3> _sections{};
    std::vector<std::int64_t> _cellUserIds;
    int _shownCells = 0;
    std::optional<LeaderboardType> _selected;
    RowPictures _pictures{[this](int cell, const QString& source) { SetCellPicture(cell, source); }};
};

} // namespace Quadrel::Core
