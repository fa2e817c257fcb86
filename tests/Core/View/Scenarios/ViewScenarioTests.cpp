#include "Core/Remote/Game/Response/LeaderboardResponses.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Leaderboard/SocialViews.h"
#include "Core/View/Concrete/Leaderboard/Top25LastWinnersView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Core/View/PackagedViewTest.h"
#include "Platform/Json/Json.h"
#include "Platform/Storage/Files.h"

#include <filesystem>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

/// Views opened on their own, as a developer looks at them, with a stored reply of the game server.
class ViewScenario : public PackagedViewTest
{
protected:
    ViewScenario()
    {
        _top->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        _factory = &_scene->Add<CanvasFactory>(*_top);
        _generator = New<ViewGenerator>(*_factory, SocialViews(), std::vector<ThemeViewRefPair>{}, *_layout);
    }

    /// Last week's winners, opened as their popup opens them.
    std::shared_ptr<Top25LastWinnersView> OpenWinners()
    {
        const ViewData data = Await(_generator->GetView(ViewName::Top25WinnersView, LayerName::TopUI, 0,
                                                        ViewType::Of<ITop25LastWinnersView>()));
        const auto winners = As<Top25LastWinnersView>(data.View.Lock());
        if (winners)
            Await(winners->Show());
        Step();
        return winners;
    }

    /// The stored weekly reply: 25 made-up players in each list, the tournament's first also tenth in chips and
    /// last in safes.
    static WeeklyTop25Response StoredWeeklyReply()
    {
        const auto file = std::filesystem::path(__FILE__).parent_path() / "WeeklyLeaderboard.json";
        return FromJson<WeeklyTop25Response>(ReadFile(file));
    }
    static Top25List Shared(const std::optional<std::vector<Top25ItemModel>>& list)
    {
        return std::make_shared<std::vector<Top25ItemModel>>(list.value_or(std::vector<Top25ItemModel>{}));
    }

    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _top = Node::Create("Top");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
};

TEST_F(ViewScenario, LastWeeksWinnersOpenAndShowTheStoredListsAndTheOwnEntryInEveryPanel)
{
    const auto winners = OpenWinners();
    ASSERT_NE(winners, nullptr);

    const WeeklyTop25Response reply = StoredWeeklyReply();
    ASSERT_TRUE(reply.Leaderboards);
    const auto& lists = *reply.Leaderboards;
    ASSERT_EQ(lists.Tournament.value_or(std::vector<Top25ItemModel>{}).size(), 25u);
    ASSERT_EQ(lists.Chip.value_or(std::vector<Top25ItemModel>{}).size(), 25u);
    ASSERT_EQ(lists.Safe.value_or(std::vector<Top25ItemModel>{}).size(), 25u);

    // A user in none of the lists.
    winners->Fill(Shared(lists.Tournament), Shared(lists.Safe), Shared(lists.Chip), "1");
    Step();
    for (int panel = 0; panel < 3; ++panel)
        EXPECT_EQ(winners->List(panel).OwnIndex(), -1) << panel;
    Save("scenario-top25-fill");

    // The tournament's first, who is also tenth in chips and last in safes.
    const std::string first = std::to_string(lists.Tournament->front().UserId);
    winners->Fill(Shared(lists.Tournament), Shared(lists.Safe), Shared(lists.Chip), first);
    Step();
    EXPECT_EQ(winners->List(0).OwnRank(), 1);
    EXPECT_EQ(winners->List(1).OwnRank(), 25);
    EXPECT_TRUE(winners->List(1).IsFooterShown()) << "the last safe stands below the rows in sight";
    EXPECT_EQ(winners->List(2).OwnRank(), 10);
    Save("scenario-top25-order");
}

} // namespace
