#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/Vedozo/VedozoPageView.h"
#include "Core/View/Interface/Vedozo/IVedozoPageListener.h"
#include "Core/View/Interface/Vedozo/IVedozoRulesView.h"
#include "Core/View/Interface/Vedozo/IVedozoTutorialView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The race's introduction. Adds the fields `pager`, `page1Text`..`page3Text`, the page marks `pageMark1`..`pageMark3`
/// that turn to their pages, and `doneButton`, which ends the introduction from its last page as the close button does.
class VedozoTutorialView final : public VedozoPageView, public IVedozoTutorialView
{
public:
    static constexpr int Pages = 3;

    void SetListener(Handle<IVedozoPageListener> listener) override { SetPageListener(std::move(listener)); }

protected:
    void Awake() override;
    const char* ListField() const override { return "pager"; }
};

} // namespace Quadrel::Core
