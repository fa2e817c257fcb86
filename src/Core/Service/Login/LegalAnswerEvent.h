#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/Enum.h"
#include "Runtime/Subscriptions.h"

#include <memory>

namespace Quadrel::Core {

class IRemoteLayer;
class TosPpModel;

enum class LegalType { Tos = 0, Pp = 1, All = 2 };

QUADREL_ENUM(LegalType, Tos, Pp, All)

/// An event that waits for the server's or the player's answer about the terms, and fails with `Default` when the
/// connection drops meanwhile, so that nothing waits for an answer that cannot come.
class LegalAnswerEvent : public QueueableEvent<>
{
public:
    ~LegalAnswerEvent() override;

protected:
    LegalAnswerEvent(std::shared_ptr<TosPpModel> tosPp, std::shared_ptr<IRemoteLayer> remoteLayer);

    /// Listens for `OnConfirmed` and for a drop until one of them is heard.
    void Wait();
    virtual void OnAnswer(bool confirmed) = 0;

    std::shared_ptr<TosPpModel> _tosPp;

private:
    void StopWaiting();
    void OnDropped();

    std::shared_ptr<IRemoteLayer> _remoteLayer;
    /// The answer and the link's loss, heard while the event waits.
    Runtime::Subscriptions _whileWaiting;
    bool _waiting = false;
};

} // namespace Quadrel::Core
