#pragma once

#include "Core/Service/Login/LegalAnswerEvent.h"

#include <memory>

namespace Quadrel::Core {

class IRemoteLayer;
class IRequestService;
class TosPpModel;

/// Tells the game server that the player accepted updated terms, policy or both, and waits for its confirmation or
/// for the connection to drop.
class TosPpEvent final : public LegalAnswerEvent
{
public:
    TosPpEvent(LegalType legalType, std::shared_ptr<TosPpModel> tosPp, std::shared_ptr<IRequestService> requests,
               std::shared_ptr<IRemoteLayer> remoteLayer);

    void Execute() override;

private:
    void OnAnswer(bool confirmed) override;

    LegalType _legalType;
    std::shared_ptr<IRequestService> _requests;
};

} // namespace Quadrel::Core
