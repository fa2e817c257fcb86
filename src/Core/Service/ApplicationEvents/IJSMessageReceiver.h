#pragma once

#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <string>

namespace Quadrel::Core {

/// Text messages that the hosting page sends to the app, as an event. Main thread only.
class IJSMessageReceiver : public virtual Object
{
public:
    virtual Event<std::string>& MessageReceive() = 0;
};

} // namespace Quadrel::Core
