/*
 * Keeps the section and the minimum amount the store is to open with, logging each new value;
 * neither setter raises an event.
 */
#include "Core/Model/Store/StoreData.h"

#include "Core/Logging/Logger.h"

namespace Quadrel::Core {

void StoreData::SetStoreSection(EStoreSection section)
{
    _storeSection = section;
    Logger::Info("StoreData.StoreSection: {0}", EnumName(section));
}

void StoreData::SetMinimumAmountForFilter(std::int64_t amount)
{
    _minimumAmountForFilter = amount;
    Logger::Info("StoreData.MinimumAmountForFilter: {0}", amount);
}

} // namespace Quadrel::Core
