#include "Packages/CorvaneServices/Common/ServicesPreconditions.h"

namespace Corvane::Services {

using Core::Preconditions;
using Core::PreconditionsResult;
namespace {

template <class Id> PreconditionsResult ForId(const ServiceClientBase* client, const std::optional<Id>& id)
{
    if (auto auth = ServicesPreconditions::HasUserOrInternalAuth(client); !auth)
        return auth;
    if (client->HasUserAuth())
        return Preconditions::NullStruct(id);
    return Preconditions::NotNullStruct(id);
}

} // namespace

PreconditionsResult ServicesPreconditions::HasUserAuth(const ServiceClientBase* client)
{
    return Preconditions::True(client && client->HasUserAuth(), "serviceClient has user auth.");
}

PreconditionsResult ServicesPreconditions::HasInternalAuth(const ServiceClientBase* client)
{
    return Preconditions::True(client && client->HasInternalAuth(), "serviceClient has internal auth.");
}

PreconditionsResult ServicesPreconditions::HasUserOrInternalAuth(const ServiceClientBase* client)
{
    if (auto given = Preconditions::NotNull(client, "serviceClient"); !given)
        return given;
    return Preconditions::True(client->HasUserAuth() || client->HasInternalAuth(),
                               "serviceClient has user or internal auth.");
}

PreconditionsResult ServicesPreconditions::HasUserOrInternalAuth(const ServiceClientBase* client,
                                                                 const std::optional<Pid>& playerId)
{
    return ForId(client, playerId);
}

PreconditionsResult ServicesPreconditions::HasUserOrInternalAuth(const ServiceClientBase* client,
                                                                 const std::optional<Vyid>& vyid)
{
    return ForId(client, vyid);
}

} // namespace Corvane::Services
