/*
 * Makes the shared page into the rules page by adding only its texts and the name of its scrolling
 * field.
 */
#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/Vedozo/VedozoPageView.h"
#include "Core/View/Interface/Vedozo/IVedozoPageListener.h"
#include "Core/View/Interface/Vedozo/IVedozoRulesView.h"
#include "Core/View/Interface/Vedozo/IVedozoTutorialView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The race's rules. Adds the fields `rulesText` and its `rulesScroller`.
class VedozoRulesView final : public VedozoPageView, public IVedozoRulesView
{
public:
    void SetListener(Handle<IVedozoPageListener> listener) override { SetPageListener(std::move(listener)); }

protected:
    void Awake() override;
    // The shared Awake asks for this name to pass presses on that list to Qt.
    const char* ListField() const override { return "rulesScroller"; }
};

} // namespace Quadrel::Core
