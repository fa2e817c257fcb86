#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Core {

/// Name-value pairs of a query string, repeated names kept in order; a pair without "=" has no name.
class NameValueCollection
{
public:
    using Entry = std::pair<std::optional<std::string>, std::string>;

    void Add(std::optional<std::string> name, std::string value)
    {
        _entries.emplace_back(std::move(name), std::move(value));
    }
    /// Every value under the name, in order.
    std::vector<std::string> GetValues(const std::optional<std::string>& name) const;
    const std::vector<Entry>& Entries() const { return _entries; }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    /// The pairs as name "=" encoded value joined by "&"; a value without a name stands alone.
    std::string ToString() const;

private:
    std::vector<Entry> _entries;
};

} // namespace Corvane::Core
