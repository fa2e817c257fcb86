/*
 * Checks how a list of command line arguments fills the fields of DesktopOptions, and which lists
 * are refused with a UsageException.
 */
#include "Platform/Quick/DesktopOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform;

namespace {

TEST(DesktopOptionsTest, TheCommandLineGivesFoldersAndALink)
{
    const std::vector<std::string> full{"--data-dir", "/tmp/q", "--settings", "local.json",
                                        "merrowin-quadrel://table/7"};
    const DesktopOptions options = DesktopOptions::Parse(full);
    EXPECT_EQ(options.DataFolder, "/tmp/q");
    EXPECT_EQ(options.SettingsOverride, "local.json");
    EXPECT_EQ(options.Link, "merrowin-quadrel://table/7");
    EXPECT_TRUE(DesktopOptions::Parse({}).Link.empty());
    EXPECT_FALSE(options.Developer) << "the developer overlay is off in a normal run";
    const std::vector<std::string> developer{"--developer"};
    EXPECT_TRUE(DesktopOptions::Parse(developer).Developer);

    // One refusal each: an option without its value, an option that is not known, a second link,
    // and a value that is empty. Every inner list holds an argument, which `front()` in the
    // message below relies on.
    const std::vector<std::vector<std::string>> wrong{
        {"--data-dir"}, {"--verbose"}, {"a://1", "b://2"}, {"--settings", ""}};
    for (const auto& arguments : wrong)
        EXPECT_THROW(DesktopOptions::Parse(arguments), UsageException) << arguments.front();
}

} // namespace
