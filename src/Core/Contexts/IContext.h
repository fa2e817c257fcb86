#pragma once

#include "Core/Contexts/ContextType.h"
#include "Core/Controller/IController.h"
#include "Core/Controller/IControllerDataReceiver.h"
#include "Runtime/IDisposable.h"

#include <memory>
#include <typeinfo>

namespace Quadrel::Core {

/// One screen: the controllers that make it up, registered by key (the type argument they were added under) and
/// opened and closed by that key.
class IContext : public IDisposable
{
public:
    /// Builds and shows the context's first screens; completes when they are shown.
    virtual Task<> ShowMain(ContextType previous) = 0;
    /// Drops the connection state and signs in again behind the curtain.
    virtual void Reconnect() = 0;

    /// The controller registered under `key`, or null.
    virtual std::shared_ptr<IController> Find(const std::type_info& key) const = 0;
    /// Opens the controller registered under `key` when its preconditions allow, after `prepare` (when given) has
    /// accepted it. Null when it is not opened.
    virtual std::shared_ptr<IController> OpenKey(const std::type_info& key,
                                                 const std::function<bool(IController&)>& prepare = {}) = 0;
    virtual void CloseKey(const std::type_info& key) = 0;
    /// Whether an open controller is exactly of this class.
    virtual bool IsOpenExactly(const std::type_info& controllerClass) const = 0;

    template <class T> std::shared_ptr<T> Open() { return As<T>(OpenKey(typeid(T))); }

    /// Hands `data` to the controller before its preconditions are asked; nothing opens when it takes no `TData`.
    template <class T, class TData> std::shared_ptr<T> Open(TData data)
    {
        return As<T>(OpenKey(typeid(T), [&data](IController& controller) {
            auto* receiver = dynamic_cast<IControllerDataReceiver<TData>*>(&controller);
            if (receiver)
                receiver->SetControllerData(std::move(data));
            return receiver != nullptr;
        }));
    }

    template <class T> void Close() { CloseKey(typeid(T)); }
    template <class T> bool IsOpen() const { return IsOpenExactly(typeid(T)); }

    /// Closes the controller of class `T` when it is open, else opens the one registered under `T`. True when opened.
    template <class T> bool OpenOrClose()
    {
        if (IsOpen<T>()) {
            Close<T>();
            return false;
        }
        Open<T>();
        return true;
    }
};

} // namespace Quadrel::Core
