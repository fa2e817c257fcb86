#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/Object.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Corvane::Core {

/// A native plug-in's answer: the identifier it was given, and its data and error as JSON values (null when absent).
class PluginCallbackResult
{
public:
    PluginCallbackResult(std::string callbackId, Variant data, Variant error) :
        _callbackId(std::move(callbackId)), _data(std::move(data)), _error(std::move(error))
    {}

    const std::string& CallbackId() const { return _callbackId; }
    const Variant& Data() const { return _data; }
    const Variant& Error() const { return _error; }

    /// Null unless the value is of that kind.
    const std::string* DataAsString() const { return _data.AsString(); }
    const VariantMap* DataAsDictionary() const { return _data.AsDictionary(); }
    const VariantList* DataAsList() const { return _data.AsList(); }
    const std::string* ErrorAsString() const { return _error.AsString(); }
    const VariantMap* ErrorAsDictionary() const { return _error.AsDictionary(); }
    const VariantList* ErrorAsList() const { return _error.AsList(); }
    bool HasError() const { return !_error.IsNull(); }

    /// {"callbackId", "data", "error"} with the texts of data and error (null for any other kind); none without data.
    std::optional<std::string> AsJsonString() const;
    std::string ToString() const { return AsJsonString().value_or(""); }

private:
    std::string _callbackId;
    Variant _data;
    Variant _error;
};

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
