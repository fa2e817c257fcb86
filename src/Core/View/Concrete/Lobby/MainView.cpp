#include "Core/View/Concrete/Lobby/MainView.h"

#include "Core/View/Concrete/Campaign/SpecialOfferProxyButton.h"
#include "Core/View/Concrete/RewardCenter/RewardCenterButton.h"

#include "Core/Model/Rooms/RoomCardIdExtension.h"
#include "Core/Utils/StableSort.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Interface/TextSizeSynchronizerComponent.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/UI/IdleUiHandler.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <QQuickWindow>

#include <algorithm>

namespace Quadrel::Core {

namespace {

QQuickItem* Part(QQuickItem* card, const char* field)
{
    return card ? qvariant_cast<QQuickItem*>(card->property(field)) : nullptr;
}

void SetText(QQuickItem* label, std::string_view text)
{
    if (label)
        Platform::SetPlainText(*label, text);
}

} // namespace

void MainView::Awake()
{
    MonoView::Awake();
    // The row catches the pointer between its cards' buttons, which lie above it, so that a drag over it scrolls it.
    if (QQuickItem* scroller = OptionalField("cardScroller"))
        Platform::AddTouchTarget(GetNode(), *scroller);
    auto& playNow = Engine::UiButton::Attach(GetNode(), Field("playNowButton"));
    playNow.AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnPlayNowButtonPressed();
    }));
    _playNow = &playNow;
    for (const auto& [field, report] : {std::pair{"top25Button", &IMainListener::OnLeaderboardButtonPressed},
                                        {"friendsButton", &IMainListener::OnFriendsButtonPressed},
                                        {"settingsButton", &IMainListener::OnSettingsButtonPressed}}) {
        QQuickItem* item = OptionalField(field);
        if (!item)
            continue;
        Engine::UiButton::Attach(GetNode(), *item).AddOnClickListener(Weak(this, [this, report] {
            if (const auto listener = _listener.Lock())
                ((*listener).*report)();
        }));
    }
    if (QQuickItem* badge = OptionalField("legalBadge"))
        badge->setVisible(false);
    if (QQuickItem* rules = OptionalField("howToPlayButton")) {
        auto& howToPlay = Engine::UiButton::Attach(GetNode(), *rules);
        howToPlay.AddOnClickListener(Weak(this, [this] {
            if (const auto listener = _listener.Lock())
                listener->OnHowToPlayButtonPressed();
        }));
        _howToPlay = &howToPlay;
    }
    AttachCard(MenuItemType::ClassicRooms, "classicCard", &IMainListener::OnRegularRoomsSelected,
               &IMainListener::OnRegularRoomCreateTableSelected);
    AttachCard(MenuItemType::SpecialRooms, "specialCard", &IMainListener::OnSpecialRoomSelected,
               &IMainListener::OnSpecialRoomCreateTableSelected);
    AttachCard(MenuItemType::Vured, "vuredCard", &IMainListener::OnVuredSelected, nullptr);
    AttachCard(MenuItemType::Vedozo, "vedozoCard", &IMainListener::OnVedozoSelected, nullptr);
    AttachCard(MenuItemType::WatchAndPlay, "watchAndPlayCard", &IMainListener::OnWatchAndPlayPlaySelected, nullptr);
    AttachCard(MenuItemType::ContinuousPlay, "continuousPlayCard", &IMainListener::OnContinuousPlaySelected, nullptr);
    AttachCrossPromoCard(MenuItemType::CrossPromoTesmor, "tesmorCard", "tesmor");
    AttachCrossPromoCard(MenuItemType::CrossPromoDrovane, "drovaneCard", "drovane");
    AttachCrossPromoCard(MenuItemType::CrossPromoQuillet, "quilletCard", "quillet");
    // The cards' titles, and their subtitles, read alike rather than each shrinking to its own card.
    std::vector<QQuickItem*> titles, subtitles;
    for (const auto& [type, card] : _cards) {
        if (QQuickItem* title = Part(card.Item, "titleLabel"))
            titles.push_back(title);
        if (QQuickItem* subtitle = Part(card.Item, "subtitleLabel"))
            subtitles.push_back(subtitle);
    }
    _titleSizes = &GetNode().Add<TextSizeSynchronizerComponent>(titles);
    _subtitleSizes = &GetNode().Add<TextSizeSynchronizerComponent>(subtitles);
    // A new shape of the window gives the texts other boxes (a short screen makes the cards compact): their common
    // size is found again, or a size taken for a taller box would cut them.
    for (const auto& texts : {titles, subtitles})
        for (QQuickItem* text : texts)
            QObject::connect(text, &QQuickItem::heightChanged, text,
                             Weak(this, [this] { SyncTextSizeOfScrollItems(); }));
    OnLanguageUpdate();
    _untilDestroyed.Add(Platform::Get<Platform::Localization>().OnLanguageChanged, this, &MainView::OnLanguageUpdate);
    // The row stays unseen until the first items say which cards it shows and in which order.
    if (QQuickItem* row = OptionalField("cardRow"))
        row->setOpacity(0);
    GetNode().Add<Engine::IdleUiHandler>().OnIdle.AddForEventLifetime(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnIdle();
    });
    // After the card row's pointer catcher, which reaches below the cards, so that these buttons lie above it.
    if (QQuickItem* button = OptionalField("rewardCenterButton"))
        _rewardCenterButton = New<Core::RewardCenterButton>(*this, *button);
    if (QQuickItem* button = OptionalField("specialOfferButton"))
        _specialOfferButton = New<SpecialOfferProxyButton>(*this, *button);
}

void MainView::ChangeRenderMode(bool isRendering)
{
    const bool comesBack = isRendering && !IsRendering();
    MonoView::ChangeRenderMode(isRendering);
    if (const auto offer = As<SpecialOfferProxyButton>(_specialOfferButton))
        offer->SetDrawn(isRendering);
    if (comesBack)
        for (const auto& [type, card] : _cards)
            if (card.Drawn)
                UpdateMenuItem(card.Drawn);
}

void MainView::OnDestroy()
{
    _untilDestroyed.Clear();
    MonoView::OnDestroy();
}

void MainView::OnLanguageUpdate()
{
    if (_playNow)
        _playNow->Item()->setProperty("text", QString::fromStdString(Util::Localized("main_play_now")));
    for (auto& [type, card] : _cards) {
        WriteTexts(card);
        card.Written.reset();
        if (card.Drawn)
            UpdateMenuItem(card.Drawn);
    }
    if (const auto rewards = As<Core::RewardCenterButton>(_rewardCenterButton))
        rewards->WriteTexts();
    if (_ccu)
        SetCcu(*_ccu);
    SyncTextSizeOfScrollItems();
}

void MainView::WriteTexts(const CardParts& card) const
{
    if (!card.Item)
        return;
    SetText(Part(card.Item, "titleLabel"), Util::Localized(card.Title));
    SetText(Part(card.Item, "subtitleLabel"), Util::Localized(card.Subtitle));
    if (const auto join = card.Join)
        join->Item()->setProperty("text", QString::fromStdString(Util::Localized(card.JoinText)));
    if (const auto secondary = card.Secondary)
        secondary->Item()->setProperty("text", QString::fromStdString(Util::Localized(card.SecondaryText)));
}

void MainView::AttachCard(MenuItemType type, const char* field, void (IMainListener::*report)(),
                          void (IMainListener::*reportSecondary)())
{
    QQuickItem* card = OptionalField(field);
    QQuickItem* join = Part(card, "joinButton");
    if (!card || !join)
        return;
    const auto attach = [this](QQuickItem& item, void (IMainListener::*pressed)()) {
        auto& button = Engine::UiButton::Attach(GetNode(), item);
        button.AddOnClickListener(Weak(this, [this, pressed] {
            if (const auto listener = _listener.Lock())
                ((*listener).*pressed)();
        }));
        return &button;
    };
    auto& button = *attach(*join, report);
    Engine::UiButton* secondary = nullptr;
    QQuickItem* create = Part(card, "secondaryButton");
    if (create && !reportSecondary)
        create->setVisible(false);
    else if (create)
        secondary = attach(*create, reportSecondary);
    CardParts parts{.Item = card,
                    .Join = &button,
                    .Secondary = secondary,
                    .Players = Part(card, "playerCountLabel"),
                    .Duration = Part(card, "durationLabel"),
                    .LockedBadge = Part(card, "lockedBadge"),
                    .LockedLabel = Part(card, "lockedLabel"),
                    .SecondaryText = "main_create_table"};
    switch (type) {
    case MenuItemType::ClassicRooms:
        parts.Title = "main_classic_title", parts.Subtitle = "main_classic_subtitle",
        parts.JoinText = "main_choose_room";
        break;
    case MenuItemType::SpecialRooms:
        parts.Title = "main_special_title", parts.Subtitle = "main_special_subtitle",
        parts.JoinText = "main_choose_room";
        break;
    case MenuItemType::Vured:
        parts.Title = "vured_title", parts.Subtitle = "main_vured_subtitle", parts.JoinText = "vured_enter";
        break;
    case MenuItemType::Vedozo:
        parts.Title = "vedozo_title", parts.Subtitle = "main_vedozo_subtitle", parts.JoinText = "main_vedozo_enter";
        break;
    case MenuItemType::WatchAndPlay:
        parts.Title = "main_watch_and_play_title", parts.Subtitle = "main_watch_and_play_subtitle",
        parts.JoinText = "main_watch_and_play_button";
        break;
    default:
        parts.Title = "main_continuous_play_title", parts.Subtitle = "main_continuous_play_subtitle",
        parts.JoinText = "main_continuous_play_button";
        break;
    }
    // Only the Vured and race cards count down; the others keep the place for their buttons.
    const bool countsDown = type == MenuItemType::Vured || type == MenuItemType::Vedozo;
    if (parts.Duration)
        parts.Duration->setVisible(countsDown);
    if (QQuickItem* text = Part(card, "durationTextLabel"); text && countsDown)
        parts.Countdown.emplace(*text);
    card->setVisible(false);
    _cards[type] = std::move(parts);
}

void MainView::AttachCrossPromoCard(MenuItemType type, const char* field, std::string_view game)
{
    QQuickItem* card = OptionalField(field);
    QQuickItem* play = Part(card, "playButton");
    if (!card || !play)
        return;
    auto& button = Engine::UiButton::Attach(GetNode(), *play);
    const RoomCardId cardId = RoomCardIdExtension::GetRoomCardId(type);
    button.AddOnClickListener(Weak(this, [this, cardId] {
        if (const auto listener = _listener.Lock())
            listener->OnCrossPromoButtonPressed(cardId);
    }));
    card->setVisible(false);
    _cards[type] = {.Item = card,
                    .Join = &button,
                    .Title = "cross_promo_" + std::string(game) + "_title",
                    .Subtitle = "cross_promo_" + std::string(game) + "_subtitle",
                    .JoinText = "cross_promo_play"};
}

void MainView::SyncTextSizeOfScrollItems()
{
    for (const auto& sizes : {_titleSizes, _subtitleSizes})
        if (const auto synchronizer = sizes.Lock())
            synchronizer->SyncManually();
}

void MainView::SetFortuneWheelButtonStatus(bool wheelShown, bool rebuildNow)
{
    const double inset = wheelShown ? WheelShownInset : WheelHiddenInset;
    StopRoutine(_insetRoutine);
    if (rebuildNow)
        SetRowInset(inset);
    else
        _insetRoutine = StartRoutine(SetRowInsetAtEndOfFrame(inset));
}

Platform::Routine MainView::SetRowInsetAtEndOfFrame(double inset)
{
    co_await Platform::Wait::EndOfFrame{};
    SetRowInset(inset);
}

void MainView::SetRowInset(double inset)
{
    // The row's view begins at the inset, so that a scrolled row goes out of sight there and not under the wheel.
    if (QQuickItem* root = Root())
        root->setProperty("rowInset", inset);
    if (QQuickItem* row = OptionalField("cardRow"))
        QMetaObject::invokeMethod(row, "forceLayout");
}

namespace {

/// The window point of a pointer position, which counts its height from the bottom.
QPointF WindowPoint(const QQuickItem& item, Platform::Vector2 screen)
{
    const double height = item.window() ? item.window()->height() : 0;
    return {screen.X, height - screen.Y};
}

} // namespace

void MainView::OnBeginDrag(const Platform::PointerEvent& event)
{
    QQuickItem* scroller = OptionalField("cardScroller");
    _draggingRow = scroller && scroller->contains(scroller->mapFromScene(WindowPoint(*scroller, event.PressPosition)));
}

void MainView::OnDrag(const Platform::PointerEvent& event)
{
    QQuickItem* scroller = OptionalField("cardScroller");
    if (!_draggingRow || !scroller)
        return;
    // The row moves with the finger, in its own units, and stops at its ends.
    const double pixelsPerUnit = scroller->mapToScene({1, 0}).x() - scroller->mapToScene({0, 0}).x();
    if (pixelsPerUnit <= 0)
        return;
    const double widest = std::max(0.0, scroller->property("contentWidth").toDouble() - scroller->width());
    const double x = scroller->property("contentX").toDouble() - event.Delta.X / pixelsPerUnit;
    scroller->setProperty("contentX", std::clamp(x, 0.0, widest));
}

Task<> MainView::Show()
{
    GetNode().SetAsFirstSibling();
    return MonoView::Show();
}

Engine::UiButton* MainView::JoinButton(MenuItemType type) const
{
    const auto found = _cards.find(type);
    return found == _cards.end() ? nullptr : found->second.Join.Get();
}

Engine::UiButton* MainView::SecondaryButton(MenuItemType type) const
{
    const auto found = _cards.find(type);
    return found == _cards.end() ? nullptr : found->second.Secondary.Get();
}

QQuickItem* MainView::Card(MenuItemType type) const
{
    const auto found = _cards.find(type);
    return found == _cards.end() ? nullptr : found->second.Item.data();
}

void MainView::UpdateBadges(int onlineFriends, bool legalUpdated)
{
    // The friends badge stands beside a friends button; without one there is nothing to count.
    if (QQuickItem* badge = OptionalField("friendsBadge"))
        badge->setVisible(OptionalField("friendsButton") && onlineFriends > 0);
    if (QQuickItem* label = OptionalField("friendsBadgeLabel"))
        SetText(label, std::to_string(onlineFriends));
    if (QQuickItem* badge = OptionalField("legalBadge"))
        badge->setVisible(legalUpdated);
}

void MainView::SetCcu(std::int64_t ccu)
{
    _ccu = ccu;
    SetText(OptionalField("ccuLabel"), Util::LocalizedFormat("players_count", Util::NumberToString(ccu)));
}

void MainView::SetMenuItems(const MenuItemList& items)
{
    for (auto& [type, card] : _cards)
        if (card.Item)
            card.Item->setVisible(false);
    _shown.clear();
    // Each card takes the first item of its kind; a later one of the same kind is not its.
    MenuItemList ordered;
    std::set<MenuItemType> taken;
    for (const auto& item : items)
        if (item && _cards.contains(item->Type) && taken.insert(item->Type).second)
            ordered.push_back(item);
    StableSort(ordered, {}, [](const MenuItemPtr& item) { return item->Order; });
    QQuickItem* previous = nullptr;
    for (const auto& item : ordered) {
        QQuickItem* card = _cards[item->Type].Item;
        if (!card)
            continue;
        // The row lays its cards out in child order.
        if (previous)
            card->stackAfter(previous);
        previous = card;
        card->setVisible(true);
        _shown.insert(item->Type);
        UpdateMenuItem(item);
    }
    // Lay the row out now rather than at the next drawing, so that the cards stand where they will be seen.
    if (QQuickItem* row = OptionalField("cardRow")) {
        QMetaObject::invokeMethod(row, "forceLayout");
        row->setOpacity(1);
    }
    SyncTextSizeOfScrollItems();
}

void MainView::UpdateMenuItem(const MenuItemPtr& item)
{
    if (!item)
        return;
    // Only a card that the menu items show is redrawn; the items decide which cards are shown.
    const auto found = _cards.find(item->Type);
    if (found == _cards.end() || !found->second.Item || !_shown.contains(item->Type))
        return;
    CardParts& parts = found->second;
    parts.Drawn = item;
    if (!IsRendering() || std::dynamic_pointer_cast<CrossPromoMenuItem>(item))
        return;
    // A card is told again at each tick of its countdown, where only the countdown has changed: each part is written
    // only when what it shows differs from what it was last given, since every write of a text lays it out again.
    CardLook look;
    const bool locked = item->Mode == MenuItemMode::Locked;
    // The watch-and-play card tells its entries left where the others count their players; continuous play counts
    // nothing.
    look.Players = item->MiddleContent;
    if (const auto vured = std::dynamic_pointer_cast<VuredMenuItem>(item))
        look.Duration = vured->Duration;
    if (const auto race = std::dynamic_pointer_cast<VedozoMenuItem>(item)) {
        look.Duration = race->Duration;
        // The race counts its players only while it runs; its button says whether the player goes on, joins or waits.
        look.PlayersShown = race->IsActive;
        look.JoinText = Util::Localized(!race->IsActive      ? "vedozo_main_card_button_soon_text"
                                        : race->IsUserJoined ? "vedozo_main_card_button_continue_text"
                                                             : "vedozo_main_card_button_join_text");
    }
    look.JoinInteractable = item->IsActive;
    look.SecondaryInteractable = item->IsSecondActive;
    look.Locked = locked;
    look.LockText = item->LockMessage;
    const std::optional<CardLook> was = std::exchange(parts.Written, look);
    const auto changed = [&](auto CardLook::* field) { return !was || (*was).*field != look.*field; };

    QQuickItem* players = parts.Players;
    if (changed(&CardLook::Players))
        SetText(players, item->Type == MenuItemType::WatchAndPlay || look.Players.empty()
                             ? look.Players
                             : Util::LocalizedFormat("players_count_card", look.Players));
    if (parts.Duration && look.Duration && changed(&CardLook::Duration)) {
        if (parts.Countdown)
            parts.Countdown->Show(*look.Duration);
        else
            parts.Duration->setProperty("text", QString::fromStdString(*look.Duration));
    }
    if (players && look.PlayersShown && changed(&CardLook::PlayersShown))
        players->setVisible(*look.PlayersShown);
    const auto join = parts.Join;
    if (join && look.JoinText && changed(&CardLook::JoinText))
        join->Item()->setProperty("text", QString::fromStdString(*look.JoinText));
    if (join && (changed(&CardLook::JoinInteractable) || changed(&CardLook::Locked))) {
        join->SetInteractable(look.JoinInteractable);
        join->SetActive(!locked);
    }
    if (const auto secondary = parts.Secondary;
        secondary && (changed(&CardLook::SecondaryInteractable) || changed(&CardLook::Locked))) {
        secondary->SetInteractable(look.SecondaryInteractable);
        secondary->SetActive(!locked);
    }
    if (parts.LockedBadge && changed(&CardLook::Locked))
        parts.LockedBadge->setVisible(locked);
    if (changed(&CardLook::LockText))
        SetText(parts.LockedLabel, look.LockText);
}

} // namespace Quadrel::Core
