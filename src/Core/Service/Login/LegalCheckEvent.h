#pragma once

#include "Core/Service/Login/LegalAnswerEvent.h"

#include <memory>

namespace Quadrel::Core {

class IRemoteLayer;
class TosPpModel;

/// Holds the sign-in until the player has accepted terms and privacy policy that have become mandatory; a rejection
/// ends the sign-in. A drop of the connection while it waits ends it too, so that the player can try again.
class LegalCheckEvent final : public LegalAnswerEvent
{
public:
    LegalCheckEvent(std::shared_ptr<TosPpModel> tosPp, std::shared_ptr<IRemoteLayer> remoteLayer);

    void Execute() override;

private:
    void OnAnswer(bool accepted) override;
};

} // namespace Quadrel::Core
