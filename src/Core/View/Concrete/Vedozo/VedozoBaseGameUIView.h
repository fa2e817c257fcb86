#pragma once

#include "Core/View/Concrete/BaseView.h"
#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Vedozo/IVedozoGameBaseUIView.h"
#include "Core/View/Interface/Vedozo/IVedozoGameUIView.h"

namespace Quadrel::Core {

/// The race table's felt and its badge. Fields of its QML: `groupsBadge` and `pairsBadge`, lit gold when active, and
/// their captions `groupsCaption` and `pairsCaption`.
class VedozoBaseGameUIView final : public BaseView, public IVedozoGameBaseUIView
{
public:
    void FillSortedSign(bool isAnyGroupOrRun, bool isAnyPair) override;
    bool IsGroupsActive() const;
    bool IsPairsActive() const;

protected:
    void Awake() override;
};

} // namespace Quadrel::Core
