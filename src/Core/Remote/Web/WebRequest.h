#pragma once

#include "Core/Remote/Web/WebTypes.h"
#include "Core/Remote/Web/WebUrlBuilder.h"
#include "Runtime/Object.h"
#include "Runtime/OrderedMap.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Quadrel::Core {

/// One call of the game's web API: its path, method, encoding and parameters. A subclass fills the parameters, most
/// often in its constructor, and overrides the logging flags when its parameters or its reply hold a credential.
/// Each request is sent once.
class WebRequest : public virtual Object
{
public:
    using Value = std::variant<std::string, std::int32_t, std::int64_t, bool>;
    using Parameters = Runtime::OrderedMap<std::string, Value>;

    virtual HttpMethod Method() const = 0;
    virtual ParameterEncoding Encoding() const = 0;
    /// The path below the base address without a leading slash; for an upload an absolute URL.
    virtual std::string EndPoint() const = 0;
    virtual bool ShouldLogRequest() const { return true; }
    virtual bool ShouldLogResponse() const { return true; }
    /// A 200 reply without a body counts as success.
    virtual bool ShouldAcceptIfResponseIsEmpty() const { return false; }
    /// Overridden to add query parameters, which travel in the query whatever the encoding, or to replace the base.
    virtual WebUrlBuilder GetUrlBuilder(const std::string& baseUrl) const { return WebUrlBuilder(baseUrl, EndPoint()); }
    /// False when `GetUrlBuilder` sends the request to another service, which must not see the game's headers.
    virtual bool UsesGameBaseUrl() const { return true; }

    /// Booleans as "true" and "false", numbers in decimal.
    Runtime::OrderedMap<std::string, std::string> GetParameters() const;
    /// One compact JSON object in insertion order, each value with its JSON type.
    std::string ToJsonString() const;
    const Parameters& RawParameters() const { return _parameters; }

protected:
    /// A name given twice is a programming error: throws `ArgumentException`. Callers pass the empty text rather
    /// than nothing.
    void AddParameter(std::string key, Value value);

private:
    Parameters _parameters;
};

} // namespace Quadrel::Core
