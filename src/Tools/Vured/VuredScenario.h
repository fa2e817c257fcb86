#pragma once

#include "Runtime/Task.h"

#include <memory>
#include <string>

namespace Quadrel::Tools {

/// One screen of the Vured mode, or the time-bonus chest over the dealt table, filled with sample data in one
/// language: the lobby, its rules and tutorial, a Vured table's felt and HUD, the end popup, or the chest with its
/// list open. It talks to no server and lives until it is destroyed.
class VuredScenario final : public Runtime::Object
{
public:
    enum class Kind { Lobby, Rules, Tutorial, Table, EndPopup, Chest };

    VuredScenario(Kind kind, std::string language);
    ~VuredScenario() override;

    /// Completes once the screen is up.
    Runtime::Task<> Show();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Quadrel::Tools
