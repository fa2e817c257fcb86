#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/Enum.h"

#include <memory>

namespace Quadrel::Core {

class IRemoteLayer;
class IRequestService;
class TosPpModel;

enum class LegalType { Tos = 0, Pp = 1, All = 2 };
QUADREL_ENUM(LegalType, Tos, Pp, All)

/// Holds the sign-in until the player has accepted terms and privacy policy that have become mandatory; a rejection
/// ends the sign-in. A drop of the connection while it waits ends it too, so that the player can try again.
class LegalCheckEvent final : public QueueableEvent<>
{
public:
    LegalCheckEvent(std::shared_ptr<TosPpModel> tosPp, std::shared_ptr<IRemoteLayer> remoteLayer);
    ~LegalCheckEvent() override;

    void Execute() override;

private:
    void OnConfirmed(bool accepted);
    void OnDisconnected();
    void Unsubscribe();

    std::shared_ptr<TosPpModel> _tosPp;
    std::shared_ptr<IRemoteLayer> _remoteLayer;
    Runtime::SubscriptionId _confirmed{}, _disconnected{}, _failed{};
    bool _waiting = false;
};

/// Tells the game server that the player accepted updated terms, policy or both, and waits for its confirmation or
/// for the connection to drop.
class TosPpEvent final : public QueueableEvent<>
{
public:
    TosPpEvent(LegalType legalType, std::shared_ptr<TosPpModel> tosPp, std::shared_ptr<IRequestService> requests,
               std::shared_ptr<IRemoteLayer> remoteLayer);
    ~TosPpEvent() override;

    void Execute() override;

private:
    void OnConfirmed(bool confirmed);
    void OnDisconnected();
    void Unsubscribe();

    LegalType _legalType;
    std::shared_ptr<TosPpModel> _tosPp;
    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<IRemoteLayer> _remoteLayer;
    Runtime::SubscriptionId _confirmed{}, _disconnected{}, _failed{};
    bool _waiting = false;
};

} // namespace Quadrel::Core
