/*
 * Runs the table's chat panel and the spectators' bubble in a test window with recording listeners
 * and simulated time. The fixture loads the chat view through a generator, connects its listeners
 * and awaits Show; a test then sets the lines or spectators that the view will read and switches
 * the panel on. Typed text and phrases come back in the listener's Sent list, and since sends are
 * kept apart by a gap in time, the tests advance the clock between them. Other tests ask the scene
 * which node a press would hit, to tell the panel from the table beneath it.
 */
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Game/Chat/ChatBubbleView.h"
#include "Core/View/Concrete/Game/Chat/ChatView.h"
#include "Core/View/Concrete/Game/Popups/TablePopupViews.h"
#include "Core/View/Concrete/Game/StackView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/ScreenCatcher.h"

#include <QQuickItem>
#include <QTest>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

// Source and sink at once: the view reads lines and spectators from here, and its sends and closes
// are recorded. The lines go out by reference and the spectators as a copy.
class ChatListener final : public IChatListener
{
public:
    const std::vector<ChatMessageModel>& GetMessageList() const override { return Lines; }
    std::vector<TablePlayerPtr> GetSpectators() const override { return Spectators; }
    void SendChatMessage(const std::string& message) override { Sent.push_back(message); }
    void OnCloseButtonPressed() override { ++Closes; }

    std::vector<ChatMessageModel> Lines;
    std::vector<TablePlayerPtr> Spectators;
    std::vector<std::string> Sent;
    int Closes = 0;
};

// Keeps only the id of a reported line, which is enough to tell which row was reported.
class ReportListener final : public IChatReportButtonClickListener
{
public:
    void OnReportButtonClicked(const ChatMessageModel& line) override { Reported.push_back(line.MessageUniqueId); }

    std::vector<std::string> Reported;
};

/// Whether each row of the message list shows its report button, in row order.
std::vector<bool> ReportButtons(QQuickItem& list)
{
    // Laid out first, so that the rows are up to date when the walk begins.
    LayOutNow(list);
    std::vector<std::pair<int, bool>> rows;
    std::vector<QQuickItem*> pending{&list};
    // The explicit stack visits the items in no useful order, so each row is kept with its index
    // and sorted afterwards: (2, false), (0, true), (1, false) gives true, false, false.
    while (!pending.empty()) {
        QQuickItem* item = pending.back();
        pending.pop_back();
        // An item counts as a row only if its reportButton property holds an item. In Qt isVisible
        // is also false under a hidden parent, so the list must be showing when this runs.
        if (auto* button = item->property("reportButton").value<QQuickItem*>())
            rows.emplace_back(item->property("index").toInt(), button->isVisible());
        for (QQuickItem* child : item->childItems())
            pending.push_back(child);
    }
    std::ranges::sort(rows);
    std::vector<bool> shown;
    for (const auto& [row, visible] : rows)
        shown.push_back(visible);
    return shown;
}

// The sender id is the same for each line and the unique id is left alone, so a test about reports
// sets that itself. A seat of -1 makes the sender a spectator.
ChatMessageModel Line(std::string name, std::string content, int seat)
{
    ChatMessageModel line;
    line.SenderId = "7";
    line.SenderName = std::move(name);
    line.Content = std::move(content);
    line.SenderPosition = seat;
    return line;
}

/// Every text item under `item` that shows `text`.
void CollectTexts(QQuickItem& item, const QString& text, std::vector<QQuickItem*>& found)
{
    // Each level is laid out before its children are read. The match is on the whole text, and
    // finds are added without clearing the list, so callers pass an empty one.
    LayOutNow(item);
    if (item.property("text").toString() == text)
        found.push_back(&item);
    for (QQuickItem* child : item.childItems())
        CollectTexts(*child, text, found);
}

class ChatViewTest : public QuickTest
{
protected:
    ChatViewTest()
    {
        // The asset folder and the texts are in place before the generator builds the view. Show
        // does not yet bring the panel in; tests that need it call SetActive(true).
        QmlEngine::SetAssets(QUADREL_ASSETS_DIR);
        Provide<Localization>(_texts);
        _bottom->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        _factory = &_scene->Add<CanvasFactory>(*_bottom);
        _generator = New<ViewGenerator>(*_factory, TablePopupViews(), std::vector<ThemeViewRefPair>{}, *_layout);
        const ViewData data =
            Await(_generator->GetView(ViewName::ChatView, LayerName::MiddleUI, 1, ViewType::Of<IChatView>()));
        _view = As<ChatView>(data.View.Lock());
        _view->SetListener(_listener, _reports);
        Await(_view->Show());
    }
    // A destructor's body runs before the members go, so the view is disposed of while the
    // generator, the nodes and the texts still exist.
    ~ChatViewTest() override { _view->Dispose(); }

    void Save(const std::string& name)
    {
        // Pictures are written only when QUADREL_SHOTS names a folder. No check depends on them,
        // so an ordinary run grabs nothing.
        if (const char* folder = std::getenv("QUADREL_SHOTS"))
            _window->Grab().save(QString(folder) + "/" + QString::fromStdString(name) + ".png");
    }

    // Members are destroyed in reverse order, so the listeners and the view go before the
    // generator, and the generator before the nodes it was given. Keep that order when adding one.
    std::shared_ptr<Localization> _texts =
        std::make_shared<Localization>(std::filesystem::path(QUADREL_ASSETS_DIR) / "Texts");
    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _bottom = Node::Create("Bottom");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
    std::shared_ptr<ChatView> _view;
    std::shared_ptr<ChatListener> _listener = New<ChatListener>();
    std::shared_ptr<ReportListener> _reports = New<ReportListener>();
};

TEST_F(ChatViewTest, AnotherPlayersNameAndLineAreDrawnLiterallyNeverAsMarkup)
{
    _texts->SetCurrentLanguageCode("en");
    const std::string name = "<color=#ff0000>Sistem</color>";
    const std::string content = "<size=200>HUGE</size><sprite=1>";
    // The first line carries tags in both its name and its content; the second, from seat -1, lets
    // the test look for the spectator mark.
    _listener->Lines = {Line(name, content, 1), Line("Watcher", "hi", -1)};
    _view->SetActive(true);
    Advance(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(_view->MessageCount(), 2);
    Save("chat-view-en");

    std::vector<QQuickItem*> names, lines;
    CollectTexts(FieldOf(*_view->Root(), "messageList"), QString::fromStdString(name), names);
    CollectTexts(FieldOf(*_view->Root(), "messageList"), QString::fromStdString(content), lines);
    // Exactly one find each: none would mean that the text was altered, two that it is drawn
    // twice.
    ASSERT_EQ(names.size(), 1U);
    ASSERT_EQ(lines.size(), 1U);
    // Finding an item by its text does not tell how it is drawn, so the format is checked
    // separately.
    EXPECT_EQ(names[0]->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(lines[0]->property("textFormat").toInt(), Qt::PlainText);
    std::vector<QQuickItem*> spectator;
    CollectTexts(FieldOf(*_view->Root(), "messageList"), "Watcher (spectator)", spectator);
    EXPECT_EQ(spectator.size(), 1U);
}

TEST_F(ChatViewTest, OnlyAnotherPlayersLineCarriesAReportButtonWhichReportsThatLine)
{
    _texts->SetCurrentLanguageCode("en");
    ChatMessageModel other = Line("Ayla", "Nice move", 1);
    other.MessageUniqueId = "line-1";
    ChatMessageModel own = Line("Me", "Thanks", 0);
    own.IsMine = true;
    own.MessageUniqueId = "line-2";
    ChatMessageModel system = ChatMessageModel::CreateSystemMessage("Berk is watching");
    system.MessageUniqueId = "line-3";
    // One line of each kind, in the order of the expected buttons: another player's, the player's
    // own and the table's.
    _listener->Lines = {other, own, system};
    _view->SetActive(true);
    Advance(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(ReportButtons(FieldOf(*_view->Root(), "messageList")), (std::vector<bool>{true, false, false}));
    Save("chat-view-report");

    // The row's button tells the view which row it is; the own and the table's lines report nothing.
    _view->Root()->setProperty("reportedRow", 0);
    // Row 0 goes by way of the QML root, rows 1 to 3 by PressReport. Row 3 lies past the last of
    // the three lines and must be ignored like the two that have no button.
    QMetaObject::invokeMethod(_view->Root(), "reportPressed");
    _view->PressReport(1);
    _view->PressReport(2);
    _view->PressReport(3);
    EXPECT_EQ(_reports->Reported, std::vector<std::string>{"line-1"});
}

TEST_F(ChatViewTest, SendsAreThrottledByWholeSecondsAndARefusedSendKeepsTheTextUntilItGoes)
{
    _texts->SetCurrentLanguageCode("en");
    _view->SetActive(true);
    Step();
    // Nobody has written yet: the panel says so rather than stand empty.
    EXPECT_TRUE(FieldOf(*_view->Root(), "noMessagesText").isVisible());
    // Handed straight to the view and not added to the listener's list; the hint about missing
    // messages has to go all the same.
    _view->OnMessageReceived(Line("Ada", "selam", 1));
    EXPECT_FALSE(FieldOf(*_view->Root(), "noMessagesText").isVisible());
    _view->SetInput("merhaba");
    _view->PressSend();
    // Nothing was sent before, so the first line goes at once and the field is emptied.
    EXPECT_EQ(_listener->Sent, std::vector<std::string>{"merhaba"});
    EXPECT_EQ(_view->Input(), "");

    _view->SetInput("again");
    // One second is less than the gap, so the press sends nothing and the text stays in the field.
    AdvanceSeconds(1);
    _view->PressSend();
    EXPECT_EQ(_listener->Sent.size(), 1U);
    EXPECT_EQ(_view->Input(), "again");
    // By now 1 + 2.5 = 3.5 s have passed since the first send, and the waiting text has gone
    // without another press.
    AdvanceSeconds(2.5);
    EXPECT_EQ(_listener->Sent.back(), "again");
    EXPECT_EQ(_view->Input(), "");

    // A phrase too soon waits as well, and a newer press takes its place.
    _view->PressPhrase(0);
    _view->PressPhrase(1);
    // Still two sends: the last one is too recent, so neither phrase has gone yet.
    EXPECT_EQ(_listener->Sent.size(), 2U);
    AdvanceSeconds(3);
    // Only the second phrase arrives; the first was replaced while it waited and is never sent.
    EXPECT_EQ(_listener->Sent, (std::vector<std::string>{"merhaba", "again", "Good luck!"}));

    // An empty send still takes the slot.
    AdvanceSeconds(3);
    _view->SetInput("");
    _view->PressSend();
    _view->SetInput("later");
    _view->PressSend();
    // The count covers both presses: the empty text sent nothing, yet it began a new gap, so the
    // line after it is held in the field.
    EXPECT_EQ(_listener->Sent.size(), 3U);
    EXPECT_EQ(_view->Input(), "later");
}

TEST_F(ChatViewTest, ALineTypedIntoTheFieldGoesWithTheTickOrEnterAndOneSentTooSoonGoesWhenTheGapIsOver)
{
    _texts->SetCurrentLanguageCode("en");
    _view->SetActive(true);
    Advance(TimeSpan::FromSeconds(0.5));
    QQuickItem& field = FieldOf(*_view->Root(), "inputField");
    QQuickItem& tick = FieldOf(*_view->Root(), "sendButton");
    // A player presses into the field and types, as keys reach the focused field.
    const auto type = [&](const char* text) {
        // The click has to come first, since the window hands its keys to the item with the active
        // focus.
        Click(field);
        // An ASSERT in a lambda leaves only the lambda: after a failure here no key is typed, but
        // the test itself goes on.
        ASSERT_TRUE(field.hasActiveFocus()) << "a press on the field gives it no keys";
        // One key press per char up to the closing zero, so only one-byte characters can be typed
        // this way.
        for (const char* key = text; *key != 0; ++key)
            QTest::keyClick(&_window->Window(), *key);
        Step();
    };

    // Sent while the phrases show, the line brings the lines back.
    _view->PressPhraseToggle();
    type("nice table");
    Click(tick);
    EXPECT_EQ(_listener->Sent, std::vector<std::string>{"nice table"});
    EXPECT_EQ(_view->Input(), "");
    EXPECT_FALSE(_view->ArePhrasesShown());

    // Enter in the field sends as the tick does.
    AdvanceSeconds(3);
    type("with enter");
    QTest::keyClick(&_window->Window(), Qt::Key_Return);
    Step();
    EXPECT_EQ(_listener->Sent.back(), "with enter");
    EXPECT_EQ(_view->Input(), "");

    // A phrase, then a line typed and sent at once: the line stays in the field until the gap is over, and goes then.
    AdvanceSeconds(3);
    // The phrase goes at once and opens a new gap, which makes the line typed next come too soon.
    _view->PressPhrase(0);
    type("after hello");
    Click(tick);
    EXPECT_EQ(_listener->Sent.back(), "Hello!");
    EXPECT_EQ(_view->Input(), "after hello");
    AdvanceSeconds(1.5);
    // Still within the gap, at 1.5 s. In Qt this is the keypad's key, while Key_Return above is
    // the main one. The press must neither send the line nor queue it a second time.
    QTest::keyClick(&_window->Window(), Qt::Key_Enter);
    Step();
    EXPECT_EQ(_listener->Sent.back(), "Hello!") << "a second line went within the gap";
    // 1.5 + 2 = 3.5 s after the phrase the gap is over and the line has gone by itself.
    AdvanceSeconds(2);
    EXPECT_EQ(_listener->Sent.back(), "after hello") << "the line sent too soon never went";
    EXPECT_EQ(_view->Input(), "");
    // The four are the line sent by the tick, the one sent by Return, the phrase and the line that
    // waited.
    EXPECT_EQ(_listener->Sent.size(), 4U) << "the line went twice";
}

// While a line waits for the gap the field holds it; an edit of the field, or closing the panel, takes it back, and
// what the field then holds goes only with the next press.
TEST_F(ChatViewTest, ALineThatWaitsForTheGapIsTakenBackByAnEditOfTheFieldOrByClosingThePanel)
{
    _texts->SetCurrentLanguageCode("en");
    QQuickItem& field = FieldOf(*_view->Root(), "inputField");
    QQuickItem& tick = FieldOf(*_view->Root(), "sendButton");
    // Keys into the field, as a player presses into it and types.
    const auto type = [&](const char* text) {
        Click(field);
        for (const char* key = text; *key != 0; ++key)
            QTest::keyClick(&_window->Window(), *key);
        Step();
    };
    // One Backspace for each character, so five of them empty the field of the word first.
    const auto erase = [&](int count) {
        Click(field);
        for (int key = 0; key < count; ++key)
            QTest::keyClick(&_window->Window(), Qt::Key_Backspace);
        Step();
    };
    // TakeBack is what the player does while the line waits, and Left is what the field must hold
    // afterwards.
    struct Case
    {
        const char* Name;
        std::function<void()> TakeBack;
        std::string Left;
    };
    // std::function lets three different lambdas share an array. They hold references to the
    // helpers above, so they must run before this test body ends.
    const Case cases[] = {
        {"an edit", [&] { type(" second"); }, "first second"},
        {"an emptied field", [&] { erase(5); }, ""},
        {"a closed panel", [&] { _view->SetActive(false); }, "first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one view and one listener, so each begins with an empty list, the panel
        // switched on and 3 s for an earlier gap to run out.
        _listener->Sent.clear();
        _view->SetActive(true);
        AdvanceSeconds(3);
        // Sent at once, the phrase starts the gap, so the tick pressed below has to leave its line
        // waiting.
        _view->PressPhrase(0);
        type("first");
        Click(tick);
        ASSERT_EQ(_view->Input(), "first") << "the waiting line left the field";
        c.TakeBack();
        // Longer than the gap: a line that was still waiting would have been sent by now.
        AdvanceSeconds(3.5);
        EXPECT_EQ(_listener->Sent, std::vector<std::string>{"Hello!"}) << "the line taken back went all the same";
        EXPECT_EQ(_view->Input(), c.Left);
        // The emptied field has nothing to send and the closed panel has no tick to press, so only
        // the edited line goes on: it is sent whole, as one message, by the next press.
        if (c.Left.empty() || !_view->IsOn())
            continue;
        Click(tick);
        EXPECT_EQ(_listener->Sent, (std::vector<std::string>{"Hello!", c.Left})) << "the field's line went once";
        EXPECT_EQ(_view->Input(), "");
    }
}

TEST_F(ChatViewTest, ThePanelSlidesOutOnHideAndTheSpectatorsTabListsTheWatchers)
{
    auto watcher = std::make_shared<TablePlayer>();
    watcher->UserName = "İzleyen";
    watcher->Chips = 12'500;
    watcher->Level = 4;
    // Set before the panel is switched on, since the view gets its spectators from the listener.
    _listener->Spectators = {watcher};
    _texts->SetCurrentLanguageCode("tr");
    _view->SetActive(true);
    Advance(TimeSpan::FromSeconds(0.5));
    QQuickItem& panel = FieldOf(*_view->Root(), "panel");
    EXPECT_TRUE(panel.isVisible());
    // The phrases are opened first, so that the change of tab has to put them away as well; that
    // is checked further down.
    _view->PressPhraseToggle();
    QQuickItem& tab = FieldOf(*_view->Root(), "spectatorsTab");
    // A click through the window and not PressSpectatorsTab, so the tab's own handling of the
    // mouse is tested too.
    QTest::mouseClick(&_window->Window(), Qt::LeftButton, {},
                      tab.mapToScene(QPointF(tab.width() / 2, tab.height() / 2)).toPoint());
    Advance(TimeSpan::FromSeconds(0.3));
    EXPECT_FALSE(_view->IsChatTabSelected());
    Save("chat-view-spectators-tr");
    std::vector<QQuickItem*> found;
    CollectTexts(FieldOf(*_view->Root(), "spectatorList"), "İzleyen", found);
    EXPECT_EQ(found.size(), 1U);

    // The input leaves past the screen's right edge, with room to spare: a part whose edge only met the screen's
    // still reached into the window at a scale that is not whole. The phrases go with the lines.
    EXPECT_GE(FieldOf(*_view->Root(), "inputArea").mapToItem(_view->Root(), QPointF(0, 0)).x(),
              _view->Root()->width() + 8);
    EXPECT_FALSE(FieldOf(*_view->Root(), "phraseContainer").isVisible());

    // The task is dropped because the panel must count as off right away, while the slide out gets
    // half a second before its visibility is checked.
    static_cast<void>(_view->Hide());
    EXPECT_FALSE(_view->IsOn());
    Advance(TimeSpan::FromSeconds(0.5));
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(ChatViewTest, TheOpenPanelTakesThePressesBetweenItsControlsAndItsControlsTheirOwn)
{
    _texts->SetCurrentLanguageCode("en");
    // What lies under the panel, as the rack's right end does at a table.
    const auto under = Node::Create("UnderThePanel");
    under->SetSorting(Sorting{SortingLayer::Tile, 0});
    // Takes the presses that the panel lets through, so a hit on this node means that the panel
    // leaves the point free.
    under->Add<ScreenCatcher>();
    _view->SetActive(true);
    Advance(TimeSpan::FromSeconds(0.5));
    const auto hitAt = [&](const QQuickItem& item, QPointF at) {
        // Qt counts y from the top of the window and the scene from the bottom, so y is turned
        // round: on a screen 750 high, 40 becomes 710.
        const QPointF window = item.mapToScene(at);
        return Scene::Current().HitTest({static_cast<float>(window.x()), Scene::Current().MainCamera().ScreenSize().Y -
                                                                             static_cast<float>(window.y())});
    };
    QQuickItem& panel = FieldOf(*_view->Root(), "panel");
    // At the panel's left edge beside the input: a gap between its controls.
    const Node* between = hitAt(panel, QPointF(10, panel.height() - 40));
    // Needed before the next check, which would also pass if nothing at all were hit.
    ASSERT_NE(between, nullptr);
    EXPECT_NE(between, under.get()) << "a press on the panel reaches what lies under it";
    QQuickItem& close = FieldOf(*_view->Root(), "closeButton");
    const Node* onClose = hitAt(close, QPointF(close.width() / 2, close.height() / 2));
    ASSERT_NE(onClose, nullptr);
    const auto* area = onClose->Get<ItemTouchArea>();
    // The hit must be the touch area of this very button; an area of some other item would fail
    // here.
    EXPECT_TRUE(area && area->Item() == &close) << "the panel takes the close button's press";

    static_cast<void>(_view->Hide());
    Advance(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(hitAt(panel, QPointF(10, panel.height() - 40)), under.get())
        << "the panel gone, its place still takes presses";
}

TEST_F(ChatViewTest, TheOpenPanelLeavesThePlayersOwnDiscardStackToTheTableAtEveryScreenShape)
{
    const auto under = Node::Create("UnderThePanel");
    under->SetSorting(Sorting{SortingLayer::Tile, 0});
    under->Add<ScreenCatcher>();
    const Camera& camera = Scene::Current().MainCamera();
    const auto hitAt = [&](Vector2 canvas) {
        // Goes from canvas units to window coordinates through the root item, then turns y round
        // for the scene.
        const QPointF window = _view->Root()->mapToScene(QPointF(canvas.X, canvas.Y));
        return Scene::Current().HitTest(
            {static_cast<float>(window.x()), camera.ScreenSize().Y - static_cast<float>(window.y())});
    };
    const auto& places = StackView().Places;
    // Each place is a pair of a table position and its spots; the projection compares the position
    // alone. The assertion below guards the use of the iterator.
    const auto own = std::ranges::find(places, TablePosition::Bottom, [](const auto& place) { return place.first; });
    ASSERT_NE(own, places.end());
    _view->SetActive(true);
    // 16:9, 2:1, 20:9 and 4:3.
    for (const auto& [width, height] : {std::pair{1334, 750}, {1500, 750}, {1667, 750}, {1000, 750}}) {
        // The panel is already in when the screen changes, so it gets half a second to settle
        // before the points are tried.
        Scene::Current().MainCamera().SetScreen({static_cast<float>(width), static_cast<float>(height)});
        AdvanceSeconds(0.5);
        // Where the stack of the player's own discards stands on the tallest and on the widest screen.
        for (const Vector3 centre : {own->second.Tall, own->second.Wide}) {
            // The centre and the four corners of a tile are tried, so a stack that is covered in
            // part is noticed too: 4 screens, 2 places and 5 points make 40 tries.
            const float halfWidth = StackView::StackTileWidth / 2;
            const float halfHeight = StackView::StackTileHeight / 2;
            for (const Vector3 point :
                 {centre, centre + Vector3{-halfWidth, halfHeight, 0}, centre + Vector3{halfWidth, halfHeight, 0},
                  centre + Vector3{-halfWidth, -halfHeight, 0}, centre + Vector3{halfWidth, -halfHeight, 0}})
                EXPECT_EQ(hitAt(camera.WorldToCanvas(point)), under.get())
                    << "the panel covers the discard stack at " << point.X << "," << point.Y << " on a " << width << "x"
                    << height << " screen";
        }
    }
    // The panel still takes the presses above the stack; below it, the table has them.
    const Vector2 stack = camera.WorldToCanvas(own->second.Tall);
    // Canvas y grows downwards, so 40 is near the top and the height less 40 near the bottom. Both
    // checks use the last screen of the loop, 1000 x 750.
    EXPECT_NE(hitAt({stack.X, 40}), under.get());
    EXPECT_EQ(hitAt({stack.X, static_cast<float>(_view->Root()->height()) - 40}), under.get());
}

TEST_F(ChatViewTest, ThePanelStopsAtTheSafeAreasRightEdgeAndFollowsTheScreenWhenItChanges)
{
    QQuickItem& panel = FieldOf(*_view->Root(), "panel");
    const auto resize = [this](int width, int height) {
        Scene::Current().MainCamera().SetScreen({static_cast<float>(width), static_cast<float>(height)});
        Step();
    };
    const auto right = [&panel] {
        // The panel's edge is in canvas units, so it is scaled to pixels and then moved by the
        // left offset of the safe area.
        return Scene::Current().MainCamera().CanvasScale() * (panel.x() + panel.width()) +
               Scene::Current().MainCamera().SafeArea().X;
    };
    // Wider than 2:1: the safe area keeps 1500 of the 2000 pixels, in the middle.
    resize(2000, 750);
    _view->SetActive(true);
    AdvanceSeconds(0.5);
    // The side margins are (2000 - 1500) / 2 = 250 pixels each, which puts the right edge at 250 +
    // 1500 = 1750.
    EXPECT_NEAR(right(), 1750, 2);
    // The screen changes while the panel is in: it slides to the new edge.
    resize(1334, 750);
    AdvanceSeconds(0.5);
    // 1334 x 750 is narrower than 2:1, so no margin is left and the edge is the screen's own.
    EXPECT_NEAR(right(), 1334, 2);
    // The input stays out of the way of the spectators tab when the screen changes, and comes back into the panel
    // on the chat tab.
    QQuickItem& input = FieldOf(*_view->Root(), "inputArea");
    const auto inputX = [&] { return input.mapToItem(_view->Root(), QPointF(0, 0)).x(); };
    _view->PressSpectatorsTab();
    AdvanceSeconds(0.5);
    resize(2000, 750);
    AdvanceSeconds(0.5);
    // The input's left edge is at or past the right edge of the root, so no part of it shows.
    EXPECT_GE(inputX(), _view->Root()->width());
    _view->PressChatTab();
    AdvanceSeconds(0.5);
    // Both ends are checked, so the input must lie inside the panel over its whole width.
    EXPECT_GE(inputX(), panel.x());
    EXPECT_LE(inputX() + input.width(), panel.x() + panel.width());

    _view->SetActive(false);
    AdvanceSeconds(0.5);
    EXPECT_FALSE(panel.isVisible());
    // Besides being invisible, the panel must have travelled all the way past the right edge.
    EXPECT_GE(panel.x(), _view->Root()->width());
}

} // namespace

namespace {

TEST_F(ChatViewTest, TheSpectatorsBubbleShowsALineLiterallyAndGoesAfterItsTime)
{
    const ViewData data =
        Await(_generator->GetView(ViewName::SpectatorBubble, LayerName::MiddleUI, 2, ViewType::Of<IChatBubbleView>()));
    const auto bubble = As<ChatBubbleView>(data.View.Lock());
    // The cast result is checked first, since all that follows goes through this pointer.
    ASSERT_TRUE(bubble);
    Await(bubble->Show());
    // The spectators' gifts set off from their corner, wherever the canvas puts it in the world.
    const auto corner = bubble->GiftPlacement();
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->PlacementId(), "-1");
    QQuickItem& anchor = FieldOf(*bubble->Root(), "giftAnchor");
    const QPointF centre = anchor.mapToItem(bubble->Root(), QPointF(anchor.width() / 2, anchor.height() / 2));
    // Takes the gift's world position back to the canvas, where it can be compared with the middle
    // of the anchor item, to within one unit.
    const Vector2 onCanvas = Scene::Current().MainCamera().WorldToCanvas(corner->Position());
    EXPECT_NEAR(onCanvas.X, centre.x(), 1);
    EXPECT_NEAR(onCanvas.Y, centre.y(), 1);

    int removed = 0;
    // The count stays 0 to the end: the next line replaces this one before its time is up and
    // brings no callback of its own.
    bubble->ShowBubble("<b>selam</b>", [&] { ++removed; });
    Step();
    EXPECT_TRUE(bubble->IsBubbleShown());
    EXPECT_EQ(bubble->BubbleText(), "<b>selam</b>");
    EXPECT_EQ(FieldOf(*bubble->Root(), "bubbleText").property("textFormat").toInt(), Qt::PlainText);
    AdvanceSeconds(2);
    // A second line restarts the time.
    bubble->ShowBubble("again");
    // This is 4 s after the first line but only 2 s after the second, and the bubble still shows,
    // so the time runs from the newer line. Another 2 s end it.
    AdvanceSeconds(2);
    EXPECT_TRUE(bubble->IsBubbleShown());
    AdvanceSeconds(2);
    EXPECT_FALSE(bubble->IsBubbleShown());
    EXPECT_EQ(removed, 0);
    // The fixture's destructor disposes of the chat view alone, so the bubble is disposed of here.
    bubble->Dispose();
    Step();
}

} // namespace
