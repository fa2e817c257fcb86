#pragma once

#include "Core/View/Concrete/BaseView.h"
#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Vedozo/IVedozoGameBaseUIView.h"
#include "Core/View/Interface/Vedozo/IVedozoGameListener.h"
#include "Core/View/Interface/Vedozo/IVedozoGameUIView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The race table's HUD. Fields of its QML: the UiButton `chatButton`.
class VedozoGameUIView final : public MonoView, public IVedozoGameUIView
{
public:
    void SetListener(Handle<IVedozoGameListener> listener) override { _listener = std::move(listener); }

protected:
    void Awake() override;

private:
    Handle<IVedozoGameListener> _listener;
};

} // namespace Quadrel::Core
