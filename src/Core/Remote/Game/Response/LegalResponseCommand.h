#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/ServiceResponses.h"

namespace Quadrel::Core {

class TosPpModel;

/// The sign-in's legal step waits for this answer.
class LegalResponseCommand final : public AbstractResponseCommand<LegalResponse>
{
public:
    explicit LegalResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(LegalResponse& reply) override;
    /// An unreadable answer is a refusal, so that the legal step ends.
    std::shared_ptr<LegalResponse> ReplyForUnreadableMessage() override { return Refusal(); }

private:
    std::shared_ptr<TosPpModel> _legal;
};

} // namespace Quadrel::Core
