#pragma once

#include "Core/Remote/Game/Request/IRequest.h"
#include "Platform/Json/Json.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Quadrel::Core {

/// One message to the game server: named parameters in insertion order, "command" always first, written as one
/// compact JSON object. Made only through its `Builder`.
class GameRequest final : public IRequest
{
public:
    class Builder;

    explicit GameRequest(int command);

    /// A key set again keeps its place and takes the new value; a new key goes to the end.
    void SetParameter(std::string_view key, Platform::JsonValue value) { _parameters.Set(key, std::move(value)); }
    int Command() const override;
    /// The keys after "command", in order.
    std::vector<std::string> ParameterNames() const;

    /// The wire text.
    std::string ToString() const { return _parameters.ToString(); }
    /// The wire text with the values of `maskedKeys` replaced, for the log.
    std::string ToString(const std::set<std::string_view>& maskedKeys) const;

    static constexpr std::string_view MaskText = "***";

private:
    Platform::JsonValue _parameters;
};

class GameRequest::Builder
{
public:
    /// A negative id lets two requests of one wire id carry different parameters; it is sent as its absolute value.
    explicit Builder(int command) : _gameRequest(command) {}

    template <class T> Builder& AddParameter(std::string_view key, const T& value)
    {
        _gameRequest.SetParameter(key, Platform::ToJsonValue(value));
        return *this;
    }
    Builder& AddParameter(std::string_view key, Platform::JsonValue value)
    {
        _gameRequest.SetParameter(key, std::move(value));
        return *this;
    }
    Builder& AddParameter(std::string_view key, const char* value)
    {
        return AddParameter(key, Platform::JsonValue(std::string(value)));
    }

    /// Checks the parameter names of known ids (a mismatch is logged and the request is still sent) and turns a
    /// negative id into its wire id.
    GameRequest Build();

private:
    GameRequest _gameRequest;
};

} // namespace Quadrel::Core
