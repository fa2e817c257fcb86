#pragma once

#include "Packages/CorvaneUserAcquisition/UATypes.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

/// The app's entry object, as the shared services see it: it asks the attribution SDK for invite links and hands
/// the outcome to the attribution tracking service.
class IMainStarter : public virtual Object
{
public:
    /// Asks for an invite link with `parameters`; the link or the error reaches the attribution tracking service
    /// later, through its invite-link callbacks.
    virtual void GenerateInviteUrl(const Corvane::Metrics::UserAcquisition::StringMap& parameters) = 0;
};

} // namespace Quadrel::Core
