#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

/// One section of the popup: shown while its tab is selected.
class IProfileSectionView : public virtual Object
{
public:
    virtual void SetSectionActive(bool active) = 0;
};

} // namespace Quadrel::Core
