/*
 * Assembles the services of a desktop: small adapters over Qt for clipboard, links, sharing and
 * vibration, and the network clients with their TLS trust. `InstallDesktopHost` runs `InstallHost`
 * first and then registers each service through `Provide`, where the rest of the program looks it
 * up by interface. `InstallDesktopNetwork` can also run alone, but it reads the settings, so these
 * must be provided before it.
 */
#include "Platform/Desktop/DesktopHost.h"

#include "Platform/Desktop/DesktopDeviceInfo.h"
#include "Platform/Desktop/QtHttpClient.h"
#include "Platform/Desktop/QtTcpClient.h"
#include "Platform/Desktop/QtWebSocketClient.h"
#include "Platform/Desktop/QueryRedaction.h"
#include "Platform/Host/IClipboard.h"
#include "Platform/Host/IVibrator.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Host/UrlOpener.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Net/IHttpClient.h"
#include "Platform/Net/ITcpClientFactory.h"
#include "Platform/Net/IWebSocketClientFactory.h"
#include "Platform/Sdks/DesktopLocalNotifier.h"
#include "Platform/Sdks/DesktopPushSdk.h"
#include "Platform/Sdks/FileCrashReporter.h"
#include "Platform/Sdks/ILocalNotifier.h"
#include "Platform/Sdks/IPushSdk.h"
#include "Platform/Sdks/IShareSheet.h"
#include "Platform/Storage/Files.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QStandardPaths>

namespace Platform {

namespace {

class DesktopClipboard : public IClipboard
{
public:
    std::string Text() const override { return QGuiApplication::clipboard()->text().toStdString(); }
    void SetText(const std::string& text) override
    {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
};

class DesktopUrlLauncher : public IUrlLauncher
{
public:
    bool Launch(const std::string& url) override
    {
        // Must be a named object that stands before the call, so that it lasts until `openUrl` has
        // returned.
        const ScopedQueryRedaction redaction;
        // The address counts as already percent-encoded, so an existing "%20" is not escaped a
        // second time.
        return QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(url)));
    }
};

/// A desktop has no share sheet; the text goes to the clipboard, ready to be pasted anywhere.
class ClipboardShareSheet : public IShareSheet
{
public:
    void Share(ShareContent content, Callback callback) override
    {
        // The space appears only between two non-empty parts, so a lone text or link is copied
        // exactly as it is.
        const char* separator = content.Text.empty() || content.Url.empty() ? "" : " ";
        Get<IClipboard>().SetText(content.Text + separator + content.Url);
        // Posted rather than called, so the callback runs from the main loop and not inside
        // `Share`. An empty callback is allowed.
        if (callback) {
            MainLoop::Post(
                [callback = std::move(callback)] { callback(ShareResult::Shared, std::string(ClipboardShareTarget)); });
        }
    }
};

/// A desktop has no motor.
class NoVibrator : public IVibrator
{
public:
    void Vibrate() override {}
};

// Builds the TLS settings that all three network clients share. Without an extra authority file
// the default authorities stay in force. A named file that yields no certificate throws, so a
// wrong setting shows at start and not as failed connections later.
QSslConfiguration LoadTrust()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const std::string file = Get<Settings>().GetString(ExtraCertificateAuthorityKey);
    if (!file.empty()) {
        const auto authorities = QSslCertificate::fromData(QByteArray::fromStdString(ReadFile(file)));
        if (authorities.isEmpty()) {
            throw SettingsException("The file " + file + " holds no certificate.");
        }
        // `setCaCertificates` replaces the whole list, so the system's authorities are joined in
        // to remain trusted.
        tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + authorities);
    }
    return tls;
}

} // namespace

std::filesystem::path DefaultDataFolder()
{
    // The generic location carries no application name, hence the folder appended below.
    const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(shared.toStdString()) / "Quadrel";
}

void InstallDesktopHost(const HostOptions& options)
{
    // Has to come first: the next steps fetch the `JavaBridge` and the `Settings` with `Get`.
    InstallHost(options);
    DefineDesktopDeviceInfo(Get<JavaBridge>(), options.DataFolder);
    InstallDesktopNetwork();
    Provide<IClipboard>(New<DesktopClipboard>());
    Provide<IUrlLauncher>(New<DesktopUrlLauncher>());
    Provide<IShareSheet>(New<ClipboardShareSheet>());
    Provide<IVibrator>(New<NoVibrator>());
    Provide<IPushSdk>(New<DesktopPushSdk>());
    Provide<ILocalNotifier>(New<DesktopLocalNotifier>());
    Provide<ICrashReporter>(New<FileCrashReporter>(options.DataFolder / "CrashReports"));
}

void InstallDesktopNetwork()
{
    // Loaded before anything is provided, so when the trust cannot be read none of the three
    // clients is replaced.
    const QSslConfiguration tls = LoadTrust();
    Provide<ITcpClientFactory>(New<QtTcpClientFactory>(tls));
    Provide<IHttpClient>(New<QtHttpClient>(tls));
    Provide<IWebSocketClientFactory>(New<QtWebSocketClientFactory>(tls));
}

} // namespace Platform
