#pragma once

#include "Core/Model/Vured/VuredTableModel.h"
#include "Core/Utils/IClearable.h"
#include "Core/Utils/IContextClearable.h"
#include "Core/Utils/ReactiveProperty.h"
#include "Runtime/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quadrel::Core {

class IPrefs;

/// The client's state of the Vured mode: whether the player is in its lobby, the tables of the current period, the
/// chosen table, matchmaking and the house commission, which outlives the run in the preferences. The game-server
/// replies write it; the lobby and the table read it. Main thread only.
class VuredModel final : public IContextClearable, public IClearable
{
public:
    static constexpr std::string_view CommissionKey = "VuredComissionKey";
    static constexpr std::int32_t DefaultCommission = 10;

    explicit VuredModel(std::shared_ptr<IPrefs> prefs);

    /// The server's period id as decimal text, the attribute of every Vured tracking event.
    std::string Id;
    bool IsActive = false;
    /// The next opening of the lobby starts matchmaking by itself.
    bool ShouldStartMatchmaking = false;
    ReactiveProperty<bool> IsMatchmaking{false};
    /// The tables in server order; absent once the mode is left.
    std::optional<std::vector<VuredTableModel>> VuredTables;
    VuredTableModel CurrentTable;

    std::int32_t Commission() const { return _commission; }

    /// Stores the tables and enters the lobby.
    void SetTablesData(std::vector<VuredTableModel> tables);
    /// Keeps and persists a server commission; 0 (none sent) and the current value change nothing.
    void SetCommission(std::int32_t commission);
    /// Leaves the mode: forgets the tables.
    void Reset();

    void ContextClear() override;
    /// Forgets the signed-out player's period, tables and lobby, silently; the commission stays.
    void Clear() override;

    /// Raised when the tables are set or the mode is left.
    Runtime::Event<> OnLobbyStateChanged;

private:
    std::shared_ptr<IPrefs> _prefs;
    std::int32_t _commission;
};

} // namespace Quadrel::Core
