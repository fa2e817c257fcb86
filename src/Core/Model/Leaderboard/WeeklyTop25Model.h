#pragma once

#include "Core/Utils/IClearable.h"
#include "Runtime/DateTime.h"
#include "Runtime/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class JsonFields;
} // namespace Platform

namespace Quadrel::Core {

/// One ranked player of a weekly list.
struct Top25ItemModel
{
    std::int64_t UserId = 0;
    std::optional<std::string> Name;
    std::int64_t Score = 0;
    int Rank = 0;
    /// Not on the wire: the picture address, set on arrival.
    std::string ProfileUrl;

    void MapJson(Platform::JsonFields& json);
};

using Top25List = std::shared_ptr<std::vector<Top25ItemModel>>;

/// The three weekly lists of one week (tournament, chips, safes) as the server last sent them.
class WeeklyTop25Model : public IClearable
{
public:
    const Top25List& Tournament() const { return _tournament; }
    const Top25List& Chip() const { return _chip; }
    const Top25List& Safe() const { return _safe; }
    /// Unix milliseconds.
    std::int64_t ExpireTime() const { return _expireTime; }
    /// The minimum date when never updated or cleared.
    DateTime LastUpdateTime() const { return _lastUpdateTime; }

    /// Keeps the lists themselves, not copies.
    void UpdateValues(Top25List tournament, Top25List chip, Top25List safe, std::int64_t expireTime);
    /// Forgets when the lists came; the lists stay.
    void Clear() override { _lastUpdateTime = DateTime::MinValue(); }
    virtual bool IsUpdateRequired() const = 0;

    Event<> OnTop100Updated;

protected:
    bool HasExpired() const;

private:
    Top25List _tournament;
    Top25List _chip;
    Top25List _safe;
    std::int64_t _expireTime = 0;
    DateTime _lastUpdateTime;
};

} // namespace Quadrel::Core
