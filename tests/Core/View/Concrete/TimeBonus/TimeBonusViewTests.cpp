/*
 * Drives the time bonus chest as a generated view over a real model and checks its texts, row
 * states and visible parts. The fixture sets up assets, texts and a canvas, has the generator make
 * the view and shows it; Open then fills the model and hands it to the view with a recording
 * listener. From there the tests tap, tick, open or claim, and read the outcome from QML
 * properties, row states, the model or the listener's record.
 */
#include "Core/Model/TimeBonus/TimeBonusModel.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/TimeBonus/TimeBonusItemView.h"
#include "Core/View/Concrete/TimeBonus/TimeBonusView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

using namespace Quadrel::Core;
using namespace Platform;
using State = TimeBonusItemView::TimeBonusState;

namespace {

// Writes down each call as a word, in order, so a test compares the whole record and an unexpected
// call fails it too.
class Listener final : public ITimeBonusListener
{
public:
    void OnClick() override { Heard.push_back("click"); }
    void OnFinishAnimation() override { Heard.push_back("landed"); }
    Vector3 GetTargetPosition() const override { return {0, -3}; }
    void OnTimerCompleted() override { Heard.push_back("completed"); }
    void OnTick(int remaining, int) override { Heard.push_back("tick " + std::to_string(remaining)); }

    std::vector<std::string> Heard;
};

/// The chest with its packaged looks and texts, on the offscreen window, in English.
class TimeBonusViewTest : public QuickTest
{
protected:
    TimeBonusViewTest()
    {
        QmlEngine::SetAssets(QUADREL_ASSETS_DIR);
        auto texts = std::make_shared<Localization>(std::filesystem::path(QUADREL_ASSETS_DIR) / "Texts");
        // The tests compare exact English words such as "Collect", so the language is set before
        // the view is made.
        texts->SetCurrentLanguageCode("en");
        Provide<Localization>(texts);
        _middle->Add<Canvas>(Sorting{SortingLayer::MiddleUI, 0});
        _factory = &_scene->Add<CanvasFactory>(*_middle);
        _generator = New<ViewGenerator>(
            *_factory,
            std::vector<ViewRefPair>{{ViewName::TimeBonus, ViewOf<TimeBonusView>("TimeBonus", "TimeBonusView")}},
            std::vector<ThemeViewRefPair>{}, *_layout);
        const ViewData data =
            Await(_generator->GetView(ViewName::TimeBonus, LayerName::MiddleUI, 0, ViewType::Of<ITimeBonusView>()));
        _view = As<TimeBonusView>(data.View.Lock());
        Await(_view->Show());
    }

    void Open(int remaining, bool isCoolDown)
    {
        const std::vector<TimeBonusPhase> phases{{1000, 300}, {2000, 600}, {5000, 900}};
        // Each phase is a prize in chips and its seconds. Passing 2000, the prize of the second
        // phase, makes row 1 the current one; a cool-down passes 0 instead.
        _model->SetData(phases, remaining, isCoolDown ? 0 : 2000, isCoolDown);
        _view->Initialize(_model, {}, _listener, ActiveGameModel::GameMode::Default);
        Step();
    }

    std::string Text(const char* field) const
    {
        // The field has to name a root property that itself holds an item, whose text is then
        // read.
        return qvariant_cast<QQuickItem*>(_view->Root()->property(field))->property("text").toString().toStdString();
    }
    std::string RowText(int row, const char* field) const
    {
        QQuickItem* item = qvariant_cast<QQuickItem*>(_view->Row(row).Item()->property(field));
        return item->property("text").toString().toStdString();
    }
    bool Visible(const char* field) const
    {
        // An item counts as visible only if its parents are too, so this tells more than the
        // item's own flag.
        return qvariant_cast<QQuickItem*>(_view->Root()->property(field))->isVisible();
    }

    void Save(const char* name)
    {
        // Without QUADREL_SHOTS in the environment no picture is taken.
        if (const char* folder = std::getenv("QUADREL_SHOTS"))
            _window->Grab().save(QString(folder) + "/" + name + ".png");
    }

    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _middle = Node::Create("Middle");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
    std::shared_ptr<TimeBonusView> _view;
    std::shared_ptr<Listener> _listener = New<Listener>();
    std::shared_ptr<TimeBonusModel> _model = std::make_shared<TimeBonusModel>();
};

TEST_F(TimeBonusViewTest, TheChestLiesUnderTheViewsOfItsLayerThatCameBeforeIt)
{
    // The same name, layer and order as the fixture's chest, yet a view of its own comes back.
    const ViewData later =
        Await(_generator->GetView(ViewName::TimeBonus, LayerName::MiddleUI, 0, ViewType::Of<ITimeBonusView>()));
    const auto chest = As<TimeBonusView>(later.View.Lock());
    ASSERT_TRUE(chest && chest != _view);
    Step();
    EXPECT_LT(chest->GetNode().SiblingIndex(), _view->GetNode().SiblingIndex());
    EXPECT_LT(chest->Root()->z(), _view->Root()->z());
}

TEST_F(TimeBonusViewTest, TheRowsShowStagesBeforeAtAndAfterTheCurrentOne)
{
    Open(250, false);
    EXPECT_EQ(_view->Row(0).State(), State::Claimed);
    EXPECT_EQ(_view->Row(1).State(), State::Ticking);
    EXPECT_EQ(_view->Row(2).State(), State::Disabled);
    EXPECT_FALSE(_view->Row(3).Item()->isVisible()) << "rows beyond the stages stay hidden";
    // 250 seconds are 4 minutes and 10 seconds; the row's timer below is filled to 250 of its
    // phase's 600, about 0.417.
    EXPECT_EQ(RowText(1, "remainingTimeText"), "04:10");
    EXPECT_EQ(RowText(1, "prizeText"), "2000 chips");
    EXPECT_EQ(RowText(2, "prizeText"), "Keep playing");
    EXPECT_NEAR(qvariant_cast<QQuickItem*>(_view->Row(1).Item()->property("timer"))->property("fill").toDouble(),
                250.0 / 600, 1e-4);
    EXPECT_EQ(Text("chestRemainingTime"), "04:10");
    EXPECT_TRUE(Visible("closedChest"));
    EXPECT_FALSE(Visible("openChest"));

    _view->Tap();
    EXPECT_TRUE(_view->IsListOpen()) << "a tap while counting opens the list";
    Step();
    Save("time-bonus-list");
    _view->Tap();
    EXPECT_FALSE(_view->IsListOpen());
    EXPECT_TRUE(_listener->Heard.empty());

    // Opened by hand with 250 seconds left on the model: the texts turn to collecting, and from
    // here a tap reaches the listener instead of toggling the list.
    _view->OpenChest();
    EXPECT_EQ(Text("chestRemainingTime"), "Collect");
    EXPECT_EQ(_view->Row(1).State(), State::CanClaim);
    EXPECT_EQ(RowText(1, "wonText"), "Collect");
    EXPECT_TRUE(Visible("openChest"));
    _view->Tap();
    EXPECT_EQ(_listener->Heard, std::vector<std::string>{"click"}) << "a tap on the open chest claims";
}

TEST_F(TimeBonusViewTest, ALanguageChosenAtTheTableRewritesTheOpenChestAndItsRows)
{
    Open(250, false);
    _view->OpenChest();
    ASSERT_EQ(Text("chestRemainingTime"), "Collect");
    Get<Localization>().SetCurrentLanguageCode("tr");
    Step();
    EXPECT_EQ(Text("chestRemainingTime"), "Topla");
    EXPECT_EQ(RowText(1, "wonText"), "Topla");
    EXPECT_EQ(RowText(2, "prizeText"), Get<Localization>().Translate("time_chest_detail"));
    // Needed besides the lookup above, which would also match if Turkish fell back to the English
    // words.
    EXPECT_NE(RowText(2, "prizeText"), "Keep playing");
}

TEST_F(TimeBonusViewTest, ACoolDownShowsEveryStageClaimedAndItsEndRestartsTheFirstStage)
{
    Open(3600, true);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(_view->Row(row).State(), State::Claimed);
    EXPECT_TRUE(Visible("disabledChest"));
    EXPECT_EQ(Text("chestRemainingTime"), "01:00:00");
    // 25 hours plus 61 seconds, so each part of the text is put to the test: 25, 01 and 01.
    _view->Tick(25 * 3600 + 61);
    EXPECT_EQ(Text("chestRemainingTime"), "25:01:01") << "a day left counts as hours, not as nothing";

    int claims = 0;
    _model->OnClaim.AddForEventLifetime([&](std::int64_t chips) {
        ++claims;
        EXPECT_EQ(chips, 0);
    });
    // Opening at the end of a cool-down claims by itself, with 0 chips, and the model goes back to
    // stage 0 with the first phase's 300 seconds.
    _view->OpenChest();
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(_model->CurrentStage, 0);
    EXPECT_FALSE(_model->IsCoolDown);
    EXPECT_EQ(_model->RemainingTime, 300);
}

TEST_F(TimeBonusViewTest, ClaimedChipsFlyToTheSeatBeforeTheNextStageCounts)
{
    Open(0, false);
    EXPECT_EQ(_view->Row(1).State(), State::CanClaim) << "a ready prize opens the chest at once";
    // Claim goes first, as it moves the model's CurrentStage on, and PassNextPhase is given the
    // new value: row 2 then ticks.
    _model->Claim(2000, false, 0);
    _view->PassNextPhase(2000, _model->CurrentStage);
    EXPECT_EQ(_view->Row(2).State(), State::Ticking);
    EXPECT_TRUE(Visible("chips"));
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(_listener->Heard, std::vector<std::string>{"landed"});
    EXPECT_FALSE(Visible("chips"));
}

} // namespace
