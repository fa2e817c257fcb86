/*
 * Shows either a room's terms or the reason why the room is locked, and reports button presses to
 * the listener. Awake must run first, since it attaches the buttons that the setters use without a
 * check. SetRoomContent and SetWarningContent each show their own panel and hide the other, and
 * both set the accept, store and find-opponent buttons anew, so they can follow each other in
 * either order. SetButtonsStatus changes those three buttons alone.
 */
#include "Core/View/Concrete/Lobby/SelectRoomView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

// SetWarningContent matches a reason by equality, so a combination of flags needs an entry of its
// own. Where level and chips are both lacking, the level icon is used.
SelectRoomView::SelectRoomView() :
    reasonIcons{{RoomLockReason::NotEnoughLevel, "Art/Lobby/LevelLock.svg"},
                {RoomLockReason::NotEnoughChips, "Art/Lobby/ChipsLock.svg"},
                {RoomLockReason::NotEnoughBoughtChips, "Art/Lobby/ChipsLock.svg"},
                {RoomLockReason::NotEnoughLevel | RoomLockReason::NotEnoughChips, "Art/Lobby/LevelLock.svg"},
                {RoomLockReason::NotEnoughLevel | RoomLockReason::NotEnoughBoughtChips, "Art/Lobby/LevelLock.svg"},
                {RoomLockReason::TooGoodToPlay, "Art/Lobby/TooGood.svg"}}
{}

void SelectRoomView::Awake()
{
    AnimatedPopupMonoView::Awake();
    _contentParent = OptionalField("contentParent");
    _previous = &AttachButton("previousButton", &ISelectRoomListener::OnPrevRoomButtonPressed);
    _next = &AttachButton("nextButton", &ISelectRoomListener::OnNextRoomButtonPressed);
    _accept = &AttachButton("acceptButton", &ISelectRoomListener::OnAcceptButtonPressed);
    _store = &AttachButton("storeButton", &ISelectRoomListener::OnStoreButtonPressed);
    _findOpponent = &AttachButton("findOpponentButton", &ISelectRoomListener::OnFindOpponentButtonPressed);
    _close = &AttachButton("closeButton", &ISelectRoomListener::OnCloseButtonPressed);

    // Captions are optional: a layout without the field is passed over, whereas the buttons above
    // are looked up with Field.
    const auto label = [this](const char* field, std::string_view term) {
        if (QQuickItem* item = OptionalField(field))
            Platform::SetPlainText(*item, Util::Localized(term));
    };
    label("minChipsCaption", "select_room_min_chips");
    label("stakesCaption", "select_room_stakes");
    label("minLevelCaption", "select_room_min_level");
    for (auto [button, term] : {std::pair{_accept.Get(), "select_room_accept"},
                                {_store.Get(), "select_room_store"},
                                {_findOpponent.Get(), "select_room_find_opponent"}})
        button->Item()->setProperty("text", QString::fromStdString(Util::Localized(term)));
}

// The listener is looked up at each press, so it may be set or replaced after Awake; a press with
// no listener does nothing.
Engine::UiButton& SelectRoomView::AttachButton(const char* field, void (ISelectRoomListener::*report)())
{
    auto& button = Engine::UiButton::Attach(GetNode(), Field(field));
    button.AddOnClickListener(Weak(this, [this, report] {
        if (const auto listener = _listener.Lock())
            ((*listener).*report)();
    }));
    return button;
}

void SelectRoomView::SetVisible(QQuickItem* item, bool visible)
{
    if (item)
        item->setVisible(visible);
}

void SelectRoomView::SetButtonsInteractable(bool previousEnabled, bool nextEnabled)
{
    _previous->SetInteractable(previousEnabled);
    _next->SetInteractable(nextEnabled);
}

void SelectRoomView::SetHeader(const std::string& header, const std::string& roomName, const std::string& playerCount)
{
    Platform::SetPlainText(Field("headerLabel"), header);
    Platform::SetPlainText(Field("roomNameLabel"), roomName);
    Platform::SetPlainText(Field("playerCountLabel"), playerCount);
}

void SelectRoomView::SetRoomContent(RoomModel::SpecialRoomType roomType, std::int64_t minStake, std::int64_t maxStake,
                                    std::int64_t minChips, bool isFromRoomCard, std::int32_t /*userLevel*/,
                                    std::int32_t minLevel)
{
    SetVisible(&Field("roomContent"), true);
    SetVisible(&Field("warningContent"), false);
    _accept->SetActive(true);
    ShowStoreButton(false);
    _findOpponent->SetActive(false);
    // The arrows appear only when the popup was opened from a room card. SetWarningContent does
    // not touch them, so they keep this state when a warning follows.
    _previous->SetActive(isFromRoomCard);
    _next->SetActive(isFromRoomCard);

    Platform::SetPlainText(Field("minChipsLabel"), Util::NumberToString(minChips));
    Platform::SetPlainText(Field("stakesLabel"),
                           Util::NumberToString(minStake) + " - " + Util::NumberToString(maxStake));
    Platform::SetPlainText(Field("minLevelLabel"), std::to_string(minLevel));
    // The level is written for every room type, but its row shows only for a VIP room.
    SetVisible(&Field("minLevelRow"), roomType == RoomModel::SpecialRoomType::Vip);
}

// Picks at most one action for the lock. NotEnoughLevel with NotEnoughChips shows the store,
// because the chips test comes first; NotEnoughLevel alone shows neither button; TooGoodToPlay
// offers finding an opponent.
void SelectRoomView::SetWarningContent(RoomLockReason reason, const std::string& description, const std::string& title)
{
    SetVisible(&Field("warningContent"), true);
    SetVisible(&Field("roomContent"), false);
    _accept->SetActive(false);
    ShowStoreButton(false);
    _findOpponent->SetActive(false);
    Platform::SetPlainText(Field("warningDescriptionLabel"), description);
    Platform::SetPlainText(Field("warningTitleLabel"), title);
    // A reason without an entry leaves the icon as it was.
    for (const auto& icon : reasonIcons)
        if (icon.Reason == reason) {
            Field("reasonIcon").setProperty("sprite", QString::fromStdString(icon.Sprite));
            break;
        }

    if (HasAny(reason, RoomLockReason::NotEnoughChips | RoomLockReason::NotEnoughBoughtChips))
        ShowStoreButton(true);
    else if (!HasAny(reason, RoomLockReason::NotEnoughLevel))
        _findOpponent->SetActive(true);
}

// Leaves the panels and texts alone. Here a lack of level counts like a lack of chips, so
// NotEnoughLevel alone shows the store, unlike in SetWarningContent. A reason with none of the
// tested flags leaves all three buttons hidden.
void SelectRoomView::SetButtonsStatus(RoomLockReason reason)
{
    ShowStoreButton(false);
    _findOpponent->SetActive(false);
    _accept->SetActive(false);
    if (HasAny(reason,
               RoomLockReason::NotEnoughLevel | RoomLockReason::NotEnoughChips | RoomLockReason::NotEnoughBoughtChips))
        ShowStoreButton(true);
    else if (HasAny(reason, RoomLockReason::TooGoodToPlay))
        _findOpponent->SetActive(true);
}

void SelectRoomView::ShowStoreButton(bool show)
{
    _store->SetActive(show);
}

AnimatedPopupData SelectRoomView::GetAnimatedPopupData()
{
    // Before Awake the button handles are empty, so null items are passed instead. A button that
    // is merely inactive is still handed over.
    return {_contentParent, 0, _accept ? _accept->Item() : nullptr, _findOpponent ? _findOpponent->Item() : nullptr};
}

} // namespace Quadrel::Core
