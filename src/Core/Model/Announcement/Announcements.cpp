#include "Core/Model/Announcement/Announcements.h"

#include "Core/Logging/Logger.h"
#include "Platform/Json/Json.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

template <class T> AnnouncementPtr Read(const Platform::JsonValue& raw)
{
    auto model = New<T>();
    Platform::JsonFields fields;
    model->MapJson(fields);
    fields.Read(raw);
    return model;
}

} // namespace

void AnnouncementModel::MapJson(Platform::JsonFields& json)
{
    json("type", Type);
    json("messages", Messages);
}

void UpdateAnnouncementModel::MapJson(Platform::JsonFields& json)
{
    AnnouncementModel::MapJson(json);
    json("newVersion", NewVersion);
}

void GiftAnnouncementModel::MapJson(Platform::JsonFields& json)
{
    AnnouncementModel::MapJson(json);
    json("eventId", EventId);
    json("token", Token);
    json("rewardAmount", RewardAmount);
}

AnnouncementPtr AnnouncementFactory::Create(const Platform::JsonValue& raw)
{
    const Platform::JsonValue* type = raw.IsObject() ? raw.Find("type") : nullptr;
    if (!type || !type->IsString())
        return nullptr;
    const std::string text = type->AsString();
    try {
        if (text == UpdateAvailable)
            return Read<UpdateAnnouncementModel>(raw);
        if (text == WelcomeToNovum)
            return Read<WelcomeAnnouncementModel>(raw);
        if (text == RepublicDay)
            return Read<RepublicDayAnnouncementModel>(raw);
    } catch (const Platform::JsonException& error) {
        Logger::Warn("[AnnouncementFactory]::Create an announcement of type {0} cannot be read: {1}", text,
                     error.what());
    }
    return nullptr;
}

std::vector<AnnouncementPtr> AnnouncementFactory::CreateAll(const std::vector<Platform::JsonValue>& raw)
{
    std::vector<AnnouncementPtr> list;
    for (const Platform::JsonValue& entry : raw) {
        if (auto model = Create(entry))
            list.push_back(std::move(model));
    }
    return list;
}

void Announcements::Fill(std::optional<std::vector<AnnouncementPtr>> list)
{
    if (!list)
        return;
    _announcementList = std::move(*list);
    OnAnnouncementListUpdated.Raise();
}

AnnouncementPtr Announcements::GetAnnouncement(std::string_view type) const
{
    const auto found =
        std::ranges::find_if(_announcementList, [&](const AnnouncementPtr& model) { return model->Type == type; });
    return found == _announcementList.end() ? nullptr : *found;
}

void Announcements::RemoveAnnouncement(const AnnouncementPtr& model)
{
    const auto found = std::ranges::find(_announcementList, model);
    if (found == _announcementList.end())
        return;
    _announcementList.erase(found);
    OnAnnouncementListUpdated.Raise();
}

void Announcements::Clear()
{
    if (_announcementList.empty())
        return;
    _announcementList.clear();
    OnAnnouncementListUpdated.Raise();
}

} // namespace Quadrel::Core
