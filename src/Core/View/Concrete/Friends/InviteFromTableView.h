#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/Pictures/RowPictures.h"
#include "Core/View/Interface/Friends/IInviteFromTableListener.h"
#include "Core/View/Interface/Friends/IInviteFromTableView.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The incoming invitation's looks. Fields of its QML: `contentParent`, `titleText`, `stakeText` (the stake in chips)
/// with its optional `stakeCaption`, the slots `slot0`
/// to `slot3` (each with `shown`, `name`, `chips`, `initial` and `picture`), and the UiButtons `joinButton` and
/// `closeButton`. Waiting players beyond the slots are not shown.
class InviteFromTableView final : public AnimatedPopupMonoView, public IInviteFromTableView
{
public:
    static constexpr int SlotCount = 4;

    void FillView(const std::optional<InviteFromTableModel>& model) override;
    void SetListener(Handle<IInviteFromTableListener> listener) override { _listener = std::move(listener); }

    void PressJoin();
    void PressClose();
    std::string Stake() const;
    /// The names of the shown slots, in order.
    std::vector<std::string> ShownNames() const;

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    QQuickItem* Slot(int index) const;

    Handle<IInviteFromTableListener> _listener;
    Engine::UiButton* _join = nullptr;
    RowPictures _pictures{[this](int slot, const QString& source) {
        if (QQuickItem* item = Slot(slot))
            item->setProperty("picture", source);
    }};
};

} // namespace Quadrel::Core
