/*
 * Renders a table's four numbers as one line of text for display or logs.
 */
#include "Core/Model/Vured/VuredTableModel.h"

#include "Runtime/Format.h"

namespace Quadrel::Core {

std::string VuredTableModel::ToString() const
{
    return Runtime::Format("Id:{0}, Bet:{1}, MinEntry:{2}, MaxEntry:{3}", Id, Bet, MinEntry, MaxEntry);
}

} // namespace Quadrel::Core
