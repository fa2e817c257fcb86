#pragma once

#include "Runtime/DateTime.h"
#include "Runtime/Object.h"

#include <string>

namespace Quadrel::Core {

/// The device's local notifications, by id.
class ILocalNotifications : public virtual Object
{
public:
    virtual void Schedule(int id, Runtime::DateTime dueLocal, const std::string& title, const std::string& message) = 0;
    virtual void Cancel(int id) = 0;
};

} // namespace Quadrel::Core
