#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/Pictures/RowPictures.h"
#include "Core/View/Interface/Friends/IFriendsInviteListener.h"
#include "Core/View/Interface/Friends/IFriendsInviteView.h"
#include "Runtime/Handle.h"

#include <memory>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The send-and-collect popup's looks (see `FriendsInviteView.qml`): the rows in a `FriendList`, the VIP texts,
/// send-and-collect and close.
class FriendsInviteView final : public AnimatedPopupMonoView, public IFriendsInviteView
{
public:
    ~FriendsInviteView() override;

    void SetListener(Handle<IFriendsInviteListener> listener) override { _listener = std::move(listener); }
    void SetVipData(VipGradeType grade, const VipLevel& level) override;
    void RetrieveDataAndUpdate(const std::vector<FriendInfoModel>& list) override;

    /// The amount text of each row.
    std::vector<std::string> Amounts() const;
    void PressRow(const char* action, int row);
    void PressSendAndCollect();

    /// What a row says it can get or give by its gift state.
    static std::string AmountText(const FriendInfoModel& friendInfo);

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    Handle<IFriendsInviteListener> _listener;
    Engine::UiButton* _sendAndCollect = nullptr;
    std::vector<FriendInfoModel> _rows;
    std::unique_ptr<RowPictures> _pictures;
};

} // namespace Quadrel::Core
