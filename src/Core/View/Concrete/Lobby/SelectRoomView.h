#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Interface/Lobby/ISelectRoomListener.h"
#include "Core/View/Interface/Lobby/ISelectRoomView.h"
#include "Core/View/Interface/Lobby/RoomLockReason.h"
#include "Runtime/Handle.h"

#include <string>
#include <vector>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The room selection card: one room's stakes with an accept button, or the reason it is locked with the way out.
/// Fields of its QML: `contentParent`, `headerLabel`, `roomNameLabel`, `playerCountLabel`, `roomContent`,
/// `minChipsLabel`, `stakesLabel`, `minLevelRow`, `minLevelLabel`, `warningContent`, `warningTitleLabel`,
/// `warningDescriptionLabel`, `reasonIcon` (an Image), and the UiButtons `previousButton`, `nextButton`,
/// `acceptButton`, `storeButton`, `findOpponentButton`, `closeButton`.
class SelectRoomView final : public AnimatedPopupMonoView, public ISelectRoomView
{
public:
    struct ReasonIcon
    {
        RoomLockReason Reason;
        std::string Sprite;
    };

    SelectRoomView();

    void SetListener(Handle<ISelectRoomListener> listener) override { _listener = std::move(listener); }
    void SetButtonsInteractable(bool previousEnabled, bool nextEnabled) override;
    void SetHeader(const std::string& header, const std::string& roomName, const std::string& playerCount) override;
    void SetRoomContent(RoomModel::SpecialRoomType roomType, std::int64_t minStake, std::int64_t maxStake,
                        std::int64_t minChips, bool isFromRoomCard, std::int32_t userLevel,
                        std::int32_t minLevel) override;
    void SetWarningContent(RoomLockReason reason, const std::string& description, const std::string& title) override;
    void SetButtonsStatus(RoomLockReason reason) override;

    /// The icon per exact lock reason; a reason without an entry keeps the icon shown before.
    std::vector<ReasonIcon> reasonIcons;

    Engine::UiButton* PreviousButton() const { return _previous.Get(); }
    Engine::UiButton* NextButton() const { return _next.Get(); }
    Engine::UiButton* AcceptButton() const { return _accept.Get(); }
    Engine::UiButton* StoreButton() const { return _store.Get(); }
    Engine::UiButton* FindOpponentButton() const { return _findOpponent.Get(); }
    Engine::UiButton* CloseButton() const { return _close.Get(); }

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    Engine::UiButton& AttachButton(const char* field, void (ISelectRoomListener::*report)());
    void ShowStoreButton(bool show);
    static void SetVisible(QQuickItem* item, bool visible);

    Handle<ISelectRoomListener> _listener;
    QPointer<QQuickItem> _contentParent;
    Handle<Engine::UiButton> _previous, _next, _accept, _store, _findOpponent, _close;
};

} // namespace Quadrel::Core
