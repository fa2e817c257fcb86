#pragma once

#include "Core/Remote/Game/Response/IResponse.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <functional>

namespace Quadrel::Core {

/// A listener for the replies of one class: called with each reply applied, in registration order.
class ResponseListener
{
public:
    ResponseListener(SubscriptionId id, const Object* owner, std::function<void(IResponse&)> action) :
        _id(id), _owner(owner), _lifetime(owner ? owner->Watch() : Lifetime()), _action(std::move(action))
    {}

    void Trigger(IResponse& reply) const;
    bool Compare(SubscriptionId id) const { return _id == id; }
    bool IsOwnedBy(const Object* owner) const { return owner && _owner == owner; }

private:
    SubscriptionId _id;
    const Object* _owner;
    Lifetime _lifetime;
    std::function<void(IResponse&)> _action;
};

} // namespace Quadrel::Core
