#pragma once

#include "Platform/Json/Json.h"

namespace Platform {

/// The JSON mapper as a service, for code that takes its collaborators from a locator. It holds no state.
class IJsonSerializerService : public virtual Runtime::Object
{
public:
    template <class T> T DeserializeObject(std::string_view text) const { return FromJson<T>(text); }
    template <class T> std::string SerializeObject(const T& value) const { return ToJson(value); }
};

/// The one implementation: converters are chosen by type, so there is nothing to configure.
class JsonSerializerService : public IJsonSerializerService
{};

} // namespace Platform
