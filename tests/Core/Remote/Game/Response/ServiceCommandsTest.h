/*
 * Extends the handler fixture with the maintenance and restart models and a record of received
 * bans, for tests of service messages.
 */
#pragma once

#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Server/ServerMaintenanceModel.h"
#include "Core/Model/Server/ServerRestartModel.h"
#include "Core/Remote/Game/MessageId.h"
#include "HandlerTest.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {

class ServiceCommandsTest : public HandlerTest
{
protected:
    ServiceCommandsTest()
    {
        // The tests hold the same model objects that the handlers get from Services, so they can
        // read the effects directly.
        Services->Add<ServerMaintenanceModel>(Maintenance);
        Services->Add<ServerRestartModel>(Restart);
        // Only the type of a ban is recorded, in order of arrival; its text is ignored.
        Ban->OnBanDataReceived.AddForEventLifetime([this](BanType type, const std::string&) { Bans.push_back(type); });
    }

    std::shared_ptr<ServerMaintenanceModel> Maintenance = New<ServerMaintenanceModel>();
    std::shared_ptr<ServerRestartModel> Restart = New<ServerRestartModel>();
    std::vector<BanType> Bans;
};

} // namespace Quadrel::Core::Testing
