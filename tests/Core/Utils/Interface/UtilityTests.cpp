/*
 * Tests the texture cache behind GetTexture against a fake HTTP service that counts requests per
 * path; Await runs each call to its end before the next begins.
 */
#include "Core/Utils/Interface/Utility.h"
#include "Support/PlatformTest.h"

using Quadrel::Core::Utility;

namespace {

class UtilityTest : public PlatformTest
{};

TEST_F(UtilityTest, DownloadsOnceAndServesTheCacheAfterwards)
{
    Http->On("/avatar/7.png", "png-bytes");
    std::vector<std::string> pictures;
    const auto keep = [&](const std::string& picture) { pictures.push_back(picture); };
    Await(Utility::GetTexture("7", "https://cdn.example/avatar/7.png", keep));
    Await(Utility::GetTexture("7", "https://cdn.example/avatar/7.png", keep));
    // One request but two callbacks: the second picture comes from the cache.
    EXPECT_EQ(Http->Count("/avatar/7.png"), 1);
    EXPECT_EQ(pictures, (std::vector<std::string>{"png-bytes", "png-bytes"}));
}

TEST_F(UtilityTest, AFailedDownloadCallsNothingAndCachesNothing)
{
    Http->On("/avatar/8.png", "missing", 404);
    int calls = 0;
    Await(Utility::GetTexture("8", "https://cdn.example/avatar/8.png", [&](const std::string&) { ++calls; }));
    Http->On("/avatar/8.png", "png");
    Await(Utility::GetTexture("8", "https://cdn.example/avatar/8.png", [&](const std::string&) { ++calls; }));
    EXPECT_EQ(calls, 1);
    // The failed answer was not kept, so the second call asked the server again.
    EXPECT_EQ(Http->Count("/avatar/8.png"), 2);
}

} // namespace
