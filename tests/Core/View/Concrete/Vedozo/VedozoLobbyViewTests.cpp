#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/Vedozo/VedozoLobbyView.h"
#include "Core/View/Concrete/Vedozo/VedozoViews.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Images/ImageCacheLoader.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Net/IHttpClient.h"
#include "Support/FakeHttpClient.h"

#include <QQuickItem>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

/// The race lobby on a bare scene, as a developer opens it to look at it: no controller, no race data but what the
/// test gives it.
class VedozoLobbyViewTest : public GeneratedViewTest
{
protected:
    VedozoLobbyViewTest() : GeneratedViewTest(VedozoViews(), SortingLayer::UI)
    {
        ProvidePackagedTexts();
        Find<Localization>()->SetCurrentLanguageCode("en");
        _view = LoadView<VedozoLobbyView, IVedozoLobbyView>(ViewName::VedozoLobbyView, LayerName::MiddleUI);
    }

    /// A race of `steps` steps with a chest after steps 2 and 4, both taken, and the final chest at the top; the
    /// player stands on `current`.
    static IVedozoLobbyView::InProgress TwoChestsTaken(int steps, int current)
    {
        const auto chip = [](std::int64_t amount) {
            return std::vector<VedozoMoney>{{.Amount = amount, .Type = VedozoCurrency::Chip}};
        };
        return {.TotalLifeCount = 3,
                .LifeCount = 2,
                .TotalStepCount = steps,
                .Prizes = {{.Step = 2, .Type = "instant", .Prizes = chip(1'000)},
                           {.Step = 4, .Type = "instant", .Prizes = chip(5'000)},
                           {.Step = steps, .Type = "instant", .Prizes = chip(50'000)}},
                .CollectedPrizeCount = 2,
                .FinalPrize = 50'000,
                .CurrentStep = current,
                .FrameStepCountOnPref = current};
    }

    static bool Visible(const Quadrel::Engine::UiButton* button)
    {
        return button && button->Item() && button->Item()->isVisible();
    }

    std::shared_ptr<VedozoLobbyView> _view;
};

TEST_F(VedozoLobbyViewTest, OpensOnABareSceneAndShowsARaceNotYetJoinedWithItsFeesAndLadder)
{
    ASSERT_NE(_view, nullptr);
    Open(*_view);
    EXPECT_TRUE(_view->Rows().empty()) << "nothing to climb before a race is given";
    EXPECT_EQ(_view->FrameRow(), -1);
    EXPECT_FALSE(_view->IsBlockerActive());
    for (const auto* button : {_view->CloseButton(), _view->RulesButton(), _view->PlayButton()})
        EXPECT_NE(button, nullptr);

    _view->FillNotStarted(3, 6,
                          {{.Step = 3, .Type = "CHEST", .Prizes = {{.Amount = 5'000, .Type = VedozoCurrency::Chip}}},
                           {.Step = 6, .Type = "CHEST", .Prizes = {{.Amount = 50'000, .Type = VedozoCurrency::Chip}}}},
                          {{.Amount = 2, .Type = VedozoCurrency::Ticket}}, 50'000);
    AdvanceSeconds(VedozoLobbyView::IntroScroll.TotalSeconds() + 0.1);
    EXPECT_FALSE(_view->Rows().empty()) << "every step of the race has its row";
    EXPECT_EQ(_view->FrameRow(), -1) << "a race not joined has nobody on the ladder";
    EXPECT_TRUE(Visible(_view->TicketJoinButton()));
    EXPECT_FALSE(Visible(_view->ChipJoinButton())) << "no chip fee was offered";
    EXPECT_FALSE(Visible(_view->PlayButton())) << "play waits for the join";
    EXPECT_EQ(_view->Lives(), std::pair(3, 3)) << "a race not joined offers all its lives";
    Save("vedozo-lobby-not-joined");
}

// Every chest row stands on the prize's step, whether its chest is still closed, ready, or already taken, so that
// the ladder shows no gap where a chest was; the final chest's row is drawn larger whole, tooltip included.
TEST_F(VedozoLobbyViewTest, EveryChestRowStandsOnThePrizeStepAndTheFinalChestRowIsDrawnLargerWhole)
{
    ASSERT_NE(_view, nullptr);
    Open(*_view);
    _view->FillInProgress(TwoChestsTaken(6, 5));
    AdvanceSeconds(1);
    auto* ladder = qvariant_cast<QQuickItem*>(_view->Root()->property("ladderRow"));
    ASSERT_NE(ladder, nullptr);
    const QList<QQuickItem*> rows = ladder->childItems();
    ASSERT_EQ(static_cast<std::size_t>(rows.size()), _view->Rows().size());
    int chests = 0;
    for (std::size_t index = 0; index < _view->Rows().size(); ++index) {
        const VedozoStepModel& model = _view->Rows()[index];
        QQuickItem* row = rows[static_cast<qsizetype>(index)];
        const auto* image = qvariant_cast<QQuickItem*>(row->property("stepImage"));
        ASSERT_NE(image, nullptr);
        const std::string source = image->property("source").toUrl().fileName().toStdString();
        if (!model.IsMiniPrize) {
            EXPECT_EQ(row->scale(), 1) << "step " << model.Step;
            continue;
        }
        ++chests;
        SCOPED_TRACE("chest " + std::to_string(model.MiniPrizeStep));
        EXPECT_TRUE(image->isVisible()) << "a chest row without its step leaves a gap in the ladder";
        EXPECT_EQ(source, "StepPrize.svg");
        EXPECT_EQ(row->scale(), model.MiniPrizeStep == VedozoLobbyView::FinalChest ? 1.5 : 1.0);
    }
    EXPECT_EQ(chests, 3);
    EXPECT_EQ(_view->Lives(), std::pair(2, 3));
    EXPECT_FALSE(_view->IsChestShown(0)) << "taken";
    EXPECT_FALSE(_view->IsChestShown(1)) << "taken";
    EXPECT_TRUE(_view->IsChestShown(VedozoLobbyView::FinalChest)) << "still ahead";
    Save("vedozo-lobby-chest-rows");
}

// The frame on the player's step shows his own picture, as the top bar does, and the default one before he joins.
TEST_F(VedozoLobbyViewTest, TheFrameOnThePlayersStepShowsHisPicture)
{
    const auto http = New<FakeHttpClient>();
    Provide<IHttpClient>(http);
    _scene->Add<Quadrel::Engine::ImageCacheLoader>();
    http->On("/me/picture", SamplePng());
    ASSERT_NE(_view, nullptr);
    Open(*_view);
    const auto framePicture = [this]() -> QQuickItem* {
        auto* ladder = qvariant_cast<QQuickItem*>(_view->Root()->property("ladderRow"));
        for (QQuickItem* row : ladder ? ladder->childItems() : QList<QQuickItem*>{})
            if (const auto* frame = qvariant_cast<QQuickItem*>(row->property("profileView"));
                frame && frame->isVisible())
                return qvariant_cast<QQuickItem*>(row->property("profilePicture"));
        return nullptr;
    };
    _view->FillInProgress({.TotalLifeCount = 3,
                           .LifeCount = 3,
                           .TotalStepCount = 5,
                           .FinalPrize = 50'000,
                           .CurrentStep = 2,
                           .PictureUrl = "https://pictures.example/me/picture",
                           .FrameStepCountOnPref = 2});
    AdvanceSeconds(1);
    QQuickItem* picture = framePicture();
    ASSERT_NE(picture, nullptr) << "no frame on the player's step";
    EXPECT_TRUE(picture->property("source").toUrl().toString().startsWith("image://remote/"))
        << picture->property("source").toUrl().toString().toStdString();
    EXPECT_EQ(http->Count(), 1) << "one download for the one player, whatever the rows";
    Step(2); // the round picture draws at the next frames
    ExpectCutToItsRim(picture->parentItem(), "the frame's picture");
}

// A ladder built afresh, as on coming back to the race after a game, draws no frame until it has placed the
// player's one, and then that one alone: never a frame on every step.
TEST_F(VedozoLobbyViewTest, AFreshLadderDrawsThePlayersFrameOnHisStepAlone)
{
    ASSERT_NE(_view, nullptr);
    Open(*_view);
    const auto framesShown = [this] {
        auto* ladder = qvariant_cast<QQuickItem*>(_view->Root()->property("ladderRow"));
        int shown = 0;
        for (QQuickItem* row : ladder ? ladder->childItems() : QList<QQuickItem*>{})
            if (const auto* frame = qvariant_cast<QQuickItem*>(row->property("profileView"));
                frame && frame->isVisible())
                ++shown;
        return shown;
    };
    _view->FillInProgress(TwoChestsTaken(5, 3));
    EXPECT_EQ(framesShown(), 0) << "the first drawing of the ladder";
    Step(1);
    EXPECT_LE(framesShown(), 1);
    AdvanceSeconds(1);
    EXPECT_EQ(framesShown(), 1);
    EXPECT_EQ(_view->FrameRow(), 2) << "on the player's step";
}

// The ladder follows the moving frame, which so stands still on the screen while it climbs or falls; a frame that
// ends on one of the first four steps, as after a fall back to a checkpoint near the start, brings the ladder back
// to its start.
TEST_F(VedozoLobbyViewTest, TheLadderFollowsTheMovingFrameAndComesBackToItsStartForAFrameNearIt)
{
    ASSERT_NE(_view, nullptr);
    Open(*_view);
    auto* ladder = qvariant_cast<QQuickItem*>(_view->Root()->property("ladder"));
    auto* ladderRow = qvariant_cast<QQuickItem*>(_view->Root()->property("ladderRow"));
    ASSERT_NE(ladder, nullptr);
    ASSERT_NE(ladderRow, nullptr);
    // Where the frame of a row of this ladder without chests stands on the screen.
    const auto frameX = [&](int row) {
        const QList<QQuickItem*> rows = ladderRow->childItems();
        const auto* frame =
            row < rows.size() ? qvariant_cast<QQuickItem*>(rows[row]->property("profileView")) : nullptr;
        return frame ? frame->mapToScene({0, 0}).x() : -1.0;
    };
    struct Case
    {
        int From, To;
        bool BackAtStart;
    };
    for (const auto [from, to, backAtStart] : {Case{4, 3, true}, Case{4, 2, true}, Case{15, 12, false}}) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
        // A ladder too long for the screen, shown scrolled to its end as it is for a frame high up.
        _view->FillInProgress({.TotalLifeCount = 3,
                               .LifeCount = 2,
                               .TotalStepCount = 20,
                               .FinalPrize = 50'000,
                               .CurrentStep = to + 1,
                               .FrameStepCountOnPref = from + 1});
        AdvanceSeconds(0.2);
        ASSERT_GT(ladder->property("contentX").toDouble(), 0) << "the ladder does not scroll";
        const double startX = frameX(from);
        _view->MoveProfileTo(from, to);
        AdvanceSeconds((VedozoLobbyView::MoveStartPause + VedozoLobbyView::MovePerStep * std::abs(to - from) +
                        VedozoLobbyView::ScrollBack)
                           .TotalSeconds() +
                       0.2);
        EXPECT_EQ(_view->FrameRow(), to);
        EXPECT_FALSE(_view->IsBlockerActive());
        if (backAtStart) {
            EXPECT_EQ(ladder->property("contentX").toDouble(), 0);
        } else {
            EXPECT_GT(ladder->property("contentX").toDouble(), 0);
            EXPECT_NEAR(frameX(to), startX, 2) << "the ladder ran ahead of the frame";
        }
    }
}

// The final chest grows in the middle of the screen as far as the room below the lobby's top row allows, at every
// screen shape, so that the coins it pours and the crown over them stay whole on the screen, clear of the top row
// and of the top bar above it; the crown stands there only for a final prize that holds one.
TEST_F(VedozoLobbyViewTest, TheFinalChestPoursItsCoinsWithinTheScreenBelowTheTopRowAtEveryShape)
{
    const auto inScene = [](const QQuickItem& item, QRectF rect) { return item.mapRectToScene(rect); };
    const auto whole = [&](const QQuickItem& item) { return inScene(item, QRectF(0, 0, item.width(), item.height())); };
    for (const auto [width, crowned] : {std::pair(1000, true), std::pair(1334, false), std::pair(1667, true)}) {
        SCOPED_TRACE(std::to_string(width) + " x 750" + (crowned ? ", with the crown" : ""));
        Scene::Current().MainCamera().SetScreen({static_cast<float>(width), 750});
        const auto view = LoadView<VedozoLobbyView, IVedozoLobbyView>(ViewName::VedozoLobbyView, LayerName::MiddleUI);
        ASSERT_NE(view, nullptr);
        Open(*view);
        IVedozoLobbyView::InProgress race = TwoChestsTaken(7, 7);
        if (crowned)
            race.Prizes.back().Prizes.push_back({.Amount = 1, .Type = VedozoCurrency::Crown});
        view->FillInProgress(race);
        AdvanceSeconds(1);
        QQuickItem* ladderRow = &FieldOf(*view->Root(), "ladderRow");
        const double onTheLadder = whole(FieldOf(*ladderRow->childItems().back(), "chestImage")).height();
        view->StartChestOpenAnimForFinalPrize(7);
        AdvanceSeconds((VedozoLobbyView::FinalPause + VedozoLobbyView::FinalSlide + VedozoLobbyView::FinalMove +
                        VedozoLobbyView::FinalGrow + VedozoLobbyView::CoinsWait)
                           .TotalSeconds() +
                       0.5);
        QQuickItem& coins = FieldOf(*view->Root(), "coinParticles");
        QQuickItem& chest = FieldOf(*view->Root(), "animatorChest");
        ASSERT_TRUE(coins.isVisible()) << "the coins pour";
        const QRectF poured = inScene(coins, coins.childrenRect()).united(whole(chest));
        const double topRow = std::max(whole(*view->CloseButton()->Item()).bottom(),
                                       whole(*FieldOf(*view->Root(), "rewardText").parentItem()).bottom());
        EXPECT_GE(poured.top(), topRow) << "the coins or the crown run up over the top row";
        EXPECT_LE(poured.bottom(), 750);
        EXPECT_GE(poured.left(), 0);
        EXPECT_LE(poured.right(), width);
        EXPECT_NEAR(poured.center().x(), width / 2.0, 2) << "in the middle of the screen";
        EXPECT_GT(whole(chest).height(), onTheLadder * 1.2) << "the chest hardly grew";
        EXPECT_EQ(FieldOf(*view->Root(), "coinCrown").isVisible(), crowned);
        view->Dispose();
        AdvanceSeconds(1);
    }
}

/// The parts of the row of the ladder that shows the frame, or of its chest row.
QQuickItem* RowPartOf(const VedozoLobbyView& view, bool chest, const char* field)
{
    auto* ladder = qvariant_cast<QQuickItem*>(view.Root()->property("ladderRow"));
    const QList<QQuickItem*> rows = ladder ? ladder->childItems() : QList<QQuickItem*>{};
    for (std::size_t index = 0; index < view.Rows().size() && index < static_cast<std::size_t>(rows.size()); ++index) {
        QQuickItem* row = rows[static_cast<qsizetype>(index)];
        const auto* frame = qvariant_cast<QQuickItem*>(row->property("profileView"));
        if (chest ? view.Rows()[index].IsMiniPrize && view.Rows()[index].CheckPointState != CheckPointState::InActive
                  : frame && frame->isVisible())
            return qvariant_cast<QQuickItem*>(row->property(field));
    }
    return nullptr;
}

// A checkpoint bought after a loss: its flag on the chest row and its badge on the frame wait while the offer popup
// stands, and pop in once it has closed.
TEST_F(VedozoLobbyViewTest, ANewCheckpointsFlagAndBadgeWaitForThePopupAndThenPopIn)
{
    ASSERT_NE(_view, nullptr);
    Open(*_view);
    _view->OnVedozoPopUpOpened();
    VedozoLobbyView::InProgress race{
        .TotalLifeCount = 3,
        .LifeCount = 2,
        .TotalStepCount = 6,
        .Prizes = {{.Step = 2, .Type = "instant", .Prizes = {{.Amount = 1'000, .Type = VedozoCurrency::Chip}}}},
        .FinalPrize = 50'000,
        .CurrentStep = 2,
        .PrevCheckPoint = CheckPointState::InActive,
        .CheckPoint = CheckPointState::Active,
        .FrameStepCountOnPref = 2};
    race.Purchased.Checkpoint = PurchasedOption{.Step = 3};
    _view->FillInProgress(race);
    AdvanceSeconds(1);
    QQuickItem* flag = RowPartOf(*_view, true, "checkpointImage");
    QQuickItem* badge = RowPartOf(*_view, false, "checkpointStatusImage");
    ASSERT_NE(flag, nullptr);
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(flag->isVisible());
    EXPECT_EQ(flag->scale(), 0) << "the flag waits for the popup";
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->opacity(), 0) << "the badge waits for the popup";

    _view->OnVedozoPopUpClosed();
    AdvanceSeconds(0.2);
    EXPECT_GT(flag->scale(), 1.0) << "the flag overshoots as it pops in";
    EXPECT_GT(badge->opacity(), 0);
    AdvanceSeconds(0.4);
    EXPECT_EQ(flag->scale(), 1);
    AdvanceSeconds(1);
    EXPECT_EQ(badge->opacity(), 1);
    EXPECT_EQ(badge->scale(), 1);
    Save("vedozo-lobby-checkpoint");

    // The same state drawn again stands still.
    race.PrevCheckPoint = CheckPointState::Active;
    _view->FillInProgress(race);
    AdvanceSeconds(1);
    EXPECT_EQ(RowPartOf(*_view, true, "checkpointImage")->scale(), 1);
    EXPECT_EQ(RowPartOf(*_view, false, "checkpointStatusImage")->opacity(), 1);
}

// An insurance spent on a loss: the badge flies up and fades, and comes back with its used face; one used before
// is not shown.
TEST_F(VedozoLobbyViewTest, ASpentInsurancesBadgeFliesOffAndComesBackUsed)
{
    ASSERT_NE(_view, nullptr);
    Open(*_view);
    VedozoLobbyView::InProgress race{.TotalLifeCount = 3,
                                     .LifeCount = 2,
                                     .TotalStepCount = 5,
                                     .FinalPrize = 50'000,
                                     .CurrentStep = 3,
                                     .PrevInsurance = InsuranceState::Active,
                                     .Insurance = InsuranceState::Used,
                                     .FrameStepCountOnPref = 3};
    _view->FillInProgress(race);
    AdvanceSeconds(0.6);
    QQuickItem* badge = RowPartOf(*_view, false, "insuranceStatusImage");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_GT(badge->property("lift").toDouble(), 0) << "flying off";
    EXPECT_LT(badge->opacity(), 1);
    AdvanceSeconds(1);
    EXPECT_EQ(badge->property("lift").toDouble(), 0);
    EXPECT_EQ(badge->opacity(), 1);
    EXPECT_EQ(badge->property("source").toUrl().fileName(), "ShieldUsed.svg");

    race.PrevInsurance = InsuranceState::Used;
    _view->FillInProgress(race);
    AdvanceSeconds(1);
    EXPECT_FALSE(RowPartOf(*_view, false, "insuranceStatusImage")->isVisible());
}

} // namespace
