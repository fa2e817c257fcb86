/*
 * Checks the device facts that the Android device class reads when a desktop answers through the
 * Java bridge. The identifier belongs to the data folder: it is kept in a file there, reused by
 * later starts and replaced if damaged. Each start is played by defining a new bridge over the
 * folder, while the disk and the screen are varied around it.
 */
#include "Packages/CorvaneCore/Device/DeviceInfoNovumAndroid.h"
#include "Platform/Desktop/DesktopDeviceInfo.h"
#include "Platform/Host/UnkeptData.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Storage/Files.h"
#include "Support/FullDisk.h"
#include "Support/PlatformTest.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

using Corvane::Core::ClientId;
using Corvane::Core::DeviceInfoNovumAndroid;

/// The phone's device facts, as the game reads them, over the desktop's answers for one data folder.
class DesktopDeviceInfoTest : public PlatformTest
{
protected:
    /// A fresh bridge for the folder, as a new start of the program defines it.
    void StartOn(const std::filesystem::path& folder)
    {
        // Replacing the provided bridge is enough for a restart: Device stays the same object and
        // reads from the new bridge.
        auto bridge = std::make_shared<Platform::JavaBridge>();
        Platform::DefineDesktopDeviceInfo(*bridge, folder);
        Platform::Provide<Platform::JavaBridge>(bridge);
    }

    DeviceInfoNovumAndroid Device;
    TemporaryFolder Other;
};

TEST_F(DesktopDeviceInfoTest, EachDataFolderIsOneDeviceThatStaysItselfAcrossStarts)
{
    StartOn(DataFolder());
    const std::string first = Device.AndroidId();
    EXPECT_EQ(first.size(), 16U);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;

    StartOn(DataFolder());
    EXPECT_EQ(Device.AndroidId(), first);
    StartOn(Other.Path());
    EXPECT_NE(Device.AndroidId(), first);

    // A damaged file is replaced by a new identifier, which is then kept.
    Platform::WriteFileAtomically(DataFolder() / Platform::DeviceIdFileName, "not an id");
    StartOn(DataFolder());
    const std::string replaced = Device.AndroidId();
    EXPECT_NE(replaced, first);
    StartOn(DataFolder());
    EXPECT_EQ(Device.AndroidId(), replaced);
}

TEST_F(DesktopDeviceInfoTest, AnIdentifierThatCannotBeKeptServesTheRunAndIsReported)
{
    StartOn(DataFolder());
    const std::string kept = Device.AndroidId();
    {
        // The disk is full only while the bridge is defined, so the identifier must be settled
        // during the start itself, not at the first read.
        const FullDisk full;
        StartOn(DataFolder());
    }
    EXPECT_EQ(Device.AndroidId(), kept);
    EXPECT_FALSE(Platform::Get<Platform::UnkeptData>().IsReported()) << "a kept identifier is only read";

    {
        const FullDisk full;
        StartOn(Other.Path());
    }
    // The run still gets a well-formed identifier, though no file was left behind and the loss is
    // reported.
    EXPECT_EQ(Device.AndroidId().size(), 16U);
    EXPECT_FALSE(std::filesystem::exists(Other.Path() / Platform::DeviceIdFileName));
    EXPECT_TRUE(Platform::Get<Platform::UnkeptData>().IsReported());
}

TEST_F(DesktopDeviceInfoTest, AProgramKilledAtItsFirstStartKeepsTheIdentifierItHadGiven)
{
    int pipe[2];
    // The pipe carries the identifier out of the child, which shares no memory with the test after
    // the fork.
    ASSERT_EQ(::pipe(pipe), 0);
    const auto child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child stores the identifier, passes it on and then sleeps until it is killed. It
        // never returns into the test code, so nothing is saved by an orderly exit.
        const std::string id = Platform::InstallDeviceId(DataFolder());
        (void)!::write(pipe[1], id.data(), id.size());
        ::pause();
    }
    char given[16];
    // Waits for the child's 16 bytes, so the kill cannot come before the identifier was handed
    // out.
    ASSERT_EQ(::read(pipe[0], given, sizeof given), static_cast<ssize_t>(sizeof given));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(pipe[0]);
    ::close(pipe[1]);
    StartOn(DataFolder());
    EXPECT_EQ(Device.AndroidId(), std::string(given, sizeof given));
}

TEST_F(DesktopDeviceInfoTest, TheMachineAnswersAsAPhoneOfTheWindowsShape)
{
    StartOn(DataFolder());
    for (const auto& fact : {Device.OperatingSystem(), Device.Manufacturer(), Device.DeviceModel(), Device.LocaleCode(),
                             Device.TimeZone()}) {
        EXPECT_FALSE(fact.empty());
        EXPECT_NE(fact, "Unknown");
    }
    EXPECT_GT(Device.DeviceMemoryMB(), 0);

    struct Case
    {
        int Width, Height;
        ClientId Expected;
    };
    // Shape decides, not orientation: 1334 by 750 is about 1.78 to 1 and a phone either way round,
    // while 1024 by 768 is 1.33 to 1 and a tablet.
    for (const auto& [width, height, expected] :
         {Case{1334, 750, ClientId::AndroidPhone}, Case{750, 1334, ClientId::AndroidPhone},
          Case{1024, 768, ClientId::AndroidTablet}}) {
        // Changed after the start, so the screen size must be read at each question.
        App().Screen.Width = width;
        App().Screen.Height = height;
        EXPECT_EQ(Device.ClientId(), expected) << width << " x " << height;
    }
}

} // namespace
