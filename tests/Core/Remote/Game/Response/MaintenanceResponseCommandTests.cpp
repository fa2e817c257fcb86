/*
 * Sends maintenance and restart notices and reads the effect back from the two models that the
 * fixture registered.
 */
#include "Core/Remote/Game/Response/MaintenanceResponseCommand.h"

#include "ServiceCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

TEST_F(ServiceCommandsTest, MaintenanceAndRestartNoticesReachTheirModels)
{
    int restarts = 0;
    Restart->OnUpdated.AddForEventLifetime([&] { ++restarts; });
    Receive(MessageText(MessageId::Maintenance, R"({"remainingSeconds":600})"));
    EXPECT_TRUE(Maintenance->MaintenanceOnServer());
    // Zero seconds left ends the maintenance that the 600 before it had switched on.
    Receive(MessageText(MessageId::Maintenance, R"({"remainingSeconds":0})"));
    EXPECT_FALSE(Maintenance->MaintenanceOnServer());
    // This is the largest 64-bit value, so adding it to a clock reading or scaling it would
    // overflow; it still has to read as maintenance.
    Receive(MessageText(MessageId::Maintenance, R"({"remainingSeconds":9223372036854775807})"));
    EXPECT_TRUE(Maintenance->MaintenanceOnServer());
    Receive(MessageText(MessageId::ServerRestart, R"({"popupDuration":10,"remainingSeconds":60})"));
    EXPECT_EQ(restarts, 1);
}

} // namespace
} // namespace Quadrel::Core::Testing
