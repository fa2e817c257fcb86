#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/Vedozo/VedozoPageView.h"
#include "Core/View/Interface/Vedozo/IVedozoPageListener.h"
#include "Core/View/Interface/Vedozo/IVedozoRulesView.h"
#include "Core/View/Interface/Vedozo/IVedozoTutorialView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The race's introduction. Adds the fields `pager` and `page1Text`..`page3Text`.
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
