#pragma once

#include "Core/Model/DailyBonus/DailyBonusData.h"
#include "Core/Remote/Web/Bonus/BonusResponses.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <functional>
#include <memory>

namespace Quadrel::Core {

class IDailyBonusService;

/// Asks for the daily bonus, or claims it (with or without a watched ad), and always hands the daily-bonus service
/// a state: the reply's, or only a status and the error's text when the server refused or the call failed.
class DailyBonusEvent final : public QueueableWebEvent<DailyBonusResponse, IWebService>
{
public:
    /// `isCurrent`, when given, is asked before the state is handed over: a reply that is no longer wanted (its
    /// player has signed out since) is dropped.
    DailyBonusEvent(DailyBonusRequestType requestType, std::shared_ptr<ILoadingController> loading,
                    std::shared_ptr<IWebService> web, std::shared_ptr<IDailyBonusService> dailyBonus,
                    std::function<bool()> isCurrent = {});

protected:
    Request GenerateRequest() override;
    void OnWebRequestSuccess(DailyBonusResponse response) override;
    void OnWebRequestFailure(WebError error) override;

private:
    bool IsClaim() const { return _requestType != DailyBonusRequestType::Info; }
    void Refuse(DailyBonusStatus status, const std::string& message);
    void Deliver(DailyBonusData data);

    DailyBonusRequestType _requestType;
    std::shared_ptr<IDailyBonusService> _dailyBonus;
    std::function<bool()> _isCurrent;
};

} // namespace Quadrel::Core
