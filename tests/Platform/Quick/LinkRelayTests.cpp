/*
 * Sends a link to a running session through the session's data folder, as a second start of the
 * program would, and checks that it arrives once through OnDeepLink. It also checks the sends that
 * must report failure.
 */
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Quick/DesktopSession.h"
#include "Platform/Quick/LinkRelay.h"
#include "Platform/Quick/QuickTest.h"
#include "Runtime/SteppedClock.h"
#include "Support/TemporaryFolder.h"

#include <QElapsedTimer>

using namespace Platform;
using testing::ElementsAre;

namespace {

/// Long enough for a local socket on a loaded machine.
constexpr qint64 RelayLimitMilliseconds = 10000;

TEST(LinkRelayTest, ALinkFromASecondStartReachesTheRunningProgram)
{
    GuiApplication();
    TemporaryFolder data;
    DesktopSession session({.DataFolder = data.Path()}, std::make_shared<SteppedClock>());
    std::vector<std::string> links;
    Get<Application>().OnDeepLink.AddForEventLifetime([&](const std::string& link) { links.push_back(link); });

    const auto folder = data.Path();
    // Sends from a worker, with its own copy of the folder, while this thread goes on handling the
    // session's events.
    const Task<bool> sent = RunOnWorker([folder] { return LinkRelay::Send(folder, "merrowin-quadrel://table/9"); });
    QElapsedTimer waited;
    waited.start();
    while (!sent.IsCompleted() && waited.elapsed() < RelayLimitMilliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    session.RunFrame();
    EXPECT_TRUE(sent.Result());
    EXPECT_THAT(links, ElementsAre("merrowin-quadrel://table/9"));

    // No session runs on this folder, so nobody takes the link.
    TemporaryFolder elsewhere;
    EXPECT_FALSE(LinkRelay::Send(elsewhere.Path(), "merrowin-quadrel://table/9"));
    // Here the session still runs, and the line break alone has the link refused.
    EXPECT_FALSE(LinkRelay::Send(folder, "two\nlines"));
}

} // namespace
