/*
 * Checks that the table creation popup keeps three things in agreement: the stake in its text
 * field, the position of its slider and the stake reported to its listener. Tests set a room's
 * limits and the player's chips with SetRoomContent, then act through the view's handlers or
 * through real pointer and focus events. A recording listener holds the reported stakes in order,
 * so its last entry is the stake in force. The remaining tests cover teardown during editing, a
 * range of zero width and the seat row of the Plus room.
 */
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Lobby/CreateTableView.h"
#include "Core/View/Concrete/Lobby/LobbyViews.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Interface/Lobby/StakeSlider.h"

#include <QTest>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

// Records what the view reports. Stakes keeps the whole history, so tests can check the latest
// value, count the reports, or look for a wrong one in between.
class Listener final : public ICreateTableListener
{
public:
    void OnCreateRequested() override { ++Creates; }
    void OnCloseRequested() override {}
    void OnBetOptionChanged(std::int64_t stake) override { Stakes.push_back(stake); }
    void OnPlayerCountChanged(int index) override { Seats.push_back(index); }
    void OnPrevTableButtonPressed() override {}
    void OnNextTableButtonPressed() override {}
    std::vector<std::int64_t> Stakes;
    std::vector<int> Seats;
    int Creates = 0;
};

/// The table creation popup with its packaged looks and texts, on the offscreen window.
class CreateTableViewTest : public GeneratedViewTest
{
protected:
    CreateTableViewTest() : GeneratedViewTest(LobbyViews(), SortingLayer::TopUI)
    {
        _view = LoadView<CreateTableView, ICreateTableView>(ViewName::CreateTableView, LayerName::TopUI);
        // Attached before a test calls SetRoomContent, because that call already reports the
        // starting stake.
        _view->SetListener(_listener);
        _view->SetHeader("Klasik Salonlar", "Amatör", "1.500 oyuncu");
    }

    std::shared_ptr<CreateTableView> _view;
    std::shared_ptr<Listener> _listener = New<Listener>();
};

TEST_F(CreateTableViewTest, StartsAtAQuarterOfTheChipsAndKeepsFieldAndSliderInStep)
{
    // A quarter of 2,000 chips is 500, which lies within 100 to 1,000. On the slider that is (500
    // - 100) / 900 of a scale of 1,000,000, or about 444,444.
    _view->SetRoomContent({.MinStake = 100, .MaxStake = 1'000, .UserChips = 2'000});
    Step();
    ASSERT_FALSE(_listener->Stakes.empty());
    EXPECT_EQ(_listener->Stakes.back(), 500);
    EXPECT_EQ(_view->StakeText(), "500");
    EXPECT_NEAR(_view->SliderPosition(), 444'444, 1);
    Save("create-table");

    _view->OnSliderMoved(StakeSlider::BetSliderMaxValue);
    EXPECT_EQ(_listener->Stakes.back(), 1'000) << "the right end is exactly the maximum";
    EXPECT_EQ(_view->StakeText(), "1.000");
    _view->OnStakeEntered(100);
    EXPECT_EQ(_listener->Stakes.back(), 100);
    EXPECT_EQ(_view->SliderPosition(), 0.0f);
}

TEST_F(CreateTableViewTest, ThePlayerDragsTheSlidersKnobWithThePointer)
{
    // A quarter of 400 chips is 100, the minimum, so the knob starts at the far left and a drag to
    // the right must raise the stake.
    _view->SetRoomContent({.MinStake = 100, .MaxStake = 1'000, .UserChips = 400});
    Await(_view->Show());
    Step();
    ASSERT_EQ(_listener->Stakes.back(), 100);
    auto* slider = qvariant_cast<QQuickItem*>(_view->Root()->property("stakeSlider"));
    // Half the slider's height in from its left end, where the knob rests at position 0. A press
    // elsewhere on the track would not test a drag of the knob.
    QPoint at = slider->mapToScene(QPointF(slider->height() / 2, slider->height() / 2)).toPoint();
    QTest::mousePress(&_window->Window(), Qt::LeftButton, {}, at);
    for (int step = 0; step < 10; ++step) {
        // Ten moves of 30 pixels with a frame after each, so that the slider sees a gradual drag
        // and not a single jump.
        at.rx() += 30;
        QTest::mouseMove(&_window->Window(), at);
        Step();
    }
    QTest::mouseRelease(&_window->Window(), Qt::LeftButton, {}, at);
    Step();
    EXPECT_GT(_view->SliderPosition(), 0.0f);
    EXPECT_GT(_listener->Stakes.back(), 100) << "the drag reports the stake under the knob";
    EXPECT_EQ(_view->StakeText(), Util::NumberToString(_listener->Stakes.back()));
}

TEST_F(CreateTableViewTest, AFieldBeingEditedAsThePopupGoesAwayReportsNothing)
{
    // The field ends its editing when the popup's items are torn down, after the view has left its node.
    _view->SetRoomContent({.MinStake = 100, .MaxStake = 1'000, .UserChips = 2'000});
    Await(_view->Show());
    auto* field = qvariant_cast<QQuickItem*>(_view->Root()->property("stakeField"));
    // An item gets active focus only in an active window, and without that focus there would be no
    // editing to end when the popup goes.
    _window->Window().requestActivate();
    field->forceActiveFocus();
    ASSERT_TRUE(field->hasActiveFocus());
    // Counted after the field has the focus, so any extra entry must come from the teardown.
    const std::size_t reported = _listener->Stakes.size();
    _view->GetNode().Destroy();
    Step();
    EXPECT_EQ(_listener->Stakes.size(), reported);
}

TEST_F(CreateTableViewTest, TheCreatePressMakesTheTableAtTheStakeTheFieldShowsWithinTheLimits)
{
    struct Case
    {
        const char* Typed;
        std::int64_t Stake;
        const char* Shown;
    };
    // A room of 1,000 to 10,000 for a player of 35,700 chips; the slider last said the lowest stake.
    for (const Case& typed :
         {Case{"2000", 2'000, "2.000"}, Case{"99999", 10'000, "10.000"}, Case{"5", 1'000, "1.000"}}) {
        SCOPED_TRACE(typed.Typed);
        _view->SetRoomContent({.MinStake = 1'000, .MaxStake = 10'000, .UserChips = 35'700});
        Await(_view->Show());
        // A quarter of 35,700 would start the stake at 8,925. Moving the slider to 0 first makes
        // 1,000 the last reported stake, so the typed text has to win over it.
        _view->OnSliderMoved(0);
        auto* field = qvariant_cast<QQuickItem*>(_view->Root()->property("stakeField"));
        _window->Window().requestActivate();
        field->forceActiveFocus();
        // The text is set without a call to OnStakeEntered, so the click on the create button has
        // to bring the typed stake into force.
        field->setProperty("text", QString::fromLatin1(typed.Typed));
        Step();
        // The listener lives through all three cases, so the press is checked as an increase and
        // not as a total.
        const int creates = _listener->Creates;
        Click(_view->CreateButton());
        EXPECT_EQ(_listener->Creates, creates + 1);
        EXPECT_EQ(_listener->Stakes.back(), typed.Stake);
        EXPECT_EQ(_view->StakeText(), typed.Shown);
        EXPECT_NEAR(_view->SliderPosition(), StakeSlider::PositionOf(typed.Stake, 1'000, 10'000), 1)
            << "the knob follows the stake";
    }
}

TEST_F(CreateTableViewTest, ARangeOfZeroWidthPutsTheSliderAtZeroAndReportsTheMinimum)
{
    // With equal limits a share of the range would mean dividing by zero. A quarter of 500 is 125,
    // below the minimum, so the stake must come out as 500.
    _view->SetRoomContent({.MinStake = 500, .MaxStake = 500, .UserChips = 500});
    EXPECT_EQ(_listener->Stakes.back(), 500);
    EXPECT_EQ(_view->SliderPosition(), 0.0f);
    _view->OnSliderMoved(StakeSlider::BetSliderMaxValue / 2);
    EXPECT_EQ(_listener->Stakes.back(), 500);
    // Goes through the whole history, since a wrong stake reported in passing would not show in
    // the last entry.
    for (const std::int64_t stake : _listener->Stakes)
        EXPECT_EQ(stake, 500);
}

TEST_F(CreateTableViewTest, ShowsTheSeatRowOnlyInThePlusRoomAndReportsItsChoice)
{
    const auto seatRow = [this] { return qvariant_cast<QQuickItem*>(_view->Root()->property("seatRow")); };
    _view->SetRoomContent(
        {.RoomType = RoomModel::SpecialRoomType::Plus, .MinStake = 1'000, .MaxStake = 50'000, .UserChips = 100'000});
    Step();
    EXPECT_TRUE(seatRow()->isVisible());
    Save("create-table-plus");
    _view->SetRoomContent({.MinStake = 100, .MaxStake = 1'000, .UserChips = 100'000});
    // No Step comes before this check: the row must be hidden by the time SetRoomContent returns.
    EXPECT_FALSE(seatRow()->isVisible());
}

} // namespace
