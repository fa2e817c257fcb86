#pragma once

#include "Core/View/Interface/IView.h"

namespace Quadrel::Core {

/// The race table's felt with the badge that tells whether the sorted rack holds sets and runs, and pairs.
class IVedozoGameBaseUIView : public virtual IView
{
public:
    virtual void FillSortedSign(bool isAnyGroupOrRun, bool isAnyPair) = 0;
};

} // namespace Quadrel::Core
