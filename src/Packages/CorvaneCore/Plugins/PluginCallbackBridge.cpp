#include "Packages/CorvaneCore/Plugins/PluginCallbackBridge.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Plugins/PluginCallbackResult.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

#include "Platform/Java/NativeMessages.h"

#include "Runtime/MainLoop.h"

namespace Corvane::Core {

PluginCallbackBridge::PluginCallbackBridge()
{
    ::Platform::NativeMessages::Register(std::string(BridgeObjectName), "InvokeCallback",
                                         Weak(this, &PluginCallbackBridge::InvokeCallback));
}

PluginCallbackBridge::~PluginCallbackBridge()
{
    if (MainLoop::Exists())
        ::Platform::NativeMessages::Unregister(std::string(BridgeObjectName));
}

PluginCallbackBridge& PluginCallbackBridge::Instance()
{
    return RunScoped<PluginCallbackBridge>();
}

std::optional<std::string> PluginCallbackBridge::RegisterPluginCallback(Callback callback,
                                                                        bool keepRegisteredOnCallback)
{
    if (!Preconditions::NotNull(callback, "callback"))
        return std::nullopt;
    PluginCallbackBridge& bridge = Instance();
    const std::scoped_lock lock(bridge._mutex);
    // A full table stores nothing, so its caller gets no identifier that could never be answered.
    if (bridge._callbacks.size() >= MaxCallbacks)
        return std::nullopt;
    std::string id = std::to_string(++bridge._callbackIndex);
    bridge._callbacks.emplace(id, PluginCallback{keepRegisteredOnCallback, std::move(callback)});
    return id;
}

bool PluginCallbackBridge::UnregisterCallback(const std::optional<std::string>& callbackId)
{
    if (!Preconditions::NotNullStruct(callbackId, "callbackId"))
        return false;
    PluginCallbackBridge& bridge = Instance();
    const std::scoped_lock lock(bridge._mutex);
    return bridge._callbacks.erase(*callbackId) > 0;
}

void PluginCallbackBridge::InvokeCallback(const std::string& rawResponse)
{
    const Variant response = Json::Deserialize(rawResponse);
    const VariantMap* message = response.AsDictionary();
    if (!message || !message->Contains("callbackId"))
        return;
    const std::string id = CollectionsUtil::GetString(*message, "callbackId");
    const Variant* data = message->Find("data");
    const Variant* error = message->Find("error");
    const std::scoped_lock lock(_mutex);
    const auto found = _callbacks.find(id);
    if (found == _callbacks.end())
        return;
    const Callback callback = found->second.Callback;
    if (!found->second.KeepRegisteredOnCallback)
        _callbacks.erase(found);
    callback(PluginCallbackResult(id, data ? *data : Variant(), error ? *error : Variant()));
}

} // namespace Corvane::Core
