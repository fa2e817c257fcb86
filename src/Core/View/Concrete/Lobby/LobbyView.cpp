#include "Core/View/Concrete/Lobby/LobbyView.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Core/View/Concrete/Lobby/LobbyButtons.h"
#include "Core/View/Concrete/Lobby/RadialCarousel.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Images/RemoteUiImage.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

#include <algorithm>
#include <utility>

namespace Quadrel::Core {

using namespace ItemParts;

void LobbyView::Awake()
{
    MonoView::Awake();
    // The carousel first, so that the buttons attached after it lie above its drag area.
    _carousel = &RadialCarousel::Attach(GetNode(), Field("carousel"));
    _carousel->Scroll().RotateMultiplier = RotateMultiplier;
    _carousel->Scroll().VelocityMultiplier = VelocityMultiplier;
    _carousel->Scroll().OnIndexChangedEvent.AddForEventLifetime(this, &LobbyView::OnCarouselIndexChanged);
    const auto attach = [this](const char* field, void (ILobbyListener::*report)()) {
        auto& button = Engine::UiButton::Attach(GetNode(), Field(field));
        button.AddOnClickListener(Weak(this, [this, report] {
            if (const auto listener = _listener.Lock())
                ((*listener).*report)();
        }));
        return &button;
    };
    _back = attach("backButton", &ILobbyListener::OnBackButtonPressed);
    _playNow = attach("playNowButton", &ILobbyListener::OnPlayNowButtonPressed);
    _create = attach("createTableButton", &ILobbyListener::OnCreateTableButtonPressed);
    _filter = attach("filterButton", &ILobbyListener::OnFilterTableButtonPressed);
    _store = attach("storeButton", &ILobbyListener::OnStoreButtonPressed);
    AttachLobbyButtons(GetNode(), *this, [this](const char* field) { return OptionalField(field); }, _listener);
    _previous = &Engine::UiButton::Attach(GetNode(), Field("previousButton"));
    _previous->AddOnClickListener(Weak(this, [this] { _carousel->TurnBy(-1); }));
    _next = &Engine::UiButton::Attach(GetNode(), Field("nextButton"));
    _next->AddOnClickListener(Weak(this, [this] { _carousel->TurnBy(1); }));
    SetVisible(OptionalField("friendsBadge"), false);
    SetVisible(OptionalField("legalBadge"), false);
    LocalizeButtons();
    for (int index = 0; index < MaxTableViewCount; ++index)
        SetVisible(OptionalField(("card" + std::to_string(index)).c_str()), false);
    // The controller redraws the counts on a change of language only while it has a room to count; the room's name
    // and the buttons follow the language in any case.
    _untilDestroyed.Add(Platform::Get<Platform::Localization>().OnLanguageChanged, this, &LobbyView::LocalizeOwnTexts);
}

void LobbyView::OnDestroy()
{
    _untilDestroyed.Clear();
    MonoView::OnDestroy();
}

void LobbyView::SetLobbyParameters(const std::string& playerCountText, const std::string& userDisplayName,
                                   RoomModel::SpecialRoomType roomType)
{
    _userDisplayName = userDisplayName;
    _roomType = roomType;
    SetVisible(OptionalField("plusBackground"), roomType == RoomModel::SpecialRoomType::Plus);
    SetCcu(playerCountText);
    RefreshCards();
}

void LobbyView::SetTablesStatus(const std::shared_ptr<TableList>& tables)
{
    _tables = tables;
    if (!_tables || _tables->empty()) {
        for (const auto& card : _cards)
            SetVisible(card->Item(), false);
        return;
    }
    // The cards are made on the first tables and kept for every later list.
    while (static_cast<int>(_cards.size()) < MaxTableViewCount) {
        QQuickItem* item = OptionalField(("card" + std::to_string(_cards.size())).c_str());
        if (!item)
            break;
        // The card's buttons hang under its node on the carousel: a drag that starts on them turns the carousel.
        auto card = New<LobbyTableCard>(_carousel->AddCard(*item), *item);
        card->OnSitRequested.AddForEventLifetime(this, [this](int seat, std::shared_ptr<TableModel> table) {
            if (const auto listener = _listener.Lock())
                listener->OnSitRequested(seat, table);
        });
        card->OnProfileRequested.AddForEventLifetime(this, [this](std::string userId) {
            if (const auto listener = _listener.Lock())
                listener->OnProfileRequested(userId);
        });
        _cards.push_back(std::move(card));
        _lastScrollIndex = _carousel->CurrentIndex();
    }
    RefreshCards();
}

void LobbyView::OnCarouselIndexChanged(int index)
{
    // Adding the cards turns the carousel too; those moves are nobody's scrolling.
    if (static_cast<int>(_cards.size()) < MaxTableViewCount || !_tables)
        return;
    const int previous = std::exchange(_lastScrollIndex, index);
    const TableCards cards(_cards.begin(), _cards.end());
    if (const auto listener = _listener.Lock())
        listener->OnScrollIndexChanged(previous, index, cards, *_tables);
}

void LobbyView::RefreshCards()
{
    if (!_tables || _tables->empty())
        return;
    const int count = static_cast<int>(_tables->size());
    const int cards = static_cast<int>(_cards.size());
    for (int index = 0; index < cards; ++index) {
        // Card i shows table i (the last table when there are fewer). With more tables than cards, once the carousel
        // has turned, each card keeps the place round the front that it has: the table in front stays in front.
        int table = std::min(index, count - 1);
        if (count > cards && cards > 0) {
            const int front = _lastScrollIndex;
            int position = front - 1 + (((index - (front - 1)) % cards) + cards) % cards;
            table = ((position % count) + count) % count;
        }
        const auto& card = _cards[index];
        SetVisible(card->Item(), true);
        card->ResetSeatImages();
        card->ShowTable((*_tables)[table]);
        card->SetPlusLook(_roomType == RoomModel::SpecialRoomType::Plus);
    }
}

void LobbyView::SetCcu(const std::string& playerCountText)
{
    SetText(OptionalField("ccuLabel"), playerCountText);
}

void LobbyView::SetRoom(std::int32_t roomId)
{
    _roomId = roomId;
    SetText(OptionalField("roomNameLabel"), Util::Localized("room_" + std::to_string(roomId)));
}

void LobbyView::OpenAvailableRoom()
{
    SetVisible(OptionalField("carousel"), true);
}

void LobbyView::UpdateBadges(std::int64_t onlineFriends, bool legalUpdated)
{
    // The friends badge counts the friends online beside a friends button; without one there is nothing to mark.
    const bool friends = OptionalField("friendsButton") && onlineFriends > 0;
    SetVisible(OptionalField("friendsBadge"), friends);
    if (friends)
        SetText(OptionalField("friendsBadgeLabel"), std::to_string(onlineFriends));
    SetVisible(OptionalField("legalBadge"), legalUpdated);
}

void LobbyView::OnLanguageChanged(const std::string& playerCountText)
{
    RefreshCards();
    SetCcu(playerCountText);
    LocalizeOwnTexts();
}

void LobbyView::LocalizeOwnTexts()
{
    if (_roomId >= 0)
        SetRoom(_roomId);
    LocalizeButtons();
}

void LobbyView::LocalizeButtons()
{
    for (auto [button, term] : {std::pair{_playNow.Get(), "main_play_now"},
                                {_create.Get(), "lobby_create_table"},
                                {_filter.Get(), "lobby_filter"}})
        if (button)
            button->Item()->setProperty("text", QString::fromStdString(Util::Localized(term)));
}

} // namespace Quadrel::Core
