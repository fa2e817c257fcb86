/*
 * Tests the gift and achievement catalogues and their sprite atlases, first with small files
 * written by the test and then with the packaged ones. The active theme picks a second gift file
 * and a second atlas that are used together with the base ones. Providers load through a shared
 * AssetLoader, whose HeldCount shows whether Clear, Dispose or ContextClear has given everything
 * back. A provider has to be initialised after the theme and the files are in place.
 */
#include "Core/Contexts/ContextType.h"
#include "Core/Service/Profile/AchievementInfoProvider.h"
#include "Core/Service/Profile/AchievementSpriteProvider.h"
#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/GiftSpriteProvider.h"
#include "Core/Service/Theme/IThemeService.h"
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"
#include "Core/ServiceLocating/DictionaryServiceLocator.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Platform/Localization/Localization.h"
#include "Runtime/Handle.h"
#include "Support/PlatformTest.h"

#include <fstream>
#include <set>

using namespace Quadrel::Core;

namespace {

// A theme that the test sets by writing the field. That raises no OnThemeChanged, so the field
// must be set before a provider loads.
class FixedTheme final : public IThemeService
{
public:
    Event<ThemeType>& OnThemeChanged() override { return _changed; }
    ThemeType GetActiveTheme() const override { return Theme; }
    void FetchLastThemeFromPref() override {}

    ThemeType Theme = ThemeType::Default;

private:
    Event<ThemeType> _changed;
};

/// Packaged assets written by the test into a folder of its own.
class CatalogueTest : public PlatformTest
{
protected:
    // Creates the folders on the way. The stream is a temporary that closes at the end of its
    // statement, so the file is complete when the method returns.
    void Write(const std::string& reference, const std::string& text)
    {
        const auto path = _assets.Path() / reference;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // One gift as JSON. Doubled braces stand for literal ones, and the image is passed to Format
    // ahead of sortOrder, unlike in the parameter list.
    static std::string GiftEntry(int category, int id, int price, int sortOrder, const std::string& image = "g")
    {
        return Format(R"({{"category":{0},"id":{1},"price":{2},"title":"t","image":"{3}","sortOrder":{4}}})", category,
                      id, price, image, sortOrder);
    }

    // Stands before the loader, which takes its path; as members are destroyed in reverse order,
    // the folder also outlives the loader.
    TemporaryFolder _assets;
    std::shared_ptr<Platform::AssetLoader> _loader = New<Platform::AssetLoader>(_assets.Path());
    std::shared_ptr<FixedTheme> _theme = New<FixedTheme>();
    std::shared_ptr<GiftInfoProvider> _gifts = New<GiftInfoProvider>(_theme, _loader);
};

TEST_F(CatalogueTest, GiftsMergeTheThemeFileAndTheServersPrices)
{
    Write("Data/Profile/gifts_tr.json", "[" + GiftEntry(1, 101, 50, 1) + "," + GiftEntry(1, 102, 50, 9) + "," +
                                            GiftEntry(6, 601, 5000, 1) + "," + GiftEntry(1, 103, 70, 1) + "]");
    Write("Data/Profile/Theme_Summer_gifts.json",
          "[" + GiftEntry(13000, 13001, 0, 1) + "," + GiftEntry(13000, 13002, 0, 2) + "," +
              GiftEntry(13000, 13003, 200, 3) + "," + GiftEntry(1, 103, 75, 1) + "]");
    _theme->Theme = ThemeType::Summer;
    // Prices that arrive before the files are kept and applied on loading: 101 goes from 50 to 60.
    // An id that is in no file, such as 999, does not create a gift.
    _gifts->UpdateGifts(std::vector<Gift>{{.Id = 101, .Price = 60}, {.Id = 999, .Price = 1}});
    // An update without a list leaves the earlier prices as they are, which the price of 60 below
    // confirms.
    _gifts->UpdateGifts(std::nullopt);
    const auto init = _gifts->Init();
    // A second call returns the task of the first, so the files are not loaded twice.
    EXPECT_EQ(_gifts->Init(), init);
    Await(init);
    EXPECT_EQ(Await(_gifts->GetGift(101))->Price, 60);
    EXPECT_EQ(Await(_gifts->GetGift(103))->Price, 75) << "a theme entry replaces the base one";
    EXPECT_FALSE(Await(_gifts->GetGift(999)));

    std::vector<int> order;
    for (const auto& gift : Await(_gifts->GetGifts()))
        order.push_back(gift->Id);
    // The list runs by rising price: 0, 0, 50, 60, 75, 200, 5000. The two free gifts have equal
    // prices and go by falling sortOrder, so 13002 with 2 stands before 13001 with 1.
    EXPECT_EQ(order, (std::vector<int>{13002, 13001, 102, 101, 103, 13003, 601}));

    std::set<int> drawn;
    // The Summer gift 13003 costs 200 and must not be drawn, as only free ones are given at
    // random. If both free gifts are equally likely, sixty draws miss one of them with a chance of
    // 2 in 2^60.
    for (int draw = 0; draw < 60; ++draw)
        drawn.insert(Await(_gifts->GetRandomGiftByTheme(ThemeType::Summer))->Id);
    EXPECT_EQ(drawn, (std::set<int>{13001, 13002}));
    // No Winter gifts were loaded, and the draw then yields nothing instead of failing.
    EXPECT_FALSE(Await(_gifts->GetRandomGiftByTheme(ThemeType::Winter)));

    _gifts->Clear();
    // After Clear a lookup finishes with an empty result and does not load the files again.
    EXPECT_FALSE(Await(_gifts->GetGift(101)));
    EXPECT_EQ(_loader->HeldCount(), 0u);
}

TEST_F(CatalogueTest, AMissingBaseFileCancelsAndAMissingThemeFileDoesNot)
{
    EXPECT_THROW(Await(_gifts->Init()), CanceledException);
    TakeExceptions();
    Write("Data/Profile/gifts_tr.json", "[" + GiftEntry(1, 101, 50, 1) + "]");
    // No Winter file is written, so this Init has the base file alone to work with.
    _theme->Theme = ThemeType::Winter;
    // The cancelled first attempt is not remembered: the same provider loads normally once the
    // file is there.
    Await(_gifts->Init());
    EXPECT_TRUE(Await(_gifts->GetGift(101)));
    TakeExceptions();
}

TEST_F(CatalogueTest, AchievementsKeepFileOrderPerGrade)
{
    Write("Data/Profile/achievements_tr.json",
          R"([{"reward":1,"id":4,"title":"a","image":"i","description":"d","type":2,"limit":3},
              {"reward":1,"id":1,"title":"b","image":"i","description":"d","type":1,"limit":3},
              {"reward":9,"id":2,"title":"c","image":"i","description":"d","type":2,"limit":7}])");
    const auto achievements = New<AchievementInfoProvider>(_loader);
    Await(achievements->Init());
    const auto& silver = achievements->GetAchievementsByCategory().at(AchievementType::Silver);
    ASSERT_EQ(silver.size(), 2u);
    // Id 4 stands before id 2 because it comes first in the file; the list is not sorted by id.
    EXPECT_EQ(silver[0].Id, 4);
    EXPECT_EQ(silver[1].Id, 2);
    EXPECT_EQ(achievements->GetAchievement(2)->Limit, 7);
    EXPECT_FALSE(achievements->GetAchievement(3));
}

TEST_F(CatalogueTest, AchievementsWithoutAnAssetLoaderAreAnEmptyCatalogue)
{
    const auto achievements = New<AchievementInfoProvider>(nullptr);
    // Without a loader Init completes normally, unlike the cancellation that a missing gift file
    // causes.
    Await(achievements->Init());
    EXPECT_TRUE(achievements->GetAchievementsByCategory().empty());
    EXPECT_FALSE(achievements->GetAchievement(1));
}

TEST_F(CatalogueTest, GiftSpritesFallBackToTheThemeAtlas)
{
    // Each sprite is in just one of the two atlases, so finding both shows that both are searched.
    Write("Art/Atlases/Gifts_ipad.json", R"({"sprites":{"tea":"Art/Gifts/tea.svg"}})");
    Write("Art/Atlases/Theme_Summer_Gift.json", R"({"sprites":{"icecream":"Art/Gifts/icecream.svg"}})");
    _theme->Theme = ThemeType::Summer;
    const auto sprites = New<GiftSpriteProvider>(_theme, _loader);
    const auto first = sprites->GetSpriteAtlas();
    EXPECT_EQ(sprites->GetSpriteAtlas(), first) << "one load shared";
    Await(sprites->Init());
    EXPECT_EQ(Await(sprites->GetSprite("icecream"))->Reference, "Art/Gifts/icecream.svg");
    EXPECT_EQ(Await(sprites->GetSprite("tea"))->Reference, "Art/Gifts/tea.svg");
    EXPECT_FALSE(Await(sprites->GetSprite("nothing")));
    // One hold for the base atlas and one for the theme's; Dispose has to return both.
    EXPECT_EQ(_loader->HeldCount(), 2u);
    sprites->Dispose();
    EXPECT_EQ(_loader->HeldCount(), 0u);

    _theme->Theme = ThemeType::RepublicDay;
    const auto plain = New<GiftSpriteProvider>(_theme, _loader);
    Await(plain->Init());
    // No atlas was written for this theme. Init still completes, the theme atlas is empty, and the
    // Summer sprite is not found through this provider.
    EXPECT_FALSE(Await(plain->GetThemeSpriteAtlas()));
    EXPECT_FALSE(Await(plain->GetSprite("icecream")));
}

TEST_F(CatalogueTest, ATablesGiftSpritesReadTheHostsAssets)
{
    Write("Art/Atlases/Gifts_ipad.json", R"({"sprites":{"tea":"Art/Gifts/tea.svg"}})");
    // Offered to the whole platform, since neither locator below is given a loader.
    Platform::Provide<Platform::AssetLoader>(_loader);
    // The table's context holds the theme, not the host's asset loader.
    using Contexts = ContextInitializerType;
    const auto master = New<Pellacor::ServiceLocating::DictionaryServiceLocator<Contexts>>();
    const auto table = New<Pellacor::ServiceLocating::ContextBoundServiceLocator<Contexts>>(
        Contexts::Game, Handle<Pellacor::ServiceLocating::IServiceLocatorOf<Contexts>>(master));
    table->Add<IThemeService>(_theme);
    // Built from the locator alone: the theme comes from the table's context and the loader from
    // the platform.
    const auto sprites = New<GiftSpriteProvider>(*table);
    Await(sprites->Init());
    EXPECT_EQ(Await(sprites->GetSprite("tea"))->Reference, "Art/Gifts/tea.svg");
    sprites->Dispose();
}

TEST_F(CatalogueTest, AchievementAtlasGoesAtEveryContextSwitch)
{
    const auto sprites = New<AchievementSpriteProvider>(_loader);
    EXPECT_THROW(Await(sprites->GetSpriteAtlas()), CanceledException) << "missing: cancelled, tried again later";
    TakeExceptions();
    Write("Art/Atlases/Achievements.json", R"({"sprites":{"achievement_1":"Art/Achievements/achievement_1.svg"}})");
    // The same provider now succeeds, so the earlier cancellation was not kept as its answer.
    EXPECT_TRUE(Await(sprites->GetSpriteAtlas())->GetSprite("achievement_1"));
    EXPECT_EQ(_loader->HeldCount(), 1u);
    sprites->ContextClear();
    EXPECT_EQ(_loader->HeldCount(), 0u);
    // Clearing does not end the provider's use: the next request loads the atlas anew.
    EXPECT_TRUE(Await(sprites->GetSpriteAtlas()));
}

/// The packaged catalogues themselves.
class PackagedCataloguesTest : public PlatformTest
{
protected:
    std::shared_ptr<Platform::AssetLoader> _loader = New<Platform::AssetLoader>(AssetsFolder());
    std::shared_ptr<FixedTheme> _theme = New<FixedTheme>();
};

TEST_F(PackagedCataloguesTest, EveryGiftAndAchievementHasItsPicture)
{
    for (const ThemeType theme : EnumValues<ThemeType>()) {
        _theme->Theme = theme;
        // New providers for each theme, because the theme's file and atlas are read while they
        // load.
        const auto gifts = New<GiftInfoProvider>(_theme, _loader);
        const auto sprites = New<GiftSpriteProvider>(_theme, _loader);
        Await(gifts->Init());
        Await(sprites->Init());
        for (const auto& gift : Await(gifts->GetGifts())) {
            const auto sprite = Await(sprites->GetSprite(gift->ImageName));
            // An ASSERT, as the next check dereferences the sprite; a null one has to leave the
            // test here.
            ASSERT_TRUE(sprite) << gift->ImageName;
            EXPECT_TRUE(std::filesystem::exists(AssetsFolder() / sprite->Reference)) << sprite->Reference;
        }
        // A category of 0 marks a theme without gifts of its own, for which no draw is expected.
        if (ThemeTypeHelper::ToGiftCategory(theme) != 0)
            EXPECT_TRUE(Await(gifts->GetRandomGiftByTheme(theme))) << EnumName(theme);
    }
    _theme->Theme = ThemeType::Autumn;
    const auto autumn = New<GiftInfoProvider>(_theme, _loader);
    Await(autumn->Init());
    // The loop above checks the gifts it finds and would not notice a missing one, so this one is
    // asked for by its id.
    EXPECT_TRUE(Await(autumn->GetGift(11007)));

    const auto achievements = New<AchievementInfoProvider>(_loader);
    const auto atlas = New<AchievementSpriteProvider>(_loader);
    Await(achievements->Init());
    const auto pictures = Await(atlas->GetSpriteAtlas());
    // Also keeps the loop below from passing on an empty catalogue, where it would check nothing.
    EXPECT_EQ(achievements->GetAchievementsByCategory().size(), 3u);
    for (const auto& [grade, list] : achievements->GetAchievementsByCategory())
        for (const Achievement& achievement : list)
            EXPECT_TRUE(pictures->GetSprite(achievement.ImageName)) << achievement.Id;
}

TEST_F(PackagedCataloguesTest, EveryGiftAndAchievementHasItsTextsInBothLanguages)
{
    // Text keys of all themes go into one list. Base gifts return with each theme, and their
    // repeated keys cost no more than another lookup.
    std::vector<std::string> terms;
    for (const ThemeType theme : EnumValues<ThemeType>()) {
        _theme->Theme = theme;
        const auto gifts = New<GiftInfoProvider>(_theme, _loader);
        Await(gifts->Init());
        for (const auto& gift : Await(gifts->GetGifts()))
            terms.push_back(Format("gift_item_{0}_title", gift->Id));
    }
    const auto achievements = New<AchievementInfoProvider>(_loader);
    Await(achievements->Init());
    for (const auto& [grade, list] : achievements->GetAchievementsByCategory())
        for (const Achievement& achievement : list) {
            // An achievement needs two texts, a title and a description, whereas a gift needs a
            // title alone.
            terms.push_back(Format("achievement_{0}_title", achievement.Id));
            terms.push_back(Format("achievement_{0}_description", achievement.Id));
        }
    const auto& texts = Platform::Get<Platform::Localization>();
    // Every key is looked up in each language separately, so a text that exists in one of them
    // does not hide its absence in the other.
    for (const std::string language : {"tr", "en"})
        for (const std::string& term : terms)
            EXPECT_TRUE(texts.Terms(language).contains(term)) << language << " " << term;
}

} // namespace
