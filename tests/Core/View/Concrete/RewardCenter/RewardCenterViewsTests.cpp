/*
 * Checks the reward center's row of cards and the two main screen buttons, one for special offers
 * and one for rewards. Ladder builds a model with two stages; tests hand such a model to a
 * RewardCenterView, or set the main screen's buttons directly, and read back cards, labels,
 * positions and drawn pixels. One Listener serves all three listener interfaces and writes into a
 * single list, so the order of calls from different sources is checked as well. End times are set
 * against DateTime::Now, and the tests move time on through Step, AdvanceSeconds and RunFrame.
 */
#include "Core/Service/Timing/TimerManager.h"
#include "Core/View/Concrete/Campaign/SpecialOfferProxyButton.h"
#include "Core/View/Concrete/Lobby/LobbyViews.h"
#include "Core/View/Concrete/Lobby/MainView.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/RewardCenter/RewardCenterButton.h"
#include "Core/View/Concrete/RewardCenter/RewardCenterItem.h"
#include "Core/View/Concrete/RewardCenter/RewardCenterView.h"
#include "Core/View/Concrete/RewardCenter/RewardCenterViews.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Pulse.h"
#include "Platform/Quick/PulseClock.h"
#include "Platform/Quick/RoundedPanel.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Scene.h"

#include <QCoreApplication>

#include <set>

using namespace Quadrel::Core;
using namespace Platform;
using testing::ElementsAre;

namespace {

class Listener final : public IRewardCenterListener,
                       public ISpecialOfferButtonListener,
                       public IRewardCenterButtonListener
{
public:
    void OnCloseButtonPressed() override { Heard.push_back("close"); }
    void OnActionButtonPressed(const RewardCenterStageStepModel& step, RewardCenterItemActionType action) override
    {
        // Gives texts such as "step 1 ReadyToWatch": the step's id, then the name of the action.
        Heard.push_back("step " + std::to_string(step.StepId) + " " + EnumName(action));
    }
    void PlaySound(AudioClipType sound) override { Heard.push_back("sound " + EnumName(sound)); }
    void OnSpecialOfferButtonPressed(CampaignId id) override { Heard.push_back("offer " + EnumName(id)); }
    void OnRewardCenterButtonPressed() override { Heard.push_back("rewards"); }
    std::vector<std::string> Heard;
};

// Sets one plain value only; a reward made of chips and tickets needs its two amounts filled in
// afterwards.
RewardCenterStageStepModel Rung(std::int32_t id, RewardCenterItemType type, std::int64_t value)
{
    return {.StepId = id, .RewardType = type, .Details = {.Value = value}};
}

// Stands in stage 1 at step 2, so the row has a step already taken, the current one, and a gate to
// stage 2. The end times are taken from the clock at the moment of the call, so build the model
// just before its countdowns are read.
RewardCenterModel Ladder()
{
    RewardCenterModel model;
    model.ConfigId = 1;
    model.CurrentStageId = 1;
    model.CurrentStepId = 2;
    model.StickyReward = Rung(0, RewardCenterItemType::StickyItem, 500);
    model.StickyReward.IsActiveWithCountdown = true;
    // 90,000 s are 25 hours, past a full day on purpose, and the 3,599 s below are one second
    // short of an hour.
    model.StickyReward.CountdownFinishTime = DateTime::Now() + TimeSpan::FromSeconds(90'000);
    model.StageRestartCooldownTime = DateTime::Now() + TimeSpan::FromSeconds(3'599);
    model.Stages = {{.StageId = 1,
                     .Steps = {Rung(1, RewardCenterItemType::Chips, 1'000), Rung(2, RewardCenterItemType::Vip, 20),
                               Rung(3, RewardCenterItemType::NextStage, 5)}},
                    {.StageId = 2,
                     .Steps = {Rung(1, RewardCenterItemType::Tickets, 2), Rung(2, RewardCenterItemType::Chips, 5'000),
                               Rung(3, RewardCenterItemType::Chips, 9'000)}}};
    return model;
}

class RewardCenterViewsTest : public GeneratedViewTest
{
protected:
    RewardCenterViewsTest() : GeneratedViewTest(Views(), SortingLayer::UI)
    {
        // The expected texts below are English, so the language is fixed and not left to the
        // machine's settings.
        Platform::Get<Platform::Localization>().SetCurrentLanguageCode("en");
    }
    // Joins both sets, because some tests load the reward center and others the main screen from
    // the same generator.
    static std::vector<ViewRefPair> Views()
    {
        auto views = RewardCenterViews();
        for (auto& view : LobbyViews())
            views.push_back(std::move(view));
        return views;
    }

    std::shared_ptr<Listener> _listener = New<Listener>();
};

TEST_F(RewardCenterViewsTest, TheRowShowsTheLadderAndIsBuiltAgainWhenARefillFindsAStepWithoutACard)
{
    const auto view = LoadView<RewardCenterView, IRewardCenterView>(ViewName::RewardCenterView, LayerName::BottomUI);
    ASSERT_NE(view, nullptr);
    view->SetListener(_listener);
    Open(*view);
    RewardCenterModel model = Ladder();
    view->CreateView(model);
    // The scroll is awaited so that the cards have come to rest before their positions are
    // compared.
    Await(view->DoScrollTo(2));
    Step();
    Save("reward-center");
    // Three steps of the current stage and three of the next one; the sticky card is not counted
    // among them.
    ASSERT_EQ(view->Cards().size(), 6u);
    EXPECT_EQ(view->StickyCard().ActionType(), RewardCenterItemActionType::CountdownToUseAgain);
    EXPECT_EQ(view->StickyCard().ActionButton().CountdownText(), "Again in 25:00:00");
    EXPECT_EQ(view->StageTimerText(), "00:59:59") << "the stage timer always shows hours";
    // The state follows from the step's place: 1 lies before the current step 2 and is claimed,
    // while 2 itself is ready.
    EXPECT_EQ(view->CurrentStageCard(1)->ActionType(), RewardCenterItemActionType::Claimed);
    EXPECT_EQ(view->CurrentStageCard(2)->ActionType(), RewardCenterItemActionType::ReadyToWatch);
    const RewardCenterItem* fee = view->CurrentStageCard(3);
    EXPECT_EQ(fee->ActionType(), RewardCenterItemActionType::OpenWithTicket);
    EXPECT_FALSE(fee->ActionButton().IsInteractable()) << "not the current step yet";
    EXPECT_EQ(view->RightInset(), 50) << "the next stage follows the row";
    const QQuickItem* icon = view->CurrentStageCard(2)->Item()->property("rewardIcon").value<QQuickItem*>();
    ASSERT_NE(icon, nullptr);
    // The position is looked up by the type of reward and is the centre of that card's icon in
    // scene coordinates. A type without a card in the stage gives the null point.
    EXPECT_EQ(view->GetRewardPosition(view->CurrentStageCard(2)->StepModel().RewardType),
              icon->mapToScene(QPointF(icon->width() / 2, icon->height() / 2)));
    EXPECT_EQ(view->GetRewardPosition(RewardCenterItemType::XpBoost), QPointF()) << "no boost card in this stage";
    view->PlaySoundEffect(AudioClipType::Coins);
    EXPECT_THAT(_listener->Heard, ElementsAre("sound Coins"));
    // Emptied so that the next check sees only what the press on the new card adds.
    _listener->Heard.clear();

    // The last stage has no fee: its card goes, and the row leaves room past the screen's right inset.
    Camera& camera = Scene::Current().MainCamera();
    const SafeInsets insets = camera.Insets();
    // The inset is put back right after the update, yet 244 is still read below: the room is
    // worked out during UpdateView, as the inset of 44 plus 200.
    camera.SetSafeInsets({.Right = 44});
    model.CurrentStageId = 2;
    model.CurrentStepId = 1;
    view->UpdateView(model, Rung(3, RewardCenterItemType::NextStage, 5));
    camera.SetSafeInsets(insets);
    EXPECT_EQ(view->RightInset(), 244);
    ASSERT_NE(view->CurrentStageCard(1), nullptr) << "a stage with steps the row had no card for is built again";
    EXPECT_EQ(view->CurrentStageCard(1)->StepModel().RewardType, RewardCenterItemType::Tickets);
    // Only stage 2 is left to show, so its three steps make up the whole row.
    EXPECT_EQ(view->Cards().size(), 3u);
    // CurrentStageCard hands out a const card, while a press changes it. The press also proves
    // that the rebuilt card is connected to the listener without another SetListener.
    const_cast<RewardCenterItem*>(view->CurrentStageCard(1))->Press();
    EXPECT_THAT(_listener->Heard, ElementsAre("step 1 ReadyToWatch")) << "its new card can be pressed at once";

    // Back to a ladder with a next stage: the fee card is there again.
    view->UpdateView(Ladder(), {});
    ASSERT_NE(view->CurrentStageCard(3), nullptr);
    EXPECT_EQ(view->Cards().size(), 6u);
    EXPECT_EQ(view->RightInset(), 50);
}

TEST_F(RewardCenterViewsTest, ACardNamesASingleTicketAsOne)
{
    const auto view = LoadView<RewardCenterView, IRewardCenterView>(ViewName::RewardCenterView, LayerName::BottomUI);
    ASSERT_NE(view, nullptr);
    Open(*view);
    RewardCenterModel model = Ladder();
    RewardCenterStageStepModel both = Rung(2, RewardCenterItemType::ChipsAndTickets, 0);
    // The plain value stays 0 for this pair; the title has to come from these two amounts.
    both.Details.ChipsAndTicketsTicketsAmount = 1;
    both.Details.ChipsAndTicketsChipsAmount = 2'500;
    model.Stages[0].Steps = {Rung(1, RewardCenterItemType::Tickets, 1), both,
                             Rung(3, RewardCenterItemType::Tickets, 3)};
    view->CreateView(model);
    Step();
    ASSERT_NE(view->CurrentStageCard(3), nullptr);
    EXPECT_EQ(view->CurrentStageCard(1)->Look().Title, "1 ticket");
    // The singular applies inside a combined title too, and the chips get a thousands separator.
    EXPECT_EQ(view->CurrentStageCard(2)->Look().Title, "1 ticket + 2,500 chips");
    EXPECT_EQ(view->CurrentStageCard(3)->Look().Title, "3 tickets");
}

TEST_F(RewardCenterViewsTest, TheMainScreensButtonsCountWholeDaysAsHours)
{
    const auto main = LoadView<MainView, IMainView>(ViewName::MainView, LayerName::BottomUI);
    ASSERT_NE(main, nullptr);
    Open(*main);
    const auto offer = As<SpecialOfferProxyButton>(main->SpecialOfferButton().Lock());
    ASSERT_NE(offer, nullptr);
    offer->SetListener(_listener);
    // Makes an offer ending the given whole seconds from now. The extra half second keeps the
    // label from dropping to the next lower second between making the offer and reading it.
    const auto in = [](std::int64_t seconds, CampaignId id) {
        return OfferData::Of({.Id = id, .ExpireTime = DateTime::Now() + TimeSpan::FromSeconds(seconds + 0.5)});
    };
    offer->SetCurrentOffer(in(90'000, CampaignId::ChipOfferCampaign));
    EXPECT_EQ(offer->Duration(), "25:00:00");
    // 90,000.5 s less 1.05 s leave 89,999.45 s, which shows as 24:59:59.
    AdvanceSeconds(1.05);
    EXPECT_EQ(offer->Duration(), "24:59:59");
    EXPECT_EQ(offer->Caption(), "Offer");
    // Only the half second is left, less than one whole second to show.
    offer->SetCurrentOffer(in(0, CampaignId::AutoCampaign));
    EXPECT_EQ(offer->Duration(), "") << "a campaign without time left hides its time";
    // The daily bonus with the lowest possible end time is ready to take, so the button shows a
    // word where the time would stand.
    offer->SetCurrentOffer(OfferData::Of({.Id = CampaignId::DailyBonusCampaign, .ExpireTime = DateTime::MinValue()}));
    EXPECT_EQ(offer->Duration(), "Collect");
    EXPECT_TRUE(offer->IsClaimable());
    offer->Press();

    const auto rewards = As<RewardCenterButton>(main->RewardCenterButton().Lock());
    ASSERT_NE(rewards, nullptr);
    rewards->SetListener(_listener);
    rewards->SetRewardCenter(true, false, DateTime::Now() + TimeSpan::FromSeconds(25 * 3600 + 0.5));
    Step(2);
    EXPECT_EQ(rewards->Label(), "25:00:00");
    Save("main-screen-offer-buttons");
    // 0.4 s left is under a whole second, so the button goes straight to its claimable look and
    // shows no 00:00:00.
    rewards->SetRewardCenter(true, false, DateTime::Now() + TimeSpan::FromSeconds(0.4));
    Step(2);
    EXPECT_EQ(rewards->Label(), "Collect") << "too close to count down";
    EXPECT_TRUE(rewards->IsClaimable());
    rewards->Press();
    rewards->SetRewardCenter(false, false, DateTime::MinValue());
    EXPECT_FALSE(rewards->IsShown());
    // Just the two presses are heard: setting offers and times must not call the listener.
    EXPECT_THAT(_listener->Heard, ElementsAre("offer DailyBonusCampaign", "rewards"));
}

TEST_F(RewardCenterViewsTest, WhileTheRingPulsesTheBoxUnderItIsOnePictureWithItsLabelsThatLooksAsItDoesAtEveryShape)
{
    const auto main = LoadView<MainView, IMainView>(ViewName::MainView, LayerName::BottomUI);
    ASSERT_NE(main, nullptr);
    Open(*main);
    main->RewardCenterButton().Lock()->SetRewardCenter(true, true, DateTime::MinValue());
    auto* button = qvariant_cast<QQuickItem*>(main->Root()->property("rewardCenterButton"));
    ASSERT_NE(button, nullptr);
    // Found by its object name, so renaming the item in the scene file breaks this lookup.
    auto* box = button->findChild<QQuickItem*>("ringBox");
    ASSERT_NE(box, nullptr) << "the ring's box is one item";
    auto* name = qvariant_cast<QQuickItem*>(button->property("nameText"));
    auto* line = qvariant_cast<QQuickItem*>(button->property("label"));
    ASSERT_TRUE(name && line);
    // The ring draws nothing, so that the whole box is compared, the felt at its edge too, whatever the beat.
    auto* ring = button->findChild<Platform::Pulse*>();
    ASSERT_NE(ring, nullptr);
    auto* rim = ring->findChild<Platform::RoundedPanel*>();
    ASSERT_NE(rim, nullptr);
    rim->SetBorderColour(Qt::transparent);
    // The layer is a grouped property, an object of its own, so its enabled flag is read in two
    // steps.
    const auto layered = [&] { return qvariant_cast<QObject*>(box->property("layer"))->property("enabled").toBool(); };
    // The window as it settles: the face tells its pixels to a unit once it has been drawn, and the offscreen window,
    // never shown, draws an item's layer from that layer's second drawing on.
    const auto shown = [&] {
        // Rounded outwards to whole pixels, so an edge that falls between two pixels is still
        // inside the compared area.
        const QRect pixels = box->mapRectToScene(QRectF(0, 0, box->width(), box->height())).toAlignedRect();
        QImage last;
        // Draws until two pictures in a row are equal, five times at most. The first one is
        // compared with an empty image, so at least two drawings are made.
        for (int drawing = 0; drawing < 5; ++drawing) {
            // Without an alpha channel the comparison is about the colours on screen alone.
            QImage now = _window->Grab().convertToFormat(QImage::Format_RGB32).copy(pixels);
            QCoreApplication::processEvents();
            if (now == last)
                break;
            last = std::move(now);
        }
        return last;
    };
    // Kept so that sameAsDrawn can put the table back after taking it away.
    const QVariant felt = button->property("table");
    // The picture against the same box drawn item by item, without the felt to copy. The felt's light rounds its
    // colours a shade apart (1 of 255) in a picture; the labels and the glyph are the window's own pixels.
    const auto sameAsDrawn = [&](bool onePicture) {
        Step(3);
        const QImage picture = shown();
        EXPECT_EQ(layered(), onePicture);
        EXPECT_NE(name->isVisible() || line->isVisible(), onePicture)
            << "the labels are drawn as items only where the box is not one picture";
        // Without a table the box falls back to drawing its parts one by one, which gives the
        // reference picture at the same size and with the same texts.
        button->setProperty("table", QVariant::fromValue<QQuickItem*>(nullptr));
        Step(2);
        const QImage drawn = shown();
        EXPECT_FALSE(layered()) << "drawn item by item without the felt to copy";
        EXPECT_TRUE(line->isVisible());
        // Differences of up to 1 are accepted, so any pixel counted in Apart is further off than
        // the rounding explains.
        const PictureDifference apart = Compare(picture, drawn, 1);
        EXPECT_EQ(apart.Apart, 0) << "worst " << apart.Worst;
        // Put back for the next call, which would otherwise find the box without its picture from
        // the start.
        button->setProperty("table", felt);
    };
    struct Shape
    {
        Vector2 Screen;
        bool OnePicture;
    };
    // At twice the pixels the box still lies on whole pixels; on a screen a little narrower it falls between them,
    // where a picture would shift the felt's light by a part of a pixel, and it is drawn item by item.
    for (const Shape shape : {Shape{{1334, 750}, true}, Shape{{2668, 1500}, true}, Shape{{1000, 750}, false}}) {
        SCOPED_TRACE(testing::Message() << shape.Screen.X << " x " << shape.Screen.Y);
        World().MainCamera().SetScreen(shape.Screen);
        sameAsDrawn(shape.OnePicture);
    }
    // The last shape was drawn item by item, so this also checks that the picture is taken up
    // again when the screen changes back.
    World().MainCamera().SetScreen({1334, 750});
    sameAsDrawn(true);
    // A new text, and one that its fitting shrinks, are painted into the picture again.
    SCOPED_TRACE("new texts");
    // Changed while the picture is in use: if it were not painted again, it would still show the
    // old words and differ from the items.
    name->setProperty("text", "Rewards and more rewards to take");
    line->setProperty("text", "12:34:56");
    sameAsDrawn(true);
}

TEST_F(RewardCenterViewsTest, TheRingRoundAClaimableRewardBreathesSlowlyEnoughToChangeAtMostTwoAndAHalfTimesASecond)
{
    const auto main = LoadView<MainView, IMainView>(ViewName::MainView, LayerName::BottomUI);
    ASSERT_NE(main, nullptr);
    Open(*main);
    main->RewardCenterButton().Lock()->SetRewardCenter(true, true, DateTime::MinValue());
    auto* button = qvariant_cast<QQuickItem*>(main->Root()->property("rewardCenterButton"));
    ASSERT_NE(button, nullptr);
    auto* ring = button->findChild<Platform::Pulse*>();
    ASSERT_NE(ring, nullptr);
    Step();
    ASSERT_TRUE(ring->isVisible() && ring->Counted());
    Platform::PulseClock* clock = Platform::PulseClock::Of(*ring);
    ASSERT_NE(clock, nullptr);

    // The beat woken as its timer would wake it, through twelve seconds: each change of brightness is a drawing.
    const double from = clock->Time();
    // Starts with the present brightness, so that the set holds each level seen and not only those
    // reached by a change.
    std::set<qreal> shown{ring->opacity()};
    int changes = 0;
    // Clock time is in milliseconds here. The limit of 500 wakes ends the loop even if the clock
    // never moves on.
    for (int wakes = 0; clock->Time() - from < 12'000 && wakes < 500; ++wakes) {
        const qreal before = ring->opacity();
        // Fires the timer's signal by hand, so the twelve seconds pass without waiting for them.
        Q_EMIT clock->Beat()->triggered();
        // A wake that lands beyond the twelve seconds is not counted, or the upper limit could be
        // passed by one.
        if (clock->Time() - from > 12'000)
            break;
        changes += ring->opacity() != before ? 1 : 0;
        shown.insert(ring->opacity());
    }
    // Twelve seconds at 2.5 changes a second make 30.
    EXPECT_LE(changes, 30) << "at most 2.5 drawings a second for the ring";
    EXPECT_GE(changes, 24) << "it still breathes through all its brightnesses, five times in twelve seconds";
    // Every brightness level the ring has must have been shown, so skipping some to save drawings
    // would fail here.
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(ring->Levels()));
}

TEST_F(RewardCenterViewsTest, TheOfferButtonsCountdownKeepsToTheOffersEndWhenFramesStall)
{
    const auto main = LoadView<MainView, IMainView>(ViewName::MainView, LayerName::BottomUI);
    ASSERT_NE(main, nullptr);
    Open(*main);
    const auto offer = As<SpecialOfferProxyButton>(main->SpecialOfferButton().Lock());
    ASSERT_NE(offer, nullptr);
    offer->SetCurrentOffer(
        OfferData::Of({.Id = CampaignId::AutoCampaign, .ExpireTime = DateTime::Now() + TimeSpan::FromSeconds(3600.5)}));
    EXPECT_EQ(offer->Duration(), "01:00:00");
    // Four and a half minutes in frames two seconds apart, as while an advertisement lies over the game: game time
    // takes only a part of each.
    for (int frame = 0; frame < 135; ++frame)
        RunFrame(TimeSpan::FromSeconds(2));
    EXPECT_EQ(offer->Duration(), "00:55:30");
    // 3330.5 s less 1.05 s leave 3329.45 s, so the button has to keep counting normally after the
    // stall.
    AdvanceSeconds(1.05);
    EXPECT_EQ(offer->Duration(), "00:55:29");
    // The end time is unchanged, so the remaining time must be worked out from it and not start
    // over at an hour.
    offer->SetCurrentOffer(offer->CurrentOfferData());
    EXPECT_EQ(offer->Duration(), "00:55:29") << "handed the same offer again, the button shows the same time";
}

TEST_F(RewardCenterViewsTest, TheOfferButtonsCountdownChangesInTheSameFrameAsTheTimerRhythm)
{
    const auto main = LoadView<MainView, IMainView>(ViewName::MainView, LayerName::BottomUI);
    ASSERT_NE(main, nullptr);
    Open(*main);
    const auto offer = As<SpecialOfferProxyButton>(main->SpecialOfferButton().Lock());
    ASSERT_NE(offer, nullptr);
    // The rhythm and the offer start at odd moments, apart from each other.
    AdvanceSeconds(0.37);
    const auto timers = New<TimerManager>();
    std::int64_t timerLeft = 100;
    // The callback stores the seconds left in timerLeft, so a change of that variable marks a tick
    // of the timer.
    timers->Start(std::make_shared<TimeData>("card", timerLeft, [&](std::int64_t left) { timerLeft = left; }));
    AdvanceSeconds(0.41);
    offer->SetCurrentOffer(
        OfferData::Of({.Id = CampaignId::AutoCampaign, .ExpireTime = DateTime::Now() + TimeSpan::FromSeconds(600.5)}));
    std::string shown = offer->Duration();
    std::int64_t heard = timerLeft;
    int changes = 0;
    for (int frame = 0; frame < 200; ++frame) {
        // Compared after each single frame, so a label that follows the timer one frame late fails
        // twice: once where it should have changed and once where it does.
        Step();
        const bool offerChanged = offer->Duration() != shown;
        EXPECT_EQ(offerChanged, timerLeft != heard) << "frame " << frame;
        changes += offerChanged ? 1 : 0;
        shown = offer->Duration();
        heard = timerLeft;
    }
    // The comparison in the loop would also hold if nothing ever moved; the exact count shows that
    // both really ticked.
    EXPECT_EQ(changes, 4);
}

} // namespace
