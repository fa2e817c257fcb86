/*
 * Runs the Vured lobby, where a limited set of cards on a carousel stands for a list of tables
 * that may be longer. UpdateTables adds or drops cards, fills them and turns to the wanted table;
 * after that the carousel's index events go through OnScrollIndexChanged to ApplyTurn, which loads
 * tables into cards and marks the one in front. A card's play request or SetAutoPlay sets
 * _currentActiveRoom, the card that SetMatchMakingState then works on.
 */
#include "Core/View/Concrete/Vured/VuredLobbyView.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Lobby/LobbyButtons.h"
#include "Core/View/Concrete/Lobby/RadialCarousel.h"
#include "Core/View/Interface/Vured/VuredCarousel.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

#include <algorithm>

namespace Quadrel::Core {

// The lobby

void VuredLobbyView::Awake()
{
    MonoView::Awake();
    // The carousel first, so that the buttons attached after it lie above its drag area.
    _carousel = &RadialCarousel::Attach(GetNode(), Field("carousel"));
    _carousel->Scroll().RotateMultiplier = RotateMultiplier;
    _carousel->Scroll().VelocityMultiplier = VelocityMultiplier;
    _carousel->Scroll().OnIndexChangedEvent.AddForEventLifetime(this, &VuredLobbyView::OnScrollIndexChanged);
    const auto attach = [this](const char* field, void (IVuredLobbyListener::*report)()) {
        auto& button = Engine::UiButton::Attach(GetNode(), Field(field));
        button.AddOnClickListener(Weak(this, [this, report] { Report(report); }));
        return &button;
    };
    _back = attach("backButton", &IVuredLobbyListener::OnBackButtonPressed);
    _info = attach("infoButton", &IVuredLobbyListener::OnInfoButtonPressed);
    _tutorial = attach("tutorialButton", &IVuredLobbyListener::OnTutorialButtonPressed);
    AttachLobbyButtons(GetNode(), *this, [this](const char* field) { return OptionalField(field); }, _listener);
    _previous = &Engine::UiButton::Attach(GetNode(), Field("previousButton"));
    _previous->AddOnClickListener(Weak(this, [this] { _carousel->TurnBy(-1); }));
    _next = &Engine::UiButton::Attach(GetNode(), Field("nextButton"));
    _next->AddOnClickListener(Weak(this, [this] { _carousel->TurnBy(1); }));
    LocalizeTitles();
    Field("matchMakingBackground").setVisible(false);
    Field("friendBadge").setVisible(false);
    Field("tosPpBadge").setVisible(false);
    // Cards stay hidden until FillContent gives them a table.
    for (int index = 0; index < MaxTableViewCount; ++index)
        Field(("card" + std::to_string(index)).c_str()).setVisible(false);
}

void VuredLobbyView::LocalizeTitles()
{
    for (const auto& [field, term] :
         {std::pair{"titleText", "vured_title"}, {"matchMakingText", "vured_matchmaking"}}) {
        if (QQuickItem* item = OptionalField(field))
            Platform::SetPlainText(*item, Util::Localized(term));
    }
}

// The listener is locked anew for each report, so a press after it has gone does nothing.
void VuredLobbyView::Report(void (IVuredLobbyListener::*report)())
{
    if (const auto listener = _listener.Lock())
        ((*listener).*report)();
}

void VuredLobbyView::UpdateTables(const std::vector<VuredTableModel>& tables, int index)
{
    _rooms = tables;
    const int wanted = std::min<int>(static_cast<int>(tables.size()), MaxTableViewCount);
    // The number of views names the next item: with two views, the next field is `card2`. A view
    // joins _roomViews only after the carousel has its card, and OnScrollIndexChanged ignores
    // turns while the two counts differ.
    while (static_cast<int>(_roomViews.size()) < wanted) {
        QQuickItem& item = Field(("card" + std::to_string(_roomViews.size())).c_str());
        // The card's buttons hang under its node on the carousel: a drag that starts on them turns the carousel.
        auto card = New<VuredRoomView>(_carousel->AddCard(item), item);
        card->OnPlayRequested.AddForEventLifetime(this, &VuredLobbyView::OnPlayRequested);
        card->OnCancelRequested.AddForEventLifetime(
            this, [this] { Report(&IVuredLobbyListener::OnPlayCancelButtonPressed); });
        card->OnFillTableRequested.AddForEventLifetime(
            this, [this] { Report(&IVuredLobbyListener::OnFillTableButtonPressed); });
        _roomViews.push_back(std::move(card));
    }
    while (static_cast<int>(_roomViews.size()) > wanted) {
        // This pointer does not own the card, so it is cleared before the card is dropped.
        if (_currentActiveRoom == _roomViews.back().get())
            _currentActiveRoom = nullptr;
        _roomViews.pop_back();
        _carousel->RemoveLastCard();
    }
    _tableViewCount = wanted;
    FillContent();
    PlaceCountdown();
    // Changing the cards turned the carousel; start from where it stands now, then turn to `index` at once.
    _scrollIndex = _carousel->CurrentIndex();
    ApplyTurn(_scrollIndex, _scrollIndex);
    if (!_roomViews.empty())
        _carousel->Scroll().MoveToIndexWithNoAnimation(index);
}

// Deals the tables out in order, and each table past the last card overwrites that card, which
// ends up with the final one. Five tables on three cards leave 0, 1 and 4 showing, and 4 is the
// neighbour of 0 when the ring turns backwards.
void VuredLobbyView::FillContent()
{
    for (const auto& card : _roomViews)
        card->Item()->setVisible(false);
    if (_roomViews.empty())
        return;
    for (std::size_t table = 0; table < _rooms.size(); ++table) {
        VuredRoomView& card = *_roomViews[std::min(table, _roomViews.size() - 1)];
        card.Item()->setVisible(true);
        card.SetTable(_rooms[table]);
    }
    ShowArrows();
}

void VuredLobbyView::PlaceCountdown()
{
    // The countdown stands at the height the cards keep for it; the carousel only moves cards sideways and in depth.
    if (_roomViews.empty())
        return;
    QQuickItem* card = _roomViews.back()->Item();
    auto* positioner = qvariant_cast<QQuickItem*>(card->property("timerPositioner"));
    QQuickItem& holder = Field("vuredTimeTextParent");
    QQuickItem* cards = card->parentItem();
    if (!positioner || !cards || !holder.parentItem())
        return;
    // The height is worked out in the cards' parent and then mapped to the holder's. A card at y
    // 40 with its positioner at 300 gives 340; if the cards' parent lies 20 lower than the
    // holder's, unscaled, the holder goes to 360.
    holder.setY(cards->mapToItem(holder.parentItem(), QPointF(0, card->y() + positioner->y())).y());
}

void VuredLobbyView::ShowArrows()
{
    // A second card already stands behind the front one, so two tables turn too; nothing turns while matching.
    const bool turns = !_isMatchmaking && _rooms.size() > 1;
    _previous->SetActive(turns);
    _next->SetActive(turns);
}

// Loads the tables for a whole turn in one go. The pairs index both lists directly, so
// _tableViewCount and _rooms must be up to date.
void VuredLobbyView::Fill(int from, int to)
{
    const VuredCarousel carousel(_tableViewCount, static_cast<int>(_rooms.size()));
    for (const auto& [card, table] : carousel.Fill(from, to))
        _roomViews[static_cast<std::size_t>(card)]->SetTable(_rooms[static_cast<std::size_t>(table)]);
}

void VuredLobbyView::ApplyTurn(int previous, int index)
{
    if (_roomViews.empty())
        return;
    const VuredCarousel carousel(_tableViewCount, static_cast<int>(_rooms.size()));
    for (const auto& [card, table] : carousel.Turn(previous, index))
        _roomViews[static_cast<std::size_t>(card)]->SetTable(_rooms[static_cast<std::size_t>(table)]);
    // The card in front stands out.
    const int front = VuredCarousel::Wrap(index, _tableViewCount);
    for (int card = 0; card < _tableViewCount; ++card)
        _roomViews[static_cast<std::size_t>(card)]->Item()->setProperty("front", card == front);
}

void VuredLobbyView::OnScrollIndexChanged(int index)
{
    // Adding and removing cards turns the carousel too; those moves belong to `UpdateTables`.
    if (_roomViews.empty() || _roomViews.size() != _carousel->CardCount())
        return;
    // ApplyTurn needs the index the cards were last set for, so _scrollIndex moves on only
    // afterwards.
    ApplyTurn(_scrollIndex, index);
    _scrollIndex = index;
}

// The card last chosen by a play request or by SetAutoPlay, which need not be the one in front. It
// is null before that, and again once UpdateTables has dropped that card.
VuredRoomView* VuredLobbyView::CurrentCard() const
{
    return _currentActiveRoom;
}

void VuredLobbyView::SetAutoPlay(int index)
{
    if (_roomViews.empty())
        return;
    // The cards get their tables before the animated turn starts, so those that come past already
    // have their content.
    Fill(_scrollIndex, index);
    _carousel->Scroll().MoveToIndex(index);
    _currentActiveRoom = _roomViews[static_cast<std::size_t>(VuredCarousel::Wrap(index, _tableViewCount))].get();
    // A new call replaces a press still pending, so that only the latest choice is reported.
    if (_autoPlay)
        _autoPlay->Kill();
    _autoPlay = Platform::Tweens::DelayedCall(this, AutoPlayDelay.TotalSeconds(), [this] {
        const auto listener = _listener.Lock();
        // The card may have been dropped during the delay. Its table is read only now, so the Id
        // is that of the table it holds at the press.
        if (listener && _currentActiveRoom && _currentActiveRoom->Table())
            listener->OnPlayButtonPressed(_currentActiveRoom->Table()->Id);
    });
    // The press follows the turn in real time, whatever the game's time scale.
    _autoPlay->SetRealTime();
}

void VuredLobbyView::OnPlayRequested(VuredRoomView& card, std::int64_t tableId)
{
    // Set before the listener hears of the press: if it answers at once with SetMatchMakingState,
    // that method would return early without an active card.
    _currentActiveRoom = &card;
    if (const auto listener = _listener.Lock())
        listener->OnPlayButtonPressed(tableId);
}

// Without an active card this does nothing, for either value. Otherwise the background, the card's
// buttons, the drag and the arrows switch together, and a call with false switches them back.
void VuredLobbyView::SetMatchMakingState(bool isActive)
{
    if (!_currentActiveRoom)
        return;
    _isMatchmaking = isActive;
    Field("matchMakingBackground").setVisible(isActive);
    _currentActiveRoom->SetButtonState(!isActive);
    // The cards do not turn while the server looks for a table.
    _carousel->SetInteractable(!isActive);
    ShowArrows();
}

void VuredLobbyView::UpdateBadges(int onlineFriends, bool tosPpUpdated)
{
    QQuickItem& friends = Field("friendBadge");
    if (auto* count = qvariant_cast<QQuickItem*>(friends.property("countText")))
        Platform::SetPlainText(*count, std::to_string(onlineFriends));
    friends.setVisible(onlineFriends > 0);
    Field("tosPpBadge").setVisible(tosPpUpdated);
}

void VuredLobbyView::UpdateVuredTime(const std::string& text)
{
    Platform::SetPlainText(Field("vuredTimeText"), text);
}

void VuredLobbyView::OnLanguageChanged()
{
    // The settings can change the language over this screen: its fixed texts follow as well as the tables'.
    LocalizeTitles();
    for (const auto& card : _roomViews)
        card->Localize();
    // FillContent deals the tables out from the first one wherever the carousel stands, so
    // ApplyTurn has to follow with the present index.
    FillContent();
    ApplyTurn(_scrollIndex, _scrollIndex);
}

} // namespace Quadrel::Core
