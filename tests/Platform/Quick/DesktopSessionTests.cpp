/*
 * Runs desktop sessions on a temporary folder and a stepped clock, and checks what reaches the
 * game through the Application service and the main loop. The fixture makes the Qt application
 * first, since a session's window and events need one. A test then either calls RunFrame itself,
 * or has Qt's event loop run the frames through Exec or StartFrames.
 */
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Quick/DesktopSession.h"
#include "Platform/Quick/QuickTest.h"
#include "Runtime/SteppedClock.h"
#include "Support/TemporaryFolder.h"

#include <QTest>
#include <QTimer>

#include <QElapsedTimer>

#include <fstream>
#include <thread>

using namespace Platform;
using testing::HasSubstr;

namespace {

class DesktopSessionTest : public testing::Test
{
protected:
    DesktopSessionTest() { GuiApplication(); }

    std::filesystem::path Write(const std::string& name, const std::string& text)
    {
        const auto file = _folder.Path() / name;
        std::ofstream(file) << text;
        return file;
    }

    TemporaryFolder _folder;
};

TEST_F(DesktopSessionTest, ASessionRunsItsFirstSceneInItsFirstFrameWithTheLinkInPlace)
{
    DesktopSession session({.DataFolder = _folder.Path() / "data",
                            .SettingsOverride = Write("local.json", R"({"SafeAreaLeft": 40})"),
                            .Link = "merrowin-quadrel://open"},
                           std::make_shared<SteppedClock>());
    std::string seen;
    // Start only keeps the scene for later: `seen` stays empty until RunFrame runs the lambda, and
    // by then StartUrl already holds the link.
    session.Start([&] { seen = Get<Application>().StartUrl; });
    EXPECT_TRUE(seen.empty());
    session.RunFrame();
    EXPECT_EQ(seen, "merrowin-quadrel://open");
    EXPECT_EQ(Scene::Current().MainCamera().SafeArea().X, 40);
    EXPECT_TRUE(std::filesystem::is_directory(_folder.Path() / "data"));

    int backKeys = 0;
    Get<Application>().OnBackKey.AddForEventLifetime([&] { ++backKeys; });
    QTest::keyClick(&session.Window().Window(), Qt::Key_Escape);
    EXPECT_EQ(backKeys, 1);
    QQuickWindow& window = session.Window().Window();
    // The state is set on the window before the event is sent, because a QWindowStateChangeEvent
    // carries only the old state and the new one has to be read from the window. sendEvent
    // delivers at once, so the pause can be checked without a frame.
    window.setWindowStates(Qt::WindowMinimized);
    QWindowStateChangeEvent minimised(Qt::WindowNoState);
    QCoreApplication::sendEvent(&window, &minimised);
    EXPECT_TRUE(Get<Application>().IsPaused());
    window.setWindowStates(Qt::WindowNoState);
    QWindowStateChangeEvent restored(Qt::WindowMinimized);
    QCoreApplication::sendEvent(&window, &restored);
    EXPECT_FALSE(Get<Application>().IsPaused());
}

TEST_F(DesktopSessionTest, AQuitThatTheGameAsksForEndsTheEventLoop)
{
    DesktopSession session({.DataFolder = _folder.Path()}, std::make_shared<SteppedClock>());
    session.Start([] { Get<Application>().Quit(); });
    // Ends the loop with 1 after five seconds, so that a quit that never arrives fails the check
    // on Exec instead of hanging the test.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(session.Exec(), 0);
    EXPECT_TRUE(Get<Application>().IsQuitRequested());
}

TEST_F(DesktopSessionTest, WorkPostedBetweenFramesOnTheMainThreadSetsTheFrameAtOnceAndFromAnotherThreadThroughTheQueue)
{
    DesktopSession session({.DataFolder = _folder.Path()}, std::make_shared<SteppedClock>());
    session.StartFrames();
    // Handles events until the condition holds or five seconds have passed. The condition is asked
    // once more at the end, so one that came true in the last pass still counts.
    const auto runUntil = [](const std::function<bool()>& done) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return done();
    };
    int ran = 0;
    MainLoop::Post([&] { ++ran; });
    ASSERT_TRUE(runUntil([&] { return ran == 1; }));
    // Qt delivers a queued call as a MetaCall event, and a filter on the application object sees
    // the events of every object on the main thread. It goes in after the first post has run, so
    // that calls queued while the frames started are not counted.
    EventCounter queued(QEvent::MetaCall);
    QCoreApplication::instance()->installEventFilter(&queued);

    for (int post = 0; post < 3; ++post)
        MainLoop::Post([&] { ++ran; });
    EXPECT_TRUE(runUntil([&] { return ran == 4; }));
    EXPECT_EQ(queued.Count, 0) << "the frame's timer is set without a queued call";

    // The thread is joined before the wait, so the post has been made by then; the main thread's
    // events still have to be handled before the work runs.
    std::thread([&] { MainLoop::Post([&] { ++ran; }); }).join();
    EXPECT_TRUE(runUntil([&] { return ran == 5; }));
    EXPECT_EQ(queued.Count, 1);
    QCoreApplication::instance()->removeEventFilter(&queued);
}

TEST_F(DesktopSessionTest, ADamagedSettingsFileStopsTheStartWithAMessageThatNamesIt)
{
    const auto damaged = Write("damaged.json", R"({"SafeAreaLeft": )");
    try {
        DesktopSession session({.DataFolder = _folder.Path(), .SettingsOverride = damaged},
                               std::make_shared<SteppedClock>());
        ADD_FAILURE() << "a damaged file was accepted";
    } catch (const SettingsException& error) {
        EXPECT_THAT(error.Message(), HasSubstr("damaged.json"));
    }
    // A constructor that throws gets no destructor call, so this checks that the failed session
    // leaves no main loop behind.
    EXPECT_FALSE(MainLoop::Exists());
}

} // namespace
