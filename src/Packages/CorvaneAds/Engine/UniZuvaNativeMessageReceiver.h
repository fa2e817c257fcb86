#pragma once

#include "Packages/CorvaneAds/Engine/UniZuvaNativeInterface.h"
#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Packages/CorvaneAds/Native/WeakReferenceMap.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/Console.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Ads {

/// Takes the companion's callbacks on "UniZuvaAdsObject" and routes each to the class of managed objects it concerns,
/// with the message kind of that class. Each class installs its route when it makes its first object; a message for a
/// route that nobody installed, or whose "hashCode" is no 32-bit decimal number, ends as that route's handle that is
/// not found.
class UniZuvaNativeMessageReceiver
{
public:
    static constexpr std::string_view HASH_CODE_KEY = "hashCode";

    enum class Route : std::int32_t {
        CreativeEvents = 0,
        ReportEvents = 1,
        RemoteServiceEvents = 2,
        ContainerEvents = 3,
        ConfirmationDialog = 4
    };
    /// Takes the message text unchanged and the kind of message within the route.
    using RouteHandler = std::function<void(const std::string& message, std::int32_t kind)>;

    static void Create();
    /// Whether `Create` has registered the message handlers in this run.
    static bool Created();
    static std::vector<std::string_view> HandlerNames();
    static void Deliver(std::string_view handler, const std::string& text);
    /// Replaces the route's handler for the rest of the run.
    static void SetRoute(Route route, RouteHandler handler);
    /// The warning that a message of the route logs when its object is not found.
    static std::string_view HandleNotFoundWarning(Route route);
    /// The message as a dictionary and the object of `registry` that it names, or none (after the route's warning).
    template <class T>
    static std::shared_ptr<T> FindTarget(const std::string& message, Route route, WeakReferenceMap<T>& registry,
                                         Core::VariantMap& json)
    {
        std::shared_ptr<T> found;
        try {
            json = JsonFields::ParseObject(message);
            found = registry.Get(UniZuvaNativeInterface::GetNativeHandle(&json));
        } catch (const std::exception&) {
            // Not an object, or a hash code that no object can have.
        }
        if (!found)
            Runtime::Console::Warning(std::string(HandleNotFoundWarning(route)));
        return found;
    }
};

} // namespace Corvane::Ads
