#include "Packages/CorvaneCore/Net/DnsResolver.h"

#include "Packages/CorvaneCore/Util/Option.h"

#include "Runtime/MainLoop.h"

#include <arpa/inet.h>
#include <netdb.h>

namespace Corvane::Core {

Task<std::vector<std::string>> DnsResolver::GetHostAddressesAsync(std::string host)
{
    const TaskCompletionSource<std::vector<std::string>> done;
    MainLoop::PostToWorker([host = std::move(host), done] {
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), nullptr, nullptr, &found) != 0) {
            done.TrySetException(IoException("Cannot resolve " + host));
            return;
        }
        std::vector<std::string> addresses;
        for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
            char text[INET6_ADDRSTRLEN] = {};
            const void* address =
                entry->ai_family == AF_INET6
                    ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(entry->ai_addr)->sin6_addr)
                    : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(entry->ai_addr)->sin_addr);
            if (inet_ntop(entry->ai_family, address, text, sizeof text) &&
                std::ranges::find(addresses, text) == addresses.end())
                addresses.emplace_back(text);
        }
        freeaddrinfo(found);
        done.TrySetResult(std::move(addresses));
    });
    return done.GetTask();
}

} // namespace Corvane::Core
