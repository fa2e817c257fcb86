/*
 * Checks that six views opened over the table show the seconds left of the player's turn, and that
 * this clock costs few frames. The fixture maps each view name to its class, and its tests open
 * the views through one helper that hands them all the same turn object. Starting or stopping that
 * object therefore drives every open view at once. The tests then move time on and read the result
 * back from the `turnClock` item found through each view's root, so what is checked is what the
 * scene holds.
 */
#include "Core/Model/Game/OwnTurnTime.h"
#include "Core/View/Concrete/BasicPopupView.h"
#include "Core/View/Concrete/Feedback/FeedbackPopupView.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/Profile/UserProfileView.h"
#include "Core/View/Concrete/Settings/SettingsView.h"
#include "Core/View/Concrete/Store/StoreView.h"

#include <QQuickItem>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

/// The views that open over the table and hide the player's turn ring: the message popups (the going-double
/// confirmation, the time chest's prize, the way out), a seat's profile, and what the table's menu opens.
class TableCoverViewsTest : public GeneratedViewTest
{
protected:
    // Two of the names share the class BasicPopupView but pair it with different strings, so the
    // popup's clock is tested under both registrations.
    TableCoverViewsTest() :
        GeneratedViewTest({{ViewName::BasicPopupView, ViewOf<BasicPopupView>("Popup", "BasicPopupView")},
                           {ViewName::VuredPopupView, ViewOf<BasicPopupView>("Vured", "VuredPopupView")},
                           {ViewName::ProfileView, ViewOf<UserProfileView>("Profile", "ProfileView")},
                           {ViewName::SettingsView, ViewOf<SettingsView>("Settings", "SettingsView")},
                           {ViewName::FeedbackView, ViewOf<FeedbackPopupView>("Feedback", "FeedbackPopup")},
                           {ViewName::StoreView, ViewOf<StoreView>("Store", "StoreView")}},
                          SortingLayer::TopUI)
    {
        ProvidePackagedTexts();
    }

    /// Loads the view as its controller does, hands it the player's turn and opens it.
    template <class TView, class TInterface> std::shared_ptr<TView> OpenOverTheTable(ViewName name)
    {
        // A failed load comes back as null instead of asserting here, since googletest's fatal
        // assertions work only in functions returning void. Callers must check the pointer before
        // use.
        const auto view = LoadView<TView, TInterface>(name, LayerName::TopUI);
        if (!view)
            return nullptr;
        // The turn is handed over before the view opens and, in these tests, before it starts, so
        // a view has to notice a later start by itself.
        view->FollowOwnTurn(_turn);
        Open(*view);
        return view;
    }

    /// The seconds that the view's turn clock shows, none while it is hidden.
    static std::optional<int> ClockOf(const BaseView& view)
    {
        // A view with no `turnClock` item reads the same as one whose clock is hidden. An empty
        // result alone thus doesn't prove that a clock exists; the later comparison with 15 does.
        const auto* clock = qvariant_cast<QQuickItem*>(view.Root()->property("turnClock"));
        if (!clock || !clock->isVisible())
            return std::nullopt;
        return clock->property("seconds").toInt();
    }

    /// Whether the clock lies wholly on the screen.
    static bool ClockOnScreen(const BaseView& view)
    {
        const auto* clock = qvariant_cast<QQuickItem*>(view.Root()->property("turnClock"));
        // The box is mapped into the root's coordinates, where the screen is the rectangle from
        // 0,0 to the root's size. A clock that just touches an edge still counts as inside. The
        // view must have a clock item.
        const QRectF box = clock->mapRectToItem(view.Root(), QRectF(0, 0, clock->width(), clock->height()));
        return QRectF(0, 0, view.Root()->width(), view.Root()->height()).contains(box);
    }

    /// The visible buttons of the view that the clock lies over, by their text.
    static std::vector<std::string> ButtonsUnderClock(const BaseView& view)
    {
        const auto* clock = qvariant_cast<QQuickItem*>(view.Root()->property("turnClock"));
        const QRectF box = clock->mapRectToScene(QRectF(0, 0, clock->width(), clock->height()));
        std::vector<std::string> under;
        std::vector<QQuickItem*> items{view.Root()};
        // Walks the item tree with an explicit stack instead of recursion. Skipping an item also
        // skips its children, so hidden branches and the clock's own parts are never reported.
        while (!items.empty()) {
            QQuickItem* item = items.back();
            items.pop_back();
            if (!item->isVisible() || item == clock)
                continue;
            // An item counts as a button if it has a `pressedSprite` property, whatever its type.
            // Both boxes are in scene coordinates, so nesting depth doesn't matter, and boxes that
            // only share an edge don't intersect. A button without text still adds an empty
            // string, which makes the result differ from an empty list.
            if (item->property("pressedSprite").isValid() &&
                item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).intersects(box))
                under.push_back(item->property("text").toString().toStdString());
            for (QQuickItem* child : item->childItems())
                items.push_back(child);
        }
        return under;
    }

    // googletest builds a new fixture for each test, so a turn started in one test doesn't run on
    // into the next.
    std::shared_ptr<OwnTurnTime> _turn = New<OwnTurnTime>();
};

TEST_F(TableCoverViewsTest, WhatOpensOverTheTableDuringThePlayersTurnCountsDownWhatItHasLeft)
{
    const auto popup = OpenOverTheTable<BasicPopupView, IBasicPopupView>(ViewName::BasicPopupView);
    ASSERT_NE(popup, nullptr);
    popup->SetMessage("Go double?");
    const auto profile = OpenOverTheTable<UserProfileView, IUserProfileView>(ViewName::ProfileView);
    ASSERT_NE(profile, nullptr);
    // Popup and profile are also kept under their own types, for the calls and checks made on them
    // alone; the list holds every view as BaseView so that one loop can check them all.
    const std::vector<std::pair<const char*, std::shared_ptr<BaseView>>> views{
        {"message", popup},
        {"Vured message", OpenOverTheTable<BasicPopupView, IBasicPopupView>(ViewName::VuredPopupView)},
        {"profile", profile},
        {"settings", OpenOverTheTable<SettingsView, ISettingsView>(ViewName::SettingsView)},
        {"feedback", OpenOverTheTable<FeedbackPopupView, IFeedbackView>(ViewName::FeedbackView)},
        {"store", OpenOverTheTable<StoreView, IStoreView>(ViewName::StoreView)}};
    for (const auto& [name, view] : views) {
        ASSERT_NE(view, nullptr) << name;
        EXPECT_EQ(ClockOf(*view), std::nullopt) << "the " << name << " shows a clock while it is not the player's turn";
    }

    _turn->Start(TimeSpan::FromSeconds(15));
    Step();
    for (const auto& [name, view] : views) {
        EXPECT_EQ(ClockOf(*view), 15) << name;
        EXPECT_TRUE(ClockOnScreen(*view)) << name;
        EXPECT_EQ(ButtonsUnderClock(*view), std::vector<std::string>{}) << "the clock hides a button of the " << name;
    }
    Save("table-cover-turn-clock");
    // 15 - 8.5 leaves about 6.5 seconds, which shows as 7 because the clock rounds up.
    AdvanceSeconds(8.5);
    for (const auto& [name, view] : views)
        EXPECT_EQ(ClockOf(*view), 7) << name;
    // 18.5 seconds have now passed of a turn of 15, yet the turn hasn't been stopped, so the clock
    // must stay visible and hold at 0.
    AdvanceSeconds(10);
    EXPECT_EQ(ClockOf(*popup), 0) << "the clock ran below zero or stopped short";

    // His turn is over: the clocks go, and come back with the next one.
    _turn->Stop();
    Step();
    for (const auto& [name, view] : views)
        EXPECT_EQ(ClockOf(*view), std::nullopt) << name;
    // The same turn object is started again after its stop, so the views must follow it through
    // more than one turn without being handed it anew.
    _turn->Start(TimeSpan::FromSeconds(4.2));
    Step();
    EXPECT_EQ(ClockOf(*profile), 5) << "a part of a second left shows as a whole one";
    for (const auto& [name, view] : views)
        view->Dispose();
}

TEST_F(TableCoverViewsTest, TheClockWakesTheFramesOnceASecondWhileTheTurnRunsAndNotAtAllOtherwise)
{
    const auto popup = OpenOverTheTable<BasicPopupView, IBasicPopupView>(ViewName::BasicPopupView);
    ASSERT_NE(popup, nullptr);
    // This first second's frame count is dropped, so that frames caused by opening the popup don't
    // count against the idle check that follows.
    RunAsHost(TimeSpan::FromSeconds(1));
    EXPECT_EQ(RunAsHost(TimeSpan::FromSeconds(3)), 0) << "frames run with no turn to count";

    _turn->Start(TimeSpan::FromSeconds(10.5));
    // A short run takes in the frames caused by the turn's start, leaving the next count to the
    // ticking alone.
    RunAsHost(TimeSpan::FromSeconds(0.1));
    // About 10.4 seconds are left before this run and 7.4 after it, so the clock goes from 11 to 8
    // in three changes. The limit of 6 allows two frames for each change.
    const int frames = RunAsHost(TimeSpan::FromSeconds(3));
    EXPECT_EQ(ClockOf(*popup), 8) << "the clock stood still on a still screen";
    EXPECT_LE(frames, 6) << "the clock asks for more frames than its seconds need";
    popup->Dispose();
}

} // namespace
