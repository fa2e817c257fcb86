/*
 * Loads the weekly top lists through a view generator and reads back what the QML root holds. The
 * fixture chooses the language, builds canvas, factory and generator, waits for the view and shows
 * it, so a test starts with an open view. The countdown's wording is checked on a static method,
 * the rows through the list models that the root publishes as properties.
 */
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Leaderboard/SocialViews.h"
#include "Core/View/Concrete/Leaderboard/Top25View.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Core/View/PackagedViewTest.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"

#include <QAbstractItemModel>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

/// The weekly top lists with their packaged looks and texts, on the offscreen window.
class Top25ViewTest : public PackagedViewTest
{
protected:
    Top25ViewTest()
    {
        // The expected countdown texts are English, so the language is set before the view is
        // created.
        Find<Localization>()->SetCurrentLanguageCode("en");
        _top->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        _factory = &_scene->Add<CanvasFactory>(*_top);
        _generator = New<ViewGenerator>(*_factory, SocialViews(), std::vector<ThemeViewRefPair>{}, *_layout);
        const ViewData data =
            Await(_generator->GetView(ViewName::Top25View, LayerName::TopUI, 0, ViewType::Of<ITop25View>()));
        _view = As<Top25View>(data.View.Lock());
        Await(_view->Show());
        Step();
    }

    // Reads one cell of the list model behind a root property, finding the role's number by its
    // QML name. QHash::key gives 0, the display role, for a name the model does not have.
    QVariant Row(const char* list, int row, const char* key) const
    {
        auto* model = qvariant_cast<QAbstractItemModel*>(_view->Root()->property(list));
        return model->data(model->index(row, 0), model->roleNames().key(key));
    }

    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _top = Node::Create("Top");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    // Not owned here: it points to the component added to _scene.
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
    std::shared_ptr<Top25View> _view;
};

TEST_F(Top25ViewTest, TheCountdownShowsDaysAndHoursFromADayOnAndTheClockInTheLastDay)
{
    // Starts as true, so the first call shows that the flag is cleared and not merely left alone.
    bool lastDay = true;
    // Exactly 86'400 seconds is one day and no hours, and the empty hours part is left out. One
    // second less gives the clock, 23:59:59.
    EXPECT_EQ(Top25View::CountdownText(TimeSpan::FromSeconds(86'400), lastDay), "Time left: 1 days");
    EXPECT_FALSE(lastDay);
    EXPECT_EQ(Top25View::CountdownText(TimeSpan::FromHours(50), lastDay), "Time left: 2 days 2 hours");
    EXPECT_EQ(Top25View::CountdownText(TimeSpan::FromSeconds(86'399), lastDay), "Time left: 23:59:59");
    EXPECT_TRUE(lastDay);
}

TEST_F(Top25ViewTest, TheUsersOwnRowIsMarkedAndNamesStayLiteral)
{
    const auto list = std::make_shared<std::vector<Top25ItemModel>>(
        std::vector<Top25ItemModel>{{.UserId = 7, .Name = "<b>Ada</b>", .Score = 1'500, .Rank = 1},
                                    {.UserId = 42, .Name = "Me", .Score = 900, .Rank = 1'200}});
    // Some time passes before the text is read, so three hours may already show as 02:59:59. The
    // test therefore compares only the beginning, up to the first digit of the hours.
    const auto end = (DateTime::UtcNow() + TimeSpan::FromHours(3)).ToUnixMilliseconds();
    _view->OpenCurrentWeekTab(list, list, list, end, "42");
    Step();
    EXPECT_EQ(Row("current0", 0, "name").toString(), "<b>Ada</b>");
    // The user's id is passed as text: "42" marks the row with UserId 42, while the row of user 7
    // stays unmarked.
    EXPECT_FALSE(Row("current0", 0, "own").toBool());
    EXPECT_TRUE(Row("current0", 1, "own").toBool());
    EXPECT_EQ(Row("current0", 1, "tier").toInt(), 3);
    EXPECT_EQ(_view->Countdown().rfind("Time left: 0", 0), 0U) << _view->Countdown();
}

} // namespace
