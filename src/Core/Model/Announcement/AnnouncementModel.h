#pragma once

#include "Runtime/Object.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Platform {
class JsonFields;
} // namespace Platform

namespace Quadrel::Core {

/// One announcement of the web API; its type decides its kind.
class AnnouncementModel : public virtual Object
{
public:
    std::string Type;
    /// The text by language code.
    std::map<std::string, std::string> Messages;

    virtual void MapJson(Platform::JsonFields& json);
};

class UpdateAnnouncementModel final : public AnnouncementModel
{
public:
    std::string NewVersion;
    void MapJson(Platform::JsonFields& json) override;
};

/// A chip gift that the player claims by its event id and token.
class GiftAnnouncementModel : public AnnouncementModel
{
public:
    std::string EventId;
    std::string Token;
    std::int64_t RewardAmount = 0;
    void MapJson(Platform::JsonFields& json) override;
};

class WelcomeAnnouncementModel final : public GiftAnnouncementModel
{};

class RepublicDayAnnouncementModel final : public GiftAnnouncementModel
{};

using AnnouncementPtr = std::shared_ptr<AnnouncementModel>;

} // namespace Quadrel::Core
