/*
 * Sorts the answer to an option purchase into one of four outcomes for the tournament service, or
 * a logged no-op. The branch order decides: a refusal comes first, then a run in the message, and
 * the option's name counts when there is no run.
 */
#include "Core/Remote/Game/Response/VedozoBuyOptionsResponseCommand.h"

#include "Core/Remote/Game/Response/VedozoRun.h"
#include "Core/Remote/Game/ResultCode.h"

namespace Quadrel::Core {

VedozoBuyOptionsResponseCommand::VedozoBuyOptionsResponseCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
{}

void VedozoBuyOptionsResponseCommand::ExecuteCommand(VedozoBuyOptionsResponse& reply)
{
    const std::string option = reply.BoughtOption.value_or("");
    if (reply.ErrorCode != ResultCode::Ok) {
        _vedozo->BuyOptionFailed(option);
    } else if (!reply.UserData.IsNull()) {
        ApplyVedozoUserData(*_vedozo, reply.UserData);
    } else if (option.empty()) {
        Logger::Warn("[VedozoBuyOptionsResponseCommand]::ExecuteCommand a purchase without run or option is ignored");
    } else if (option == "feelingLucky" && reply.FinalPrize >= 1) {
        // With "feelingLucky", a FinalPrize of 5 lands here, while 0 falls through to the plain
        // success below.
        _vedozo->BuyFeelingLuckySucceed(option, reply.FinalPrize);
    } else {
        _vedozo->BuyOptionSucceed(option);
    }
}

} // namespace Quadrel::Core
