#pragma once

#include "Runtime/Event.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

/// The advertising id, read once on request.
class IIdfaIdService : public virtual Object
{
public:
    Event<> OnIdfaIdFetched;

    virtual void FetchIdfaId() = 0;
};

} // namespace Quadrel::Core
