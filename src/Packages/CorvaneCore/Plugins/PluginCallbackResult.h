#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"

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

} // namespace Corvane::Core
