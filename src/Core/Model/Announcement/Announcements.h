#pragma once

#include "Core/Utils/Clearable.h"
#include "Platform/Json/JsonValue.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class JsonFields;
}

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

/// Makes the typed announcement of a raw one; none for a type the game does not show.
struct AnnouncementFactory
{
    static constexpr const char* UpdateAvailable = "UPDATE_AVAILABLE";
    static constexpr const char* WelcomeToNovum = "WELCOME_TO_NOVUM";
    static constexpr const char* RepublicDay = "OCTOBER_29";

    static AnnouncementPtr Create(const Platform::JsonValue& raw);
    /// The announcements of a reply that the game shows, in reply order.
    static std::vector<AnnouncementPtr> CreateAll(const std::vector<Platform::JsonValue>& raw);
};

/// The announcements of the signed-in player; gifts leave the list as they are claimed, and all of them with the
/// player at sign-out, so that a sign-in whose fetch fails offers nobody another player's gift.
class Announcements : public IClearable
{
public:
    const std::vector<AnnouncementPtr>& AnnouncementList() const { return _announcementList; }
    Event<> OnAnnouncementListUpdated;

    /// A missing list changes nothing.
    void Fill(std::optional<std::vector<AnnouncementPtr>> list);
    AnnouncementPtr GetAnnouncement(std::string_view type) const;
    void RemoveAnnouncement(const AnnouncementPtr& model);
    void Clear() override;

private:
    std::vector<AnnouncementPtr> _announcementList;
};

} // namespace Quadrel::Core
