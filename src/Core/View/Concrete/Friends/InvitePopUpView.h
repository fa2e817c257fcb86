#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Friends/IInvitePopUpListener.h"
#include "Core/View/Interface/Friends/IInvitePopUpView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The invite-friends offer's looks. Fields of its QML: `invitePanel` (hidden until the kick message is confirmed),
/// `titleText`, `descriptionText`, and the UiButtons `inviteButton` and `closeButton`.
class InvitePopUpView final : public MonoView, public IInvitePopUpView
{
public:
    void SetListener(Handle<IInvitePopUpListener> listener) override { _listener = std::move(listener); }
    void SetPrizeAmount(std::int64_t amount) override;
    void SetPopupActive(bool active) override;

    bool IsPanelShown() const;
    std::string Description() const;
    void PressInvite();
    void PressClose();

protected:
    void Awake() override;

private:
    Handle<IInvitePopUpListener> _listener;
};

} // namespace Quadrel::Core
