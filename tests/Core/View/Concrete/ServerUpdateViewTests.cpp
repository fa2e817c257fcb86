/*
 * Runs the server update notice through one 10-second cycle by advancing time in steps, checking
 * its message, the half-filled bar and the reconnect request.
 */
#include "Core/View/Concrete/FrameworkViewsTest.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

TEST_F(FrameworkViewsTest, TheServerUpdateBarFillsAndAsksToReconnectAtTheEndOfEachCycle)
{
    const auto notice = Load<ServerUpdateView>(ViewName::ServerUpdate, LayerName::TopUI);
    notice->Initialize(_listener, 10);
    const auto message =
        qvariant_cast<QQuickItem*>(notice->Root()->property("messageLabel"))->property("text").toString();
    EXPECT_EQ(message.toStdString(), "Oyun sunucusu güncelleniyor. Birazdan oturumun yeniden açılacak.");
    Await(notice->Show());
    AdvanceSeconds(5);
    const double value = qvariant_cast<QQuickItem*>(notice->Root()->property("slider"))->property("value").toDouble();
    EXPECT_NEAR(value, 0.5, 0.01);
    Save("server-update");
    // 5 + 5.1 makes 10.1 seconds, just past the 10-second cycle, so exactly one request is due.
    AdvanceSeconds(5.1);
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"reconnect"}));
}

} // namespace
