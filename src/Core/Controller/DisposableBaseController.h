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
        // The hide keeps the controller until it has disposed: whoever held it may let go of it as soon as it hears
        // of the close, and its view must still unload (a popup stores what the player chose as it does).
        hidden.Callback([pin](const Task<>& done) {
            if (!done.IsCanceled())
                pin->Dispose();
        });
        return hidden;
    }
};

} // namespace Quadrel::Core
