/*
 * Installs the host on the test's own data folder and the packaged assets, then provides the fakes
 * as its services. One `Device` object stands behind four interfaces, so a test reads all their
 * calls in one place.
 */
#include "Support/PlatformTest.h"

#include "Platform/Host/Host.h"
#include "Platform/Host/IClipboard.h"
#include "Platform/Host/IVibrator.h"
#include "Platform/Net/IHttpClient.h"
#include "Platform/Net/ITcpClientFactory.h"

using namespace Platform;

PlatformTest::PlatformTest()
{
    InstallHost({.DataFolder = DataFolder(), .AssetsFolder = AssetsFolder()});
    Provide<IHttpClient>(Http);
    Provide<ITcpClientFactory>(Tcp);
    Provide<IClipboard>(Device);
    Provide<IVibrator>(Device);
    Provide<IUrlLauncher>(Device);
    Provide<IShareSheet>(Device);
    Provide<ICrashReporter>(CrashReporter);
}

std::filesystem::path PlatformTest::AssetsFolder()
{
    return QUADREL_ASSETS_DIR;
}
