#include "Core/Model/Vured/VuredModel.h"

#include "Core/Preferences/IPrefs.h"

namespace Quadrel::Core {

VuredModel::VuredModel(std::shared_ptr<IPrefs> prefs) :
    _prefs(std::move(prefs)), _commission(_prefs->GetInt(CommissionKey, DefaultCommission))
{}

void VuredModel::SetTablesData(std::vector<VuredTableModel> tables)
{
    VuredTables = std::move(tables);
    IsActive = true;
    OnLobbyStateChanged.Raise();
}

void VuredModel::SetCommission(std::int32_t commission)
{
    if (commission == 0 || commission == _commission)
        return;
    _commission = commission;
    _prefs->SetInt(CommissionKey, commission);
}

void VuredModel::Reset()
{
    VuredTables.reset();
    IsActive = false;
    OnLobbyStateChanged.Raise();
}

void VuredModel::ContextClear()
{
    IsMatchmaking.SetValue(false);
}

void VuredModel::Clear()
{
    // The next account's sign-in names its own tables; the lobby of this one must not open for it.
    VuredTables.reset();
    IsActive = false;
    ShouldStartMatchmaking = false;
    CurrentTable = {};
    Id.clear();
    IsMatchmaking.SetValue(false);
}

} // namespace Quadrel::Core
