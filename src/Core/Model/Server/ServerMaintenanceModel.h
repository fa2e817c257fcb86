#pragma once

#include "Runtime/DateTime.h"
#include "Runtime/Event.h"

#include <string>

namespace Quadrel::Core {

/// A maintenance of the game server that the server announced. It stays received; it stops counting once its time
/// has passed.
class ServerMaintenanceModel : public virtual Object
{
public:
    ServerMaintenanceModel() : _maintenanceTime(DateTime::Now()) {}

    Event<> OnMaintenanceReceived;

    /// `time` is local.
    void SetMaintenance(DateTime time);
    bool MaintenanceOnServer() const;
    /// Whole minutes until the maintenance, rounded up.
    std::int64_t MinutesUntilMaintenance() const;
    /// The localised notice with those minutes.
    std::string Message() const;

private:
    DateTime _maintenanceTime;
    bool _received = false;
};

} // namespace Quadrel::Core
