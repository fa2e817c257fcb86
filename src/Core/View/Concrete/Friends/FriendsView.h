#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/Pictures/RowPictures.h"
#include "Core/View/Interface/Friends/IFriendsListener.h"
#include "Core/View/Interface/Friends/IFriendsView.h"
#include "Runtime/Handle.h"

#include <array>
#include <memory>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The friends panel's looks (see `FriendsView.qml`): three contents, of which one shows, each list a
/// `FriendList` with its rows; the order toggles, the reward texts, the permission buttons, share and close.
class FriendsView final : public AnimatedPopupMonoView, public IFriendsView
{
public:
    static constexpr double BottomArrowLobby = 81.0;
    static constexpr double PopupLobbyYPos = -30.0;

    ~FriendsView() override;

    void SetListener(Handle<IFriendsListener> listener) override { _listener = std::move(listener); }
    void SetContext(bool isInLobby) override;
    void ShowFacebookUserContent(const std::vector<FriendInfoModel>& list) override;
    void ShowNoInGameFriendsAndPermissionContent() override;
    void ShowInGameFriendsAndPermissionContent(const std::vector<FriendInfoModel>& list) override;
    void SetData(std::int64_t inviteChipAmount, FriendSortType sortType) override;

    /// Which content shows: 0 the list with its toggles, 1 the list with the permission button, 2 the button alone.
    int ShownContent() const;
    /// What the rows of the list in use show.
    struct Row
    {
        std::string Name;
        bool Join = false;
        bool Collect = false;
        bool Send = false;
        bool SendUsable = false;
        bool Limit = false;
        /// How long ago an offline friend was last seen, as the row writes it.
        std::string LastSeen;
    };
    std::vector<Row> ShownRows() const;
    bool AreTogglesShown() const;
    bool IsToggleUsable(FriendSortType type) const;
    void PressToggle(FriendSortType type);
    void PressRow(const char* action, int row);

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    void ShowOnly(const char* panel);
    void FillList(const std::vector<FriendInfoModel>& list);
    void UpdateToggles();
    void SetRewardText(const char* field);
    QQuickItem* ListInUse() const;

    Handle<IFriendsListener> _listener;
    std::array<Engine::UiButton*, 3> _toggles{};
    std::vector<FriendInfoModel> _rows;
    const char* _listInUse = nullptr;
    FriendSortType _sortType = FriendSortType::Online;
    std::int64_t _inviteReward = 0;
    std::unique_ptr<RowPictures> _pictures;
};

} // namespace Quadrel::Core
