/*
 * Gives the announcement popup tests fake views, a recording coin animation and a claim whose
 * answer the test decides. The fixture's constructor binds the services into the master context
 * before a test body runs. A press on a view's Listener reaches the controller, which calls the
 * HeldClaim function and waits on Answer; a won claim goes on to the fly-in, whose task waits on
 * Landed.
 */
#pragma once

#include "Core/Controller/Concrete/Announcement/AnnouncementClaim.h"
#include "Core/Controller/Concrete/Announcement/RepublicDayAnnouncementController.h"
#include "Core/Controller/Concrete/Announcement/WelcomeToNovumController.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Runtime/Handle.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace AnnouncementFixture {

// The returned task stays pending until a test completes Landed, so a popup that waits for its
// coins can be caught in between.
class RecordedFlyIns final : public ICurrencyAnimationService
{
public:
    Task<> PlayCurrencyAnimation(Currency currency, std::int64_t amount) override
    {
        Played.emplace_back(currency, amount);
        return Landed.GetTask();
    }
    Task<> CurrentAnimationsTask() const override { return Task<>::Completed(); }
    std::vector<std::pair<Currency, std::int64_t>> Played;
    TaskCompletionSource<> Landed;
};

class FakeWelcomeView final : public FakeView, public IWelcomeToNovumView
{
public:
    void SetListener(Handle<IWelcomeToNovumListener> listener) override { Listener = std::move(listener); }
    void Fill(const std::string& message, std::int64_t amount) override
    {
        Message = message;
        Amount = amount;
    }
    Handle<IWelcomeToNovumListener> Listener;
    // Neither default can be mistaken for a real fill: MessageFor may return an empty message, so
    // "(none)" shows that Fill never ran.
    std::string Message = "(none)";
    std::int64_t Amount = -1;
};

class FakeSpecialDayView final : public FakeView, public IRepublicDayAnnouncementPopup
{
public:
    void SetListener(Handle<IRepublicDayAnnouncementListener> listener) override { Listener = std::move(listener); }
    void SetAmount(std::int64_t amount) override { Amount = amount; }
    Handle<IRepublicDayAnnouncementListener> Listener;
    std::int64_t Amount = -1;
};

class AnnouncementTest : public ShellTest
{
protected:
    AnnouncementTest()
    {
        Views->Makers[ViewName::WelcomeToNovumView] = [] { return New<FakeWelcomeView>(); };
        Views->Makers[ViewName::RepublicDay] = [] { return New<FakeSpecialDayView>(); };
        // Default member initialisers run before this body, so the pointers declared below are
        // already set.
        MasterBound->Add<ICurrencyAnimationService>(FlyIns);
        MasterBound->Add<Announcements>(List);
        MasterBound->Add<SettingsModel>(Settings);
    }

    template <class T> std::shared_ptr<T> Gift(std::string type, std::int64_t amount)
    {
        auto gift = New<T>();
        gift->Type = std::move(type);
        gift->EventId = "ev-1";
        gift->Token = "tok";
        gift->RewardAmount = amount;
        gift->Messages = {{"tr", "Hoş geldin"}, {"en", "Welcome"}};
        return gift;
    }

    /// Answers the claims when the test says so.
    AnnouncementClaim HeldClaim()
    {
        // GetTask runs at each call, so a test must give Answer a new source before a second
        // press, or that press meets the old result.
        return [this](const GiftAnnouncementModel& gift) {
            Claimed.push_back(gift.EventId + "/" + gift.Token);
            return Answer.GetTask();
        };
    }

    std::shared_ptr<RecordedFlyIns> FlyIns = New<RecordedFlyIns>();
    std::shared_ptr<Announcements> List = New<Announcements>();
    std::shared_ptr<SettingsModel> Settings = New<SettingsModel>(std::make_shared<MemoryPrefs>(), "en");
    std::vector<std::string> Claimed;
    TaskCompletionSource<bool> Answer;
};

} // namespace AnnouncementFixture

using namespace AnnouncementFixture;
