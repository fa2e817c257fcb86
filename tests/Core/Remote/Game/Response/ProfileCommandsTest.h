#pragma once

#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Service/Profile/AchievementInfoProvider.h"
#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/IAchievementInfoProvider.h"
#include "Core/Service/Profile/IGiftInfoProvider.h"
#include "Core/Service/Profile/IProfileService.h"
#include "HandlerTest.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {

class RecordingProfiles final : public IProfileService
{
public:
    // Requests for a profile end as canceled; these tests look only at profiles pushed in through
    // ReceiveProfile.
    Task<UserProfile> GetProfile(std::int64_t, bool) override { return Task<UserProfile>::Canceled(); }
    void ReceiveProfile(UserProfile userProfile) override { Received.push_back(std::move(userProfile)); }
    std::int64_t LastRequestedUid() const override { return 0; }
    void SetLastRequestedId(std::int64_t) override {}

    std::vector<UserProfile> Received;
};

class FixedAchievements final : public IAchievementInfoProvider
{
public:
    std::optional<Achievement> GetAchievement(std::int32_t id) const override
    {
        // Codes 7 and 8 are the known ones; any other yields nullopt, which lets a test send an
        // unknown code such as 500.
        if (id != 7 && id != 8)
            return std::nullopt;
        Achievement achievement;
        achievement.Id = id;
        return achievement;
    }
    const std::map<AchievementType, std::vector<Achievement>>& GetAchievementsByCategory() const override
    {
        // The method returns a reference, so the empty map has to be a member that outlives the
        // call.
        return _none;
    }
    Task<> Init() override { return Task<>::Completed(); }

private:
    std::map<AchievementType, std::vector<Achievement>> _none;
};

/// Gift 3 is momentary, gift 60 permanent; the lookups complete when `Complete` is called, as a load would.
class PendingGifts final : public IGiftInfoProvider
{
public:
    Task<> Init() override { return Task<>::Completed(); }
    void UpdateGifts(std::optional<std::vector<Gift>>) override {}
    Task<GiftPtr> GetGift(std::int32_t id) override
    {
        // Each call opens its own source, even for an id already waiting, and its task stays open
        // until Complete.
        _pending.emplace_back(id, TaskCompletionSource<GiftPtr>());
        return _pending.back().second.GetTask();
    }
    Task<std::vector<GiftPtr>> GetGifts() override { return Task<std::vector<GiftPtr>>::FromResult({}); }
    Task<GiftPtr> GetRandomGiftByTheme(ThemeType) override { return Task<GiftPtr>::FromResult(nullptr); }
    void Clear() override {}

    void Complete()
    {
        // The list is swapped out before any result is set. A continuation may run at once and
        // call GetGift again; its entry then lands in the fresh list and does not disturb this
        // loop.
        for (auto& [id, source] : std::exchange(_pending, {})) {
            std::shared_ptr<Gift> gift;
            // Any other id completes with a null gift, as a lookup that found nothing.
            if (id == 3 || id == 60) {
                gift = std::make_shared<Gift>();
                gift->Id = id;
                gift->Category = id == 60 ? GiftCategory::Permanent : GiftCategory::Drink;
            }
            source.SetResult(gift);
        }
    }

private:
    std::vector<std::pair<std::int32_t, TaskCompletionSource<GiftPtr>>> _pending;
};

class ProfileCommandsTest : public HandlerTest
{
protected:
    ProfileCommandsTest()
    {
        Services->Add<IProfileService>(Profiles);
        Services->Add<IAchievementInfoProvider>(New<FixedAchievements>());
        Services->Add<IGiftInfoProvider>(Gifts);
        Services->Add<InfoBarModel>(InfoBar);
        Game->OnGiftSent.AddForEventLifetime([this](const TablePlayerPtr& sender, const TablePlayerPtr& receiver) {
            // A gift may come without a sender, written as 0, while a receiver is required. User
            // 1001 giving to player -1 reads "1001>-1".
            GiftsSent.push_back(Format("{0}>{1}", sender ? sender->UserId : 0, receiver->UserId));
        });
    }

    std::vector<std::string> InfoBarTexts()
    {
        std::vector<std::string> texts;
        // Each read moves the bar on to its next message and an empty text marks the end, so this
        // call uses the messages up.
        for (std::string text = InfoBar->GetCurrentMessage(); !text.empty(); text = InfoBar->GetCurrentMessage())
            texts.push_back(text);
        return texts;
    }

    std::shared_ptr<RecordingProfiles> Profiles = New<RecordingProfiles>();
    std::shared_ptr<PendingGifts> Gifts = New<PendingGifts>();
    std::shared_ptr<InfoBarModel> InfoBar = New<InfoBarModel>();
    std::vector<std::string> GiftsSent;
};

} // namespace Quadrel::Core::Testing
