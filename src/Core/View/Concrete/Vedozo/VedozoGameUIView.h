#pragma once

#include "Core/View/Concrete/Game/Table/BaseGameUIView.h"
#include "Core/View/Interface/Vedozo/IVedozoGameListener.h"
#include "Core/View/Interface/Vedozo/IVedozoGameUIView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The race table's HUD: the table's menu, with the way out and the store, and the chat button. Fields of its QML:
/// those of every table's menu, and the UiButton `chatButton`.
class VedozoGameUIView final : public BaseGameUIView, public IVedozoGameUIView
{
public:
    void SetListener(Handle<IVedozoGameListener> listener) override { _listener = std::move(listener); }

protected:
    void Awake() override;
    std::shared_ptr<IGameListener> GameListener() const override { return _listener.Lock(); }

private:
    Handle<IVedozoGameListener> _listener;
};

} // namespace Quadrel::Core
