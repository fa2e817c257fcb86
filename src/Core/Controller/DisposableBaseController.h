#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Controller/IController.h"
#include "Core/View/Interface/IViewGenerator.h"
#include "Runtime/Subscriptions.h"

namespace Quadrel::Core {

/// A controller that disposes itself, and so unloads its view, once each hide has finished. A hide that a new show
/// cuts short disposes nothing.
template <class TData = void> class DisposableBaseController : public BaseController<TData>
{
public:
    using BaseController<TData>::BaseController;

    Task<> Hide() override
    {
        const auto pin = Self(this);
        Task<> hidden = BaseController<TData>::Hide();
        hidden.Callback(Weak(this, [this](const Task<>& done) {
            if (!done.IsCanceled())
                this->Dispose();
        }));
        return hidden;
    }
};

} // namespace Quadrel::Core
