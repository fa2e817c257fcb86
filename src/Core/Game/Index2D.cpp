/*
 * Writes a cell as text, column first: "ColumnIndex: 3, RowIndex: 1".
 */
#include "Core/Game/Index2D.h"

#include "Runtime/Format.h"

namespace Quadrel::Core {

std::string Index2D::ToString() const
{
    return Format("ColumnIndex: {0}, RowIndex: {1}", ColumnIndex, RowIndex);
}

} // namespace Quadrel::Core
