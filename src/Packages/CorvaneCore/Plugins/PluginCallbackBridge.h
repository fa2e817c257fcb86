#pragma once

#include "Packages/CorvaneCore/Plugins/PluginCallbackResult.h"

#include "Runtime/Object.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Corvane::Core {

/// Routes the answers of native plug-ins to their callers. A caller registers a callback and hands the identifier
/// it gets to the native side with its request; the native side sends {"callbackId", "data", "error"} to the object
/// "PluginCallbackBridge", method `InvokeCallback`, and the bridge calls the callback on the main thread.
///
/// Registering may happen on any thread. Callbacks run under the table's lock, which is re-entrant, so that they may
/// register and unregister.
class PluginCallbackBridge final : public virtual Object
{
public:
    static constexpr std::string_view BridgeObjectName = "PluginCallbackBridge";
    static constexpr std::size_t MaxCallbacks = 1024;

    using Callback = std::function<void(const PluginCallbackResult&)>;

    PluginCallbackBridge();
    ~PluginCallbackBridge() override;

    /// The bridge of this run of the app, made on first use on the main thread.
    static PluginCallbackBridge& Instance();

    /// The identifier to hand to the native side; none for no callback, or when 1024 callbacks are waiting already.
    /// A one-shot callback is dropped after its first answer.
    static std::optional<std::string> RegisterPluginCallback(Callback callback, bool keepRegisteredOnCallback);
    /// True when the identifier was registered.
    static bool UnregisterCallback(const std::optional<std::string>& callbackId);

    /// The message entry point. Anything that is not such an object, or names no waiting callback, is dropped.
    void InvokeCallback(const std::string& rawResponse);

private:
    struct PluginCallback
    {
        bool KeepRegisteredOnCallback;
        Callback Callback;
    };

    std::recursive_mutex _mutex;
    int _callbackIndex = 0;
    std::map<std::string, PluginCallback> _callbacks;
};

} // namespace Corvane::Core
