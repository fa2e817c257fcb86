/*
 * Drives the lobby's main screen in an offscreen window and checks what it draws, how it lays
 * itself out and what it reports back. A test hands menu items to the view, awaits its showing,
 * lets frames pass, then reads Qt items through properties of the root or of a card, or clicks and
 * drags them. Presses come back through a listener that keeps one string per call, and tests
 * compare that whole list, so order and repeats count too. Time moves by explicit steps, which
 * lets countdowns and idleness be checked to the second.
 */
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Campaign/SpecialOfferProxyButton.h"
#include "Core/View/Concrete/Lobby/LobbyViews.h"
#include "Core/View/Concrete/Lobby/MainView.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Text.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>
#include <set>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

// Writes down each call as a short word in the order of arrival. Comparing the whole list catches
// an extra or doubled call as well as a missing one.
class Listener final : public IMainListener
{
public:
    void OnPlayNowButtonPressed() override { Heard.push_back("play now"); }
    void OnRegularRoomsSelected() override { Heard.push_back("classic"); }
    void OnSpecialRoomSelected() override { Heard.push_back("special"); }
    void OnRegularRoomCreateTableSelected() override { Heard.push_back("classic create"); }
    void OnSpecialRoomCreateTableSelected() override { Heard.push_back("special create"); }
    void OnVuredSelected() override { Heard.push_back("vured"); }
    void OnWatchAndPlayPlaySelected() override { Heard.push_back("watch and play"); }
    void OnContinuousPlaySelected() override { Heard.push_back("continuous play"); }
    void OnVedozoSelected() override { Heard.push_back("tournament"); }
    void OnIdle() override { Heard.push_back("idle"); }
    void OnHowToPlayButtonPressed() override { Heard.push_back("how to play"); }
    void OnLeaderboardButtonPressed() override { Heard.push_back("top lists"); }
    void OnFriendsButtonPressed() override { Heard.push_back("friends"); }
    void OnSettingsButtonPressed() override { Heard.push_back("settings"); }
    void OnCrossPromoButtonPressed(RoomCardId id) override
    {
        // The card's id is added as its number, so two promotion cards can be told apart: an id
        // with the value 3 is heard as "promo 3".
        Heard.push_back("promo " + std::to_string(static_cast<int>(id)));
    }
    // Nothing empties this list during a test, so a later check must name the earlier presses as
    // well.
    std::vector<std::string> Heard;
};

/// The main screen with its packaged looks and texts, on the offscreen window.
class MainViewTest : public GeneratedViewTest
{
protected:
    MainViewTest() : GeneratedViewTest(LobbyViews(), SortingLayer::UI)
    {
        _view = LoadView<MainView, IMainView>(ViewName::MainView, LayerName::BottomUI);
        // The listener already exists here, because member initialisers run before the
        // constructor's body.
        _view->SetListener(_listener);
    }

    // Builds an item with the same filler texts for whatever kind is asked. The count "1.204" is a
    // finished string, and the test of the language change expects it back with its dot, so
    // changing it here breaks that test.
    static MenuItemPtr Item(MenuItemType type, int order, MenuItemMode mode)
    {
        auto item = std::make_shared<MenuItem>(type, order);
        item->Mode = mode;
        item->MiddleContent = "1.204";
        item->LockMessage = "5. seviyede açılır";
        return item;
    }

    /// The cards of these types, in this order, each to be entered.
    static MenuItemList Entered(const std::vector<MenuItemType>& types)
    {
        MenuItemList items;
        // The order is the place in the list plus one: the first type gets 1, the seventh gets 7.
        // As lower orders stand further left, the list reads as the row does.
        for (std::size_t i = 0; i < types.size(); ++i)
            items.push_back(Item(types[i], static_cast<int>(i) + 1, MenuItemMode::Enter));
        return items;
    }

    std::shared_ptr<MainView> _view;
    std::shared_ptr<Listener> _listener = New<Listener>();
};

// The special rooms have order 1 and the classic rooms order 2, while the clicks go to classic
// first. The expected list therefore follows the clicks and not the places in the row.
TEST_F(MainViewTest, ShowsTheOfferedCardsInTheirOrderAndReportsTheirButtons)
{
    _view->SetCcu(18'250);
    _view->SetMenuItems({Item(MenuItemType::SpecialRooms, 1, MenuItemMode::Enter),
                         Item(MenuItemType::ClassicRooms, 2, MenuItemMode::Enter)});
    // The task is kept instead of awaited, so that the check below can tell whether showing the
    // screen ends within one second.
    const Task<> shown = _view->Show();
    AdvanceSeconds(1);
    ASSERT_TRUE(shown.IsSucceeded());
    Step();
    Save("main-view");

    QQuickItem* special = _view->Card(MenuItemType::SpecialRooms);
    QQuickItem* classic = _view->Card(MenuItemType::ClassicRooms);
    ASSERT_TRUE(special && classic);
    EXPECT_LT(special->x(), classic->x()) << "the lower order comes first";

    Click(_view->JoinButton(MenuItemType::ClassicRooms));
    Click(_view->JoinButton(MenuItemType::SpecialRooms));
    Click(_view->PlayNowButton());
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"classic", "special", "play now"}));
}

TEST_F(MainViewTest, ACardsButtonOutsideTheRowsVisiblePartTakesNoPress)
{
    // Seven cards are meant to be wider than the row, and the continuous play card, with order 7,
    // comes last and so lies furthest right.
    _view->SetMenuItems(
        Entered({MenuItemType::ClassicRooms, MenuItemType::SpecialRooms, MenuItemType::Vured, MenuItemType::Vedozo,
                 MenuItemType::WatchAndPlay, MenuItemType::CrossPromoTesmor, MenuItemType::ContinuousPlay}));
    Await(_view->Show());
    Step();
    auto* scroller = qvariant_cast<QQuickItem*>(_view->Root()->property("cardScroller"));
    QQuickItem& last = *_view->JoinButton(MenuItemType::ContinuousPlay)->Item();
    // In the scroller's own coordinates the visible part runs from 0 to its width. In a row 1000
    // wide, a button centred at 1200 is out of sight.
    const QPointF centre = last.mapToItem(scroller, QPointF(last.width() / 2, last.height() / 2));
    // This must stop the test when it fails: if the cards ever fit the row, the click below would
    // land on a visible button and prove nothing about hidden ones.
    ASSERT_GT(centre.x(), scroller->width()) << "the last card's button must lie past the row's right edge";
    // Cut away by the row, it is not drawn there; a tap on what is drawn there presses nothing.
    Click(last);
    EXPECT_TRUE(_listener->Heard.empty());
    // A press on a visible card shows that the row and the listener work, so the empty list above
    // does not merely come from a screen that takes no presses at all.
    Click(_view->JoinButton(MenuItemType::ClassicRooms));
    EXPECT_EQ(_listener->Heard, std::vector<std::string>{"classic"});
}

TEST_F(MainViewTest, ACardWhollyOutsideTheRowsViewLeavesItsPanelsAndEmblemOutOfTheDrawingUntilScrolledIntoView)
{
    const std::vector<MenuItemType> types{MenuItemType::ClassicRooms, MenuItemType::SpecialRooms,
                                          MenuItemType::Vured,        MenuItemType::Vedozo,
                                          MenuItemType::WatchAndPlay, MenuItemType::ContinuousPlay};
    _view->SetMenuItems(Entered(types));
    Await(_view->Show());
    Step();
    auto* scroller = qvariant_cast<QQuickItem*>(_view->Root()->property("cardScroller"));
    // The pictures that a card shows besides its texts and its controls: its shadow, its panels and its emblem.
    const auto pictures = [&](MenuItemType type) {
        // Counts the direct children of the card that are visible and are neither one of the named
        // controls nor a text. What lies deeper inside a child is not counted.
        QQuickItem* card = _view->Card(type);
        std::set<const QQuickItem*> controls;
        // A property that the card lacks converts to a null pointer. That entry matches no child,
        // so it does no harm in the set.
        for (const char* part : {"joinButton", "secondaryButton", "durationLabel", "lockedBadge"})
            controls.insert(qvariant_cast<QQuickItem*>(card->property(part)));
        int shown = 0;
        // Each child adds 1 or 0. In Qt isVisible() also asks whether the ancestors are visible,
        // so hiding the card as a whole would give 0 as well; the checks on the title and the
        // button below rule that out.
        for (const QQuickItem* child : card->childItems())
            shown += child->isVisible() && !controls.contains(child) && !child->inherits("QQuickText");
        return shown;
    };
    // Goes through the cards at the present scroll position and compares each one's place with the
    // pictures it shows. The text passed in only names the position in failure messages.
    const auto expectDrawnWhereSeen = [&](const char* where) {
        int seen = 0;
        for (const MenuItemType type : types) {
            QQuickItem* card = _view->Card(type);
            const QRectF box = card->mapRectToItem(scroller, QRectF(0, 0, card->width(), card->height()));
            // A card counts as seen as soon as a part of it overlaps the row. In a row 1000 wide,
            // a card from 990 to 1290 is in view, while one that starts exactly at 1000 is not.
            const bool inView = box.right() > 0 && box.left() < scroller->width();
            seen += inView;
            // A card seen in part must show all three pictures, or its visible strip would lack
            // its panel.
            EXPECT_EQ(pictures(type), inView ? 3 : 0) << where << ": card " << static_cast<int>(type);
            // Its texts and buttons stay shown.
            EXPECT_TRUE(qvariant_cast<QQuickItem*>(card->property("titleLabel"))->isVisible()) << where;
            EXPECT_TRUE(_view->JoinButton(type)->Item()->isVisible()) << where;
        }
        // The two bounds keep the loop from passing emptily: at least one card must be seen and at
        // least one must not, so both outcomes are tried at each position.
        EXPECT_GT(seen, 0) << where;
        EXPECT_LT(seen, static_cast<int>(types.size())) << where << ": some card must lie outside the view";
    };
    expectDrawnWhereSeen("at the start");
    // The furthest scroll position is the content's width less the visible width: content of 2000
    // in a row of 1200 ends at 800.
    scroller->setProperty("contentX", scroller->property("contentWidth").toDouble() - scroller->width());
    Step();
    expectDrawnWhereSeen("scrolled to the end");
    // Names the last card outright, so that the end of the row is known to have come into view and
    // got its pictures back.
    EXPECT_EQ(pictures(types.back()), 3);
}

TEST_F(MainViewTest, AtEveryShapeTheCardsFillTheRowBetweenTheTopButtonsAndPlayNowInTheBottomRightCorner)
{
    _view->SetMenuItems({Item(MenuItemType::ClassicRooms, 1, MenuItemMode::Enter),
                         Item(MenuItemType::SpecialRooms, 2, MenuItemMode::Enter),
                         Item(MenuItemType::Vured, 3, MenuItemMode::Enter),
                         Item(MenuItemType::CrossPromoTesmor, 4, MenuItemMode::Enter)});
    Await(_view->Show());
    QQuickItem* root = _view->Root();
    const auto field = [&](const char* name) { return qvariant_cast<QQuickItem*>(root->property(name)); };
    // Puts an item's rectangle into the root's coordinates. Items with different parents can be
    // compared only after that, since x() and y() count from each item's own parent.
    const auto box = [&](const QQuickItem* item) {
        return item->mapRectToItem(root, QRectF(0, 0, item->width(), item->height()));
    };
    // The reward center and the offer show once they have something.
    _view->RewardCenterButton().Lock()->SetRewardCenter(true, false, Runtime::DateTime::Now().AddHours(5));
    _view->SpecialOfferButton().Lock()->SetShown(true);
    // The height stays at 750 and the width changes, which gives ratios of about 1.78, 1.33 and
    // 2.22: the usual shape, a squarer one and a wider one.
    for (const Vector2 screen : {Vector2{1334, 750}, Vector2{1000, 750}, Vector2{1667, 750}}) {
        World().MainCamera().SetScreen(screen);
        Step(2);
        SCOPED_TRACE(testing::Message() << screen.X << " x " << screen.Y);
        // The limits below are parts of the root's own size, so they hold at each of the three
        // shapes without numbers of their own.
        const QRectF canvas(0, 0, root->width(), root->height());
        const QRectF row = box(field("cardScroller"));
        const QRectF play = box(field("playNowButton"));
        EXPECT_TRUE(canvas.contains(play));
        // With a canvas 1000 wide and 750 tall, the button must start to the right of 600 and
        // below 525.
        EXPECT_GT(play.left(), canvas.width() * 0.6) << "play now is under the right thumb";
        EXPECT_GT(play.top(), canvas.height() * 0.7);
        EXPECT_LE(row.bottom(), play.top()) << "the row ends above play now";
        // In Qt y grows downwards, so an item stands over the row when its bottom is not greater
        // than the row's top.
        for (const char* name : {"settingsButton", "howToPlayButton", "ccuLabel"})
            EXPECT_LE(box(field(name)).bottom(), row.top()) << name << " stands over the row";
        for (const char* name : {"rewardCenterButton", "specialOfferButton"}) {
            const QRectF button = box(field(name));
            EXPECT_GE(button.top(), row.bottom()) << name << " stands under the row";
            EXPECT_FALSE(button.intersects(play)) << name;
            EXPECT_TRUE(canvas.contains(button)) << name;
        }
        // The first and the last card of the row stand for the others: their orders are 1 and 4 of
        // four.
        for (const MenuItemType type : {MenuItemType::ClassicRooms, MenuItemType::CrossPromoTesmor}) {
            const QRectF card = box(_view->Card(type));
            EXPECT_NEAR(card.top(), row.top(), 1) << "the cards are as tall as the row";
            // The card may end a little above the row's bottom but not below it: with the row's
            // bottom at 600, the card's must be over 588 and at most 600.
            EXPECT_GT(card.bottom(), row.bottom() - 12);
            EXPECT_LE(card.bottom(), row.bottom());
        }
    }
    // Failed expectations do not leave the test, so the usual shape comes back after them too, and
    // the last width of 1667 does not stay set.
    World().MainCamera().SetScreen({1334, 750});
}

TEST_F(MainViewTest, OnAWideShortScreenEveryCardsSubtitleIsReadWholeAndAScrolledRowStaysClearOfTheWheel)
{
    _view->SetMenuItems(
        {Item(MenuItemType::ClassicRooms, 1, MenuItemMode::Enter),
         Item(MenuItemType::SpecialRooms, 2, MenuItemMode::Enter), Item(MenuItemType::Vured, 3, MenuItemMode::Enter),
         Item(MenuItemType::Vedozo, 4, MenuItemMode::Enter), Item(MenuItemType::WatchAndPlay, 5, MenuItemMode::Enter),
         Item(MenuItemType::ContinuousPlay, 6, MenuItemMode::Enter),
         Item(MenuItemType::CrossPromoTesmor, 7, MenuItemMode::Enter)});
    Await(_view->Show());
    // With the wheel button shown the row begins further right. The second argument asks for the
    // change at once; with false it waits for the end of the frame, as the test of the wheel's
    // room shows.
    _view->SetFortuneWheelButtonStatus(true, true);
    QQuickItem* scroller = qvariant_cast<QQuickItem*>(_view->Root()->property("cardScroller"));
    // Texts differ in length between the languages, so a subtitle that fits in one may be cut in
    // the other.
    for (const char* language : {"en", "tr"}) {
        // The texts take their sizes at the usual shape, and the window then changes its shape.
        World().MainCamera().SetScreen({1334, 750});
        Get<Localization>().SetCurrentLanguageCode(language);
        Step(5);
        // The usual shape comes last, after the widest and lowest one, so the subtitles must also
        // be whole again when the window returns from an extreme shape.
        for (const Vector2 screen : {Vector2{1600, 720}, Vector2{1600, 450}, Vector2{1334, 750}}) {
            World().MainCamera().SetScreen(screen);
            Step(3);
            SCOPED_TRACE(testing::Message() << language << " " << screen.X << " x " << screen.Y);
            for (const MenuItemType type :
                 {MenuItemType::ClassicRooms, MenuItemType::SpecialRooms, MenuItemType::Vured, MenuItemType::Vedozo,
                  MenuItemType::WatchAndPlay, MenuItemType::ContinuousPlay, MenuItemType::CrossPromoTesmor}) {
                // Qt sets "truncated" on a text when part of it is left out for lack of room, so
                // this finds a cut subtitle without comparing pictures.
                const QQuickItem* subtitle = qvariant_cast<QQuickItem*>(_view->Card(type)->property("subtitleLabel"));
                EXPECT_FALSE(subtitle->property("truncated").toBool())
                    << static_cast<int>(type) << ": " << subtitle->property("text").toString().toStdString();
            }
            // Scrolled, the cards go out of sight at the wheel button's edge, not under it.
            scroller->setProperty("contentX", 200);
            Step();
            // Only the left edge is needed, so a height of 1 is enough for the rectangle.
            const QRectF view = scroller->mapRectToItem(_view->Root(), QRectF(0, 0, scroller->width(), 1));
            // The row item moves left as contentX grows while the scroller stays where it is. Its
            // start lying left of the visible edge proves that the scrolling took place, without
            // which the check of the inset would say little.
            const double rowLeft =
                _view->Root()
                    ->mapFromItem(qvariant_cast<QQuickItem*>(_view->Root()->property("cardRow")), QPointF(0, 0))
                    .x();
            EXPECT_GE(view.left(), MainView::WheelShownInset) << "the scrolled row is seen under the wheel button";
            EXPECT_LT(rowLeft, view.left()) << "the row has scrolled";
            // Goes back to the start, so the next shape is laid out from an unscrolled row.
            scroller->setProperty("contentX", 0);
        }
    }
    World().MainCamera().SetScreen({1334, 750});
}

TEST_F(MainViewTest, ALockedCardShowsItsLevelInPlaceOfTheButtonAndAMissingItemHidesItsCard)
{
    // A second item of the same kind is not the card's: the first one says it is locked.
    _view->SetMenuItems({Item(MenuItemType::SpecialRooms, 1, MenuItemMode::Locked),
                         Item(MenuItemType::SpecialRooms, 2, MenuItemMode::Enter)});
    Await(_view->Show());
    Step();
    Save("main-view-locked");
    // No item names the classic rooms, and a card without an item is hidden, not left with old
    // contents.
    EXPECT_FALSE(_view->Card(MenuItemType::ClassicRooms)->isVisible());
    EXPECT_FALSE(_view->JoinButton(MenuItemType::SpecialRooms)->Item()->isVisible());
    QQuickItem* badge = qvariant_cast<QQuickItem*>(_view->Card(MenuItemType::SpecialRooms)->property("lockedBadge"));
    // As isVisible() includes the ancestors, this also proves that the special rooms card itself
    // is shown, and that the hidden button above is not hidden along with its card.
    EXPECT_TRUE(badge->isVisible());
}

} // namespace

namespace {

TEST_F(MainViewTest, TheRaceCardsButtonSaysWhetherThePlayerGoesOnJoinsOrWaitsAndItCountsPlayersOnlyWhileItRuns)
{
    auto race = std::make_shared<VedozoMenuItem>(MenuItemType::Vedozo, 1);
    race->MiddleContent = "860";
    race->Duration = "Kapanışa: 02:05:07";
    race->IsUserJoined = true;
    // IsActive has not been set by now, yet the text for going on is expected below. The check
    // thus also relies on a new race item being active until told otherwise.
    _view->SetMenuItems({race});
    Await(_view->Show());
    QQuickItem* card = _view->Card(MenuItemType::Vedozo);
    const auto part = [&](const char* name) { return qvariant_cast<QQuickItem*>(card->property(name)); };
    const auto text = [](const QQuickItem* item) { return item->property("text").toString().toStdString(); };
    // The same button is read after each update, so the reference must stay valid throughout:
    // updates change the card's button in place.
    const Quadrel::Engine::UiButton& join = *_view->JoinButton(MenuItemType::Vedozo);
    EXPECT_EQ(text(join.Item()), Util::Localized("vedozo_main_card_button_continue_text")) << "from the first item on";
    EXPECT_EQ(part("durationLabel")->property("text").toString().toStdString(), race->Duration);

    // All four combinations of the two flags. Joining matters only while the race is active; when
    // it is not, both rows expect the text for waiting.
    const struct
    {
        bool Active, Joined;
        const char* Button;
    } cases[] = {{true, true, "vedozo_main_card_button_continue_text"},
                 {true, false, "vedozo_main_card_button_join_text"},
                 {false, false, "vedozo_main_card_button_soon_text"},
                 {false, true, "vedozo_main_card_button_soon_text"}};
    for (const auto& state : cases) {
        SCOPED_TRACE(testing::Message() << "active " << state.Active << ", joined " << state.Joined);
        // The same item object is changed and handed in again, and UpdateMenuItem is the call that
        // brings the new state onto the card.
        race->IsActive = state.Active;
        race->IsUserJoined = state.Joined;
        _view->UpdateMenuItem(race);
        EXPECT_EQ(text(join.Item()), Util::Localized(state.Button));
        EXPECT_EQ(join.IsInteractable(), state.Active);
        EXPECT_EQ(part("playerCountLabel")->isVisible(), state.Active);
        // Unlike the player count, the countdown stays in all four states.
        EXPECT_TRUE(part("durationLabel")->isVisible());
    }
    // A change of language keeps the state's text.
    Platform::Get<Platform::Localization>().SetCurrentLanguageCode("en");
    // The last case left the race inactive, so the waiting text is due. The English word is
    // written out here, because a comparison with the localized text would also pass if the
    // language had not changed.
    EXPECT_EQ(text(join.Item()), "Soon");
    // The race is made active again before the click, since an inactive one leaves its button not
    // interactable.
    race->IsActive = true;
    _view->UpdateMenuItem(race);
    Click(&join);
    EXPECT_EQ(_listener->Heard, std::vector<std::string>{"tournament"});
}

TEST_F(MainViewTest, ATimedCardsCountdownIsReadWholeToItsSecondsAtEveryShape)
{
    auto vured = std::make_shared<VuredMenuItem>(MenuItemType::Vured, 1);
    auto race = std::make_shared<VedozoMenuItem>(MenuItemType::Vedozo, 2);
    _view->SetMenuItems({vured, race});
    Await(_view->Show());
    for (const char* language : {"en", "tr"}) {
        Get<Localization>().SetCurrentLanguageCode(language);
        for (const Vector2 screen : {Vector2{1334, 750}, Vector2{1600, 720}, Vector2{1600, 450}, Vector2{1024, 768}}) {
            World().MainCamera().SetScreen(screen);
            Step(3);
            // The longest countdown that a card shows, hours, minutes and seconds, first with narrow digits.
            for (const char* time : {"11:11:11", "08:08:08", "00:00:00"}) {
                // Both cards get the same string, the translated words followed by the time. The
                // texts change under one shape, so a font size kept from the narrow "11:11:11"
                // would show up as a cut "08:08:08".
                vured->Duration = race->Duration = Util::Localized("maincard_timer_to_end_text") + ": " + time;
                _view->UpdateMenuItem(vured);
                _view->UpdateMenuItem(race);
                // No frame passes between the update and this check, so the text must already fit
                // when UpdateMenuItem returns.
                for (const MenuItemType type : {MenuItemType::Vured, MenuItemType::Vedozo}) {
                    const QQuickItem* text =
                        qvariant_cast<QQuickItem*>(_view->Card(type)->property("durationTextLabel"));
                    EXPECT_FALSE(text->property("truncated").toBool())
                        << language << " " << screen.X << " x " << screen.Y << ": "
                        << text->property("text").toString().toStdString();
                }
            }
        }
    }
    World().MainCamera().SetScreen({1334, 750});
}

TEST_F(MainViewTest, TheVuredCardCountsItsPlayersShowsItsCountdownAndEntersTheMode)
{
    auto vured = std::make_shared<VuredMenuItem>(MenuItemType::Vured, 2);
    vured->MiddleContent = "12";
    vured->Duration = "Kapanışa: 05:00";
    _view->SetMenuItems({Item(MenuItemType::ClassicRooms, 1, MenuItemMode::Enter), vured});
    Await(_view->Show());
    Step();
    Save("main-view-vured");
    QQuickItem* card = _view->Card(MenuItemType::Vured);
    ASSERT_TRUE(card && card->isVisible());
    // The item brings only "12", and the card puts it into the translated sentence. The countdown
    // below is shown exactly as the item gives it.
    EXPECT_EQ(qvariant_cast<QQuickItem*>(card->property("playerCountLabel"))->property("text").toString().toStdString(),
              Util::LocalizedFormat("players_count_card", "12"));
    QQuickItem* duration = qvariant_cast<QQuickItem*>(card->property("durationLabel"));
    EXPECT_TRUE(duration->isVisible());
    EXPECT_EQ(duration->property("text").toString(), "Kapanışa: 05:00");
    // A kind of card without a second button yields null, so callers must check the result before
    // they use it.
    EXPECT_EQ(_view->SecondaryButton(MenuItemType::Vured), nullptr) << "no table is created in the timed mode";
    Click(_view->JoinButton(MenuItemType::Vured));
    EXPECT_EQ(_listener->Heard, std::vector<std::string>{"vured"});

    vured->IsActive = false;
    // Closing the mode leaves the button in place but stops it from being pressed, which is why
    // visibility and interactability are checked apart.
    _view->UpdateMenuItem(vured);
    EXPECT_TRUE(_view->JoinButton(MenuItemType::Vured)->Item()->isVisible()) << "shown while closed";
    EXPECT_FALSE(_view->JoinButton(MenuItemType::Vured)->IsInteractable());
    EXPECT_FALSE(
        qvariant_cast<QQuickItem*>(_view->Card(MenuItemType::ClassicRooms)->property("durationLabel"))->isVisible())
        << "only the timed mode counts down";
}

TEST_F(MainViewTest, WhileTheScreenIsNotDrawnItsCountdownsWriteNothingAndShowTheirTimeWhenItComesBack)
{
    auto vured = std::make_shared<VuredMenuItem>(MenuItemType::Vured, 2);
    vured->Duration = "Kapanışa: 05:00";
    _view->SetMenuItems({Item(MenuItemType::ClassicRooms, 1, MenuItemMode::Enter), vured});
    Await(_view->Show());
    const auto offer = As<SpecialOfferProxyButton>(_view->SpecialOfferButton().Lock());
    ASSERT_NE(offer, nullptr);
    // The extra half second leaves room for the frames that pass before the check. At 3600.5
    // seconds, less a few frames, the whole seconds left are still 3600, shown as "01:00:00".
    offer->SetCurrentOffer(
        OfferData::Of({.Id = CampaignId::AutoCampaign, .ExpireTime = DateTime::Now() + TimeSpan::FromSeconds(3600.5)}));
    Step();
    const auto text = [](const QQuickItem* item) { return item->property("text").toString().toStdString(); };
    const auto* duration = qvariant_cast<QQuickItem*>(_view->Card(MenuItemType::Vured)->property("durationLabel"));
    const auto* offerTime = qvariant_cast<QQuickItem*>(
        qvariant_cast<QQuickItem*>(_view->Root()->property("specialOfferButton"))->property("durationText"));
    ASSERT_TRUE(duration && offerTime);
    EXPECT_EQ(text(offerTime), "01:00:00");

    // Under an opaque screen: a change to a hidden text would still redraw the window.
    _view->ChangeRenderMode(false);
    vured->Duration = "Kapanışa: 04:58";
    _view->UpdateMenuItem(vured);
    // Together with the 3600.5 seconds above this leaves a little under 3598.45, so the countdown
    // should stand at "00:59:58" once it is written again. One more second brings "00:59:57".
    AdvanceSeconds(2.05);
    // The update was taken in but not written: the label keeps the old time although the item
    // already says 04:58.
    EXPECT_EQ(text(duration), "Kapanışa: 05:00");
    EXPECT_EQ(text(offerTime), "01:00:00");

    _view->ChangeRenderMode(true);
    // Read without a frame in between: turning drawing back on must itself write the texts that
    // were held back, or the first picture would show old times.
    EXPECT_EQ(text(duration), "Kapanışa: 04:58");
    EXPECT_EQ(text(offerTime), "00:59:58") << "the countdown counted on meanwhile";
    AdvanceSeconds(1);
    EXPECT_EQ(text(offerTime), "00:59:57");
}

TEST_F(MainViewTest, TheOfferCountdownSetAgainForTheSameEndShowsTheSameSeconds)
{
    Await(_view->Show());
    const auto offer = As<SpecialOfferProxyButton>(_view->SpecialOfferButton().Lock());
    ASSERT_NE(offer, nullptr);
    // An end in the middle of a second, set again at every tenth of the seconds after it, as each return to the
    // screen sets the offer again at whatever moment it comes.
    const OfferData data =
        OfferData::Of({.Id = CampaignId::AutoCampaign, .ExpireTime = DateTime::Now() + TimeSpan::FromSeconds(600.45)});
    offer->SetCurrentOffer(data);
    Step();
    // Twenty steps of a tenth cover two seconds, so the offer is set again at many different
    // moments within a second.
    for (int tenth = 0; tenth < 20; ++tenth) {
        AdvanceSeconds(0.1);
        const std::int64_t second = _clock->Elapsed().WholeSeconds();
        const std::string before = offer->Duration();
        offer->SetCurrentOffer(data);
        Step();
        // Step() lets time pass too. If the clock went from 3.99 to 4.00 seconds in it, the
        // countdown may rightly have changed, so that round is not compared.
        if (_clock->Elapsed().WholeSeconds() == second)
            EXPECT_EQ(offer->Duration(), before) << "set again " << _clock->Elapsed().TotalSeconds() << " s in";
    }
}

TEST_F(MainViewTest, EveryTextOfTheScreenFollowsAChangeOfLanguage)
{
    _view->SetMenuItems({Item(MenuItemType::ClassicRooms, 1, MenuItemMode::Enter),
                         Item(MenuItemType::ContinuousPlay, 2, MenuItemMode::Enter)});
    Await(_view->Show());
    Step();
    QQuickItem* classic = _view->Card(MenuItemType::ClassicRooms);
    const auto text = [](QQuickItem* item) { return item->property("text").toString().toStdString(); };
    const auto part = [](QQuickItem* card, const char* name) {
        return qvariant_cast<QQuickItem*>(card->property(name));
    };
    // The texts in the starting language are kept so that two things can be checked later: that
    // each text changed, and that it changed to the right one.
    const std::string title = text(part(classic, "titleLabel"));
    const std::string players = text(part(classic, "playerCountLabel"));
    const std::string playNow = text(_view->PlayNowButton()->Item());
    // Given as a number, so the view groups its digits by language and English must show "1,500".
    // The card's "1.204" comes as a finished string and keeps its dot in both languages.
    _view->SetCcu(1'500);
    QQuickItem* rewards = part(qvariant_cast<QQuickItem*>(_view->Root()->property("rewardCenterButton")), "nameText");
    QQuickItem* ccu = qvariant_cast<QQuickItem*>(_view->Root()->property("ccuLabel"));
    ASSERT_TRUE(rewards && ccu);
    const std::string rewardsName = text(rewards);

    Get<Localization>().SetCurrentLanguageCode("en");
    // No frame has passed since the language was set, so the texts must change within that very
    // call.
    EXPECT_NE(text(rewards), rewardsName);
    EXPECT_EQ(text(rewards), Util::Localized("reward_center_button"));
    EXPECT_EQ(text(ccu), Util::LocalizedFormat("players_count", "1,500"));
    EXPECT_NE(text(part(classic, "titleLabel")), title);
    EXPECT_EQ(text(part(classic, "titleLabel")), Util::Localized("main_classic_title"));
    EXPECT_NE(text(part(classic, "playerCountLabel")), players);
    EXPECT_EQ(text(part(classic, "playerCountLabel")), Util::LocalizedFormat("players_count_card", "1.204"));
    EXPECT_NE(text(_view->PlayNowButton()->Item()), playNow);
    EXPECT_EQ(text(_view->JoinButton(MenuItemType::ContinuousPlay)->Item()),
              Util::Localized("main_continuous_play_button"));
    Save("main-view-continuous-en");

    Click(_view->JoinButton(MenuItemType::ContinuousPlay));
    EXPECT_EQ(_listener->Heard, std::vector<std::string>{"continuous play"});
}

TEST_F(MainViewTest, AScreenLeftAloneReportsItsIdlenessOnceUntilTheNextTouch)
{
    Await(_view->Show());
    // The ten seconds are longer than the wait for idleness, and the list must hold exactly one
    // entry after them: the report is not repeated while nobody touches the screen.
    AdvanceSeconds(10);
    EXPECT_EQ(_listener->Heard, std::vector<std::string>{"idle"});
    Click(_view->PlayNowButton());
    // The press starts the wait anew, so the same ten seconds bring a second report after it.
    AdvanceSeconds(10);
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"idle", "play now", "idle"}));
}

} // namespace

namespace {

TEST_F(MainViewTest, TheWatchAndPlayCardShowsItsEntriesLeftAndAsksForTheAd)
{
    auto watch = Item(MenuItemType::WatchAndPlay, 2, MenuItemMode::Enter);
    watch->MiddleContent = "Bugün 3 hak kaldı";
    _view->SetMenuItems({Item(MenuItemType::ClassicRooms, 1, MenuItemMode::Enter), watch});
    Await(_view->Show());
    Step();
    QQuickItem* card = _view->Card(MenuItemType::WatchAndPlay);
    ASSERT_TRUE(card && card->isVisible());
    // This card shows the item's text as it is, unlike the cards that put a count into a sentence
    // about players.
    EXPECT_EQ(qvariant_cast<QQuickItem*>(card->property("playerCountLabel"))->property("text").toString(),
              "Bugün 3 hak kaldı");
    EXPECT_EQ(_view->SecondaryButton(MenuItemType::WatchAndPlay), nullptr);
    Click(_view->JoinButton(MenuItemType::WatchAndPlay));
    EXPECT_EQ(_listener->Heard, std::vector<std::string>{"watch and play"});
}

TEST_F(MainViewTest, TheRowWaitsForItsItemsAndTheSettingsButtonCarriesTheChangedTermsMark)
{
    QQuickItem* row = qvariant_cast<QQuickItem*>(_view->Root()->property("cardRow"));
    QQuickItem* mark = qvariant_cast<QQuickItem*>(_view->Root()->property("legalBadge"));
    ASSERT_TRUE(row && mark);
    // Read before the screen is shown at all. The row is made transparent, and setting the items
    // brings it back at once, without a frame.
    EXPECT_EQ(row->opacity(), 0) << "no cards are shown before the items say which";
    _view->SetMenuItems({Item(MenuItemType::ClassicRooms, 1, MenuItemMode::Enter)});
    EXPECT_EQ(row->opacity(), 1);

    Await(_view->Show());
    Step();
    EXPECT_FALSE(mark->isVisible());
    _view->UpdateBadges(2, true);
    EXPECT_TRUE(mark->isVisible());
    Click(*qvariant_cast<QQuickItem*>(_view->Root()->property("settingsButton")));
    EXPECT_EQ(_listener->Heard, std::vector<std::string>{"settings"});
}

TEST_F(MainViewTest, TheShownCardsTitlesShareOneSizeAndTheRowMakesRoomForTheWheelAtTheEndOfTheFrame)
{
    const auto title = [&](MenuItemType type) {
        return qvariant_cast<QQuickItem*>(_view->Card(type)->property("titleLabel"));
    };
    const auto size = [&](MenuItemType type) { return title(type)->property("font").value<QFont>().pixelSize(); };
    // Taken before a long title is set, this is the size of a title that has room enough, against
    // which the shrinking is measured.
    const int full = size(MenuItemType::ClassicRooms);
    Platform::SetPlainText(*title(MenuItemType::SpecialRooms), "Special rooms with a title far too long for its card");
    // The Vured card gets no item below, so this longer title belongs to a card that is not shown.
    Platform::SetPlainText(*title(MenuItemType::Vured), "A hidden card with an even longer title than any other card");
    _view->SetMenuItems({Item(MenuItemType::ClassicRooms, 1, MenuItemMode::Enter),
                         Item(MenuItemType::SpecialRooms, 2, MenuItemMode::Enter)});
    Await(_view->Show());
    Step(2);
    EXPECT_LT(size(MenuItemType::SpecialRooms), full) << "the long title shrinks to its card";
    EXPECT_EQ(size(MenuItemType::ClassicRooms), size(MenuItemType::SpecialRooms)) << "and the short one with it";

    // A card that the items do not show stays hidden when it is redrawn.
    _view->UpdateMenuItem(Item(MenuItemType::Vured, 3, MenuItemMode::Enter));
    EXPECT_FALSE(_view->Card(MenuItemType::Vured)->isVisible());

    // Where the first card stands, from the screen's left edge.
    QQuickItem* row = qvariant_cast<QQuickItem*>(_view->Root()->property("cardRow"));
    // The row item's origin lies 20 to the right of the inset it is compared with, so 20 is taken
    // off: an origin at 120 reads as 100.
    const auto rowStart = [&] { return _view->Root()->mapFromItem(row, QPointF(0, 0)).x() - 20; };
    EXPECT_EQ(rowStart(), MainView::WheelHiddenInset);
    // With false as the second argument the room is made at the end of the frame: the start is
    // still the old one right after the call and the new one after Step().
    _view->SetFortuneWheelButtonStatus(true, false);
    EXPECT_EQ(rowStart(), MainView::WheelHiddenInset) << "not before the end of the frame";
    Step();
    EXPECT_EQ(rowStart(), MainView::WheelShownInset);
    // With true the row moves within the call, so no frame is needed before the check.
    _view->SetFortuneWheelButtonStatus(false, true);
    EXPECT_EQ(rowStart(), MainView::WheelHiddenInset);
}

} // namespace

namespace {

TEST_F(MainViewTest, ADragOverTheRowScrollsItsCardsEvenFromACardsButtonAndPressesNothing)
{
    _view->SetMenuItems({Item(MenuItemType::ClassicRooms, 1, MenuItemMode::Enter),
                         Item(MenuItemType::SpecialRooms, 2, MenuItemMode::Enter),
                         Item(MenuItemType::Vured, 3, MenuItemMode::Enter),
                         Item(MenuItemType::Vedozo, 4, MenuItemMode::Enter),
                         Item(MenuItemType::CrossPromoTesmor, 5, MenuItemMode::Enter),
                         Item(MenuItemType::ContinuousPlay, 6, MenuItemMode::Enter),
                         Item(MenuItemType::WatchAndPlay, 7, MenuItemMode::Enter)});
    Await(_view->Show());
    Step();
    QQuickItem* scroller = qvariant_cast<QQuickItem*>(_view->Root()->property("cardScroller"));
    ASSERT_NE(scroller, nullptr);
    EXPECT_GT(scroller->property("contentWidth").toDouble(), scroller->width()) << "seven cards do not all fit";
    // Presses in the middle of the item, moves sideways in ten steps with a frame after each, and
    // releases. A negative distance pulls the content to the left, which raises contentX.
    const auto drag = [&](QQuickItem& from, int pixels) {
        QPoint at = from.mapToScene(QPointF(from.width() / 2, from.height() / 2)).toPoint();
        QTest::mousePress(&_window->Window(), Qt::LeftButton, {}, at);
        Step();
        for (int step = 0; step < 10; ++step) {
            // The division is between whole numbers: -300 gives ten moves of -30. A distance that
            // is no multiple of ten would lose its remainder.
            at.rx() += pixels / 10;
            QTest::mouseMove(&_window->Window(), at);
            Step();
        }
        QTest::mouseRelease(&_window->Window(), Qt::LeftButton, {}, at);
        Step();
    };

    // Starts on a button on purpose: the press first lands there, and the row has to take the drag
    // over without the button reporting a press.
    drag(*_view->JoinButton(MenuItemType::SpecialRooms)->Item(), -300);
    const double moved = scroller->property("contentX").toDouble();
    EXPECT_GT(moved, 0);
    // Also from a card's face, between its buttons.
    drag(*qvariant_cast<QQuickItem*>(_view->Card(MenuItemType::Vured)->property("titleLabel")), -100);
    EXPECT_GT(scroller->property("contentX").toDouble(), moved);
    EXPECT_TRUE(_listener->Heard.empty()) << "the drag pressed no button";
    // From the middle of the row: the first cards have scrolled out of sight, and a press there is not on the row.
    drag(*scroller, -2'000);
    // The pull of 2000 asks for more than is left to scroll, so contentX must stop at the furthest
    // position instead of running past the last card.
    const double end = scroller->property("contentX").toDouble();
    EXPECT_DOUBLE_EQ(end, scroller->property("contentWidth").toDouble() - scroller->width()) << "stops at the end";
    Click(_view->JoinButton(MenuItemType::WatchAndPlay));
    EXPECT_EQ(_listener->Heard, std::vector<std::string>{"watch and play"}) << "the last card is reachable";

    // A drag elsewhere on the screen leaves the row alone.
    drag(*_view->PlayNowButton()->Item(), 200);
    EXPECT_DOUBLE_EQ(scroller->property("contentX").toDouble(), end);
}

} // namespace

TEST_F(MainViewTest, EachSecondOnlyTheCountdownsThatChangeAreLaidOutOnceEach)
{
    auto vured = std::make_shared<VuredMenuItem>(MenuItemType::Vured, 1);
    auto race = std::make_shared<VedozoMenuItem>(MenuItemType::Vedozo, 2);
    vured->MiddleContent = race->MiddleContent = "860";
    vured->Duration = "Closes in: 05:00:10";
    // Counted in days, this text does not change from second to second, so the race card must
    // cause no layout at all below.
    race->Duration = "Closes in: 2 days ";
    _view->SetMenuItems({Item(MenuItemType::ClassicRooms, 3, MenuItemMode::Enter), vured, race});
    Await(_view->Show());
    const auto offer = As<SpecialOfferProxyButton>(_view->SpecialOfferButton().Lock());
    ASSERT_NE(offer, nullptr);
    // The half second keeps the changes of this countdown away from the moments at which the test
    // looks: each advance of one second crosses exactly one change.
    offer->SetCurrentOffer(
        OfferData::Of({.Id = CampaignId::AutoCampaign, .ExpireTime = DateTime::Now() + TimeSpan::FromSeconds(600.5)}));
    // The first layouts must be over before the spies are attached, or they would be counted as
    // work of the first second.
    Step(3);
    // Every layout of a text lays out each of its lines once.
    std::vector<std::pair<const QQuickItem*, std::unique_ptr<QSignalSpy>>> layouts;
    // A std::function, so that the lambda can call itself for the children and reach the whole
    // tree below the root.
    const std::function<void(QQuickItem&)> watch = [&](QQuickItem& item) {
        // Only Qt's text items have this signal; for other items the index is -1 and no spy is
        // made, which avoids a failed connection.
        if (item.metaObject()->indexOfSignal("lineLaidOut(QQuickTextLine*)") >= 0)
            layouts.emplace_back(&item, std::make_unique<QSignalSpy>(&item, SIGNAL(lineLaidOut(QQuickTextLine*))));
        for (QQuickItem* child : item.childItems())
            watch(*child);
    };
    watch(*_view->Root());
    // Three rounds, with the card's time ending in 09, 08 and 07.
    for (int second = 9; second > 6; --second) {
        // As the controller tells the cards at each tick: the same players, the race's days unchanged.
        vured->Duration = "Closes in: 05:00:0" + std::to_string(second);
        _view->UpdateMenuItem(vured);
        // The unchanged race is handed in again on purpose: giving a card the text it already has
        // must not lay it out again.
        _view->UpdateMenuItem(race);
        AdvanceSeconds(1);
        // Counts lines by the text shown. Two labels with the same text would add up under one key
        // and give 2, which fails the comparison as a double layout does.
        std::map<std::string, qsizetype> laidOut;
        for (auto& [item, spy] : layouts)
            if (spy->count() > 0) {
                laidOut[item->property("text").toString().toStdString()] += spy->count();
                // Emptied so that the next round counts only its own layouts.
                spy->clear();
            }
        // Compared as a whole: a third text, a second layout of one of these two, or a missing one
        // fails. The offer's text is read after the advance, so it is the new one.
        const std::map<std::string, qsizetype> expected{{vured->Duration, 1}, {offer->Duration(), 1}};
        EXPECT_EQ(laidOut, expected) << second;
    }
}

TEST_F(MainViewTest, ACardShowsNoItemThatDrawsNothingButItsButtons)
{
    _view->SetMenuItems(Entered({MenuItemType::ClassicRooms}));
    Await(_view->Show());
    Step();
    QQuickItem* card = _view->Card(MenuItemType::ClassicRooms);
    // The two buttons are excused because they must exist to take presses even where they draw
    // nothing themselves.
    const std::set<const QQuickItem*> buttons{_view->JoinButton(MenuItemType::ClassicRooms)->Item(),
                                              _view->SecondaryButton(MenuItemType::ClassicRooms)->Item()};
    // Each item shown is walked at every drawing of the screen: one that only holds others is a place for nothing.
    const std::function<void(const QQuickItem&)> expectDrawn = [&](const QQuickItem& item) {
        for (const QQuickItem* child : item.childItems()) {
            // Qt does not draw what lies below a hidden item, so its children need no check
            // either.
            if (!child->isVisible())
                continue;
            // An item without the ItemHasContents flag is never asked by Qt to paint, so a visible
            // one without it serves at most to hold other items.
            EXPECT_TRUE(child->flags().testFlag(QQuickItem::ItemHasContents) || buttons.contains(child))
                << child->metaObject()->className();
            // The walk goes down through each drawn item but stops at the buttons, whose inner
            // make-up is not judged here.
            if (!buttons.contains(child))
                expectDrawn(*child);
        }
    };
    expectDrawn(*card);
}
