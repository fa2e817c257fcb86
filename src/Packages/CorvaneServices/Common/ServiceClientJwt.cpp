/*
 * Turns a JWT into a session carrying that token and a player id. A known player id leads straight
 * to MakeSession; otherwise the endpoint is asked with the JWT as authorization, and the callback
 * reads player, network and expiration from the reply. Failures come back as error results:
 * Invalid for a malformed text, Internal for the rest.
 */
#include "Packages/CorvaneServices/Common/ServiceClientJwt.h"

#include "Packages/CorvaneCore/Threading/TimeUtil.h"

namespace Corvane::Services {

namespace {

// Treats a missing key, a value that is not an integer, zero and negative numbers alike as absent,
// so callers need a single test.
std::optional<std::int64_t> PositiveInteger(const Core::VariantMap& reply, std::string_view key)
{
    const Core::Variant* value = reply.Find(key);
    if (!value || !value->AsInteger() || *value->AsInteger() <= 0)
        return std::nullopt;
    return *value->AsInteger();
}

} // namespace

Task<ServiceClientJwt::SessionResult> ServiceClientJwt::SessionFromJwt(std::string jwt, std::optional<Pid> playerId,
                                                                       std::optional<Core::Snid> snid)
{
    // At least one character must follow the prefix: "JWT." has 4 characters and is refused,
    // "JWT.a" has 5 and passes.
    if (jwt.size() < 5 || !jwt.starts_with("JWT."))
        return Task<SessionResult>::FromResult(SessionResult::Error(ServiceClientJwtError::Invalid, "Invalid JWT"));
    // Needs neither the client nor a request, so this path works even after the client is gone. No
    // expiration is known here.
    if (playerId)
        return Task<SessionResult>::FromResult(MakeSession(jwt, *playerId, snid, std::nullopt));
    // The client is held weakly, so it may have been destroyed; the lock keeps it alive while the
    // request is started.
    const auto client = _client.lock();
    if (!client || !client->Settings())
        return Task<SessionResult>::FromResult(
            SessionResult::Error(ServiceClientJwtError::Internal, "Invalid Player ID"));

    // The changed URL travels in the options of this one call; the client's other calls keep their
    // settings.
    ServicesSettings::Builder builder(*client->Settings());
    builder.CorvaneServiceUrl = CorvaneServicesUrls::External();
    builder.AllowCustomServiceUrl = true;
    ServiceRequestOptions options;
    options.Headers = Core::WebHeaders{{"Authorization", jwt}};
    options.Settings = builder.Build();
    return client->SimpleRequestJson(std::string(PbrSessionUrl), Core::WebMethod::Get, std::move(options))
        .Callback([jwt](const Task<ServiceJsonResult>& done) -> SessionResult {
            // A std::exception thrown while the reply is read becomes an Internal error that
            // carries the exception.
            try {
                const ServiceJsonResult& reply = done.Result();
                std::optional<Pid> player;
                std::optional<Core::Snid> network;
                std::optional<std::int64_t> expiration;
                std::string message;
                if (reply.IsSuccessful()) {
                    if (const auto id = PositiveInteger(reply.ResponseValue(), PlayerIdParam))
                        player = Pid(*id);
                    // A network number of 77, for example, is looked up or created under the name
                    // "CustomSnidName77".
                    if (const auto number = PositiveInteger(reply.ResponseValue(), SnidParam))
                        network = Core::Snid::GetOrCreateSnid(static_cast<int>(*number),
                                                              "CustomSnidName" + std::to_string(*number));
                    expiration = PositiveInteger(reply.ResponseValue(), ExpirationParam);
                } else if (reply.Response())
                    message = reply.Response()->GetHeader(ErrorMessageHeader).value_or("");
                // A successful reply is not enough: with "playerId" missing or 0, player stays
                // empty and the result is the "Invalid Player ID" error.
                if (player)
                    return MakeSession(jwt, *player, network, expiration);
                return SessionResult::Error(ServiceClientJwtError::Internal,
                                            message.empty() ? "Invalid Player ID" : message);
            } catch (const std::exception& e) {
                return SessionResult::Error(ServiceClientJwtError::Internal, e.what(), nullptr,
                                            std::current_exception());
            }
        });
}

ServiceClientJwt::SessionResult ServiceClientJwt::MakeSession(const std::string& jwt, Pid playerId,
                                                              std::optional<Core::Snid> snid,
                                                              std::optional<std::int64_t> expiration)
{
    auto session = New<ServiceSession>(std::nullopt, playerId.ToVyid(), snid.value_or(Core::Snid::VyisGameAccount),
                                       Snuid(playerId.ToString()), std::nullopt);
    // Without an expiration the latest possible date is passed. Token and player id are set before
    // the session is handed out, so the receiver gets both together.
    session->SetToken(jwt, expiration ? Core::TimeUtil::TimestampToDateTime(static_cast<double>(*expiration))
                                      : DateTime::MaxValue());
    session->SetPlayerId(playerId);
    return SessionResult::Success(std::move(session));
}

} // namespace Corvane::Services
