// The sandbox program: the stand-in servers on loopback, until it is told to stop.
#include "Platform/Crypto/Crypto.h"
#include "Platform/Host/Settings.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Storage/Files.h"
#include "sandbox/GameServer/GameServerThread.h"
#include "sandbox/Main/Options/RaceArguments.h"
#include "sandbox/Main/Options/SandboxOptions.h"
#include "sandbox/Web/WebServers.h"

#include <csignal>
#include <cstdio>
#include <iostream>

namespace Sandbox {
namespace {

// Used for both the announced event and the gift registered in Run, which have to name the same
// event.
constexpr const char* WelcomeEvent = "sandbox-welcome";

// Lengths of the texts made up for a run; all but the last serve only where the packaged settings
// have no value.
constexpr std::size_t LoginSaltLength = 15;
constexpr std::size_t PaymentSaltLength = 7;
constexpr std::size_t GiftLinkSaltLength = 17;
constexpr std::size_t PartnerSaltLength = 8;
constexpr std::size_t FeedbackSaltLength = 20;
constexpr std::size_t ReportSaltLength = 15;
constexpr std::size_t FunnelTokenLength = 120;
constexpr std::size_t SocialKeyLength = 32;

/// Letters and digits, fresh for this run.
std::string RandomText(std::size_t length)
{
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    // One character per byte, picked by the remainder over the 62 in the alphabet: byte 200 gives
    // index 14, an "O". The unsigned type keeps the index from going negative.
    for (unsigned char byte : Platform::RandomBytes(length))
        text += alphabet[byte % alphabet.size()];
    return text;
}

// Failure here does not stop the program. The caller gives a fallback for each value it reads, so
// settings that lack some or all keys will still do. The warning goes to the error stream because
// standard output carries the client's settings.
Platform::Settings PackagedSettings(const std::filesystem::path& assets)
{
    Platform::Settings settings;
    try {
        settings.MergeFolder(assets / "Settings");
    } catch (const std::exception& error) {
        std::cerr << "quadrel-sandbox: the packaged settings are unreadable (" << error.what()
                  << "); salts and ids are made up for this run\n";
    }
    return settings;
}

/// The settings that a client lays over its packaged ones to reach this run's servers.
Platform::JsonValue ClientSettings(WebServers& servers, const GameWebOptions& game, std::int64_t appId, int gamePort,
                                   const std::filesystem::path& certificate)
{
    // Addresses and web ports are asked of the servers and not taken from the options, so the
    // servers must have started. The three environments share one address, so a client reaches
    // this run whichever it is set to. The salts must be the very values the servers were given,
    // or the two sides would compute different hashes.
    const auto web = servers.GameBaseUrl();
    Platform::JsonValue settings = Platform::JsonValue::Members{
        {"DevWebServerBaseUrl", web},
        {"TestWebServerBaseUrl", web},
        {"ProdWebServerBaseUrl", web},
        {"CorvaneServiceUrl", servers.MakerBaseUrl()},
        {"CorvaneJwtServiceUrl", servers.MakerBaseUrl()},
        {"CorvanePrivacyPortalUrl", servers.MakerBaseUrl() + std::string(Sandbox::MakerPortalPage)},
        {"CorvaneInternalServiceUrl", servers.MakerBaseUrl()},
        {"DevCorvaneAppId", std::to_string(appId)},
        {"ProdCorvaneAppId", std::to_string(appId)},
        {"LoginHashSalt", game.LoginHashSalt},
        {"PaymentInfoSalt", game.PaymentInfoSalt},
        {"GiftLinkSalt", game.GiftLinkSalt},
        {"FizzoHash", game.PartnerSalt},
        {"FeedbackSalt", game.FeedbackSalt},
        {"ReportSalt", game.ReportSalt},
        {"FacebookGraphUrl", web},
        {"LogCollectionBaseUrl", web},
        {"LogCollectionToken", game.FunnelToken},
        {"SandboxSocialTokenKey", game.SocialTokenKey},
        {"SandboxHost", "127.0.0.1"},
        {"SandboxWebApiPort", servers.GamePort()},
        {"SandboxMakerApiPort", servers.MakerPort()},
        {"SandboxGameServerPort", gamePort},
    };
    // Without TLS the path is empty and the key is left out altogether.
    if (!certificate.empty())
        settings.Set("ExtraCertificateAuthorityFile", certificate.string());
    return settings;
}

// Runs the servers from start to stop and returns 0 once a stop signal has come. The order is
// fixed by what each step needs: signals are blocked before threads exist, servers start before
// their ports are read, and the settings are given out last. Exceptions pass through to main.
int Run(const SandboxOptions& options)
{
    const auto packaged = PackagedSettings(options.AssetsFolder);
    WebServerOptions web;
    // Packaged values win, so a client with the same package already agrees with the servers. The
    // random text is made either way, being an argument, and goes unused when the key is present.
    web.Game.LoginHashSalt = packaged.GetString("LoginHashSalt", RandomText(LoginSaltLength));
    web.Game.PaymentInfoSalt = packaged.GetString("PaymentInfoSalt", RandomText(PaymentSaltLength));
    web.Game.GiftLinkSalt = packaged.GetString("GiftLinkSalt", RandomText(GiftLinkSaltLength));
    web.Game.PartnerSalt = packaged.GetString("FizzoHash", RandomText(PartnerSaltLength));
    web.Game.FeedbackSalt = packaged.GetString("FeedbackSalt", RandomText(FeedbackSaltLength));
    web.Game.ReportSalt = packaged.GetString("ReportSalt", RandomText(ReportSaltLength));
    web.Game.FunnelToken = packaged.GetString("LogCollectionToken", RandomText(FunnelTokenLength));
    // Never looked up in the package: the client learns this key from the settings written below.
    web.Game.SocialTokenKey = RandomText(SocialKeyLength);
    // The fallback covers a missing id only. Text that is not a number makes stoll throw, which
    // ends the program with code 1. Both web servers and the client get this one id.
    const auto appId = std::stoll(packaged.GetString("ProdCorvaneAppId", "1"));
    web.Game.MakerAppId = appId;
    web.Maker.AppId = appId;
    web.Game.WelcomeEventId = WelcomeEvent;
    web.Game.AnnouncedBuild = options.AnnouncedBuild;
    // The fallback is the option's own default, so a package without the key changes nothing.
    web.Game.StoreUrl = packaged.GetString("AndroidStoreUrl", web.Game.StoreUrl);
    web.Game.ForcedUpdate = options.ForcedUpdate;
    web.Game.PrivacyStatus = options.PrivacyStatus;
    web.Game.Offers = options.Offers;
    web.Game.DailyBonusReadyAtSignIn = options.DailyBonusReady;
    web.Game.BonusChipOfferOnSale = options.BonusChipOffer;
    web.Game.SpinWaitingAtSignIn = options.SpinWaiting;
    web.Game.DoubleSpins = options.DoubleSpins;
    web.GamePort = options.WebPort;
    web.MakerPort = options.MakerPort;

    // The servers' threads inherit this mask, so that the stop signals reach the wait below alone.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocking is also what sigwait requires. A stop signal that arrives during start-up stays
    // pending and is taken as soon as the wait begins, so the servers still stop in order.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Declared ahead of the servers that are handed it, so it is destroyed after them, also when
    // an exception leaves this function.
    State state({.DataFolder = options.DataFolder, .Seed = options.Seed});
    // The options in `web` are read again below, for the update link and the client's settings, so
    // they must not be moved from here.
    WebServers servers(state, web);
    servers.Start();
    for (const auto& [name, assignment] : options.Experiments)
        servers.Maker().SetAssignment(name, assignment);
    Pace pace;
    // Without the option, the turn keeps the length that Pace sets by default.
    if (options.TurnSeconds)
        pace.Turn = Runtime::TimeSpan::FromSeconds(*options.TurnSeconds);
    GameServerThread game(
        {.Port = options.GamePort,
         .Tls = options.Tls,
         .Seed = options.Seed,
         .Pace = pace,
         .Gifts = LoadGiftPrices(options.AssetsFolder / "Data" / "Profile"),
         .Achievements = LoadAchievementGoals(options.AssetsFolder / "Data" / "Profile"),
         .Notices = {.MaintenanceInSeconds = options.MaintenanceInSeconds,
                     .RestartInSeconds = options.RestartInSeconds,
                     .UpdateLink = options.DemandUpdate ? std::optional(web.Game.StoreUrl) : std::nullopt,
                     .BanStatus = options.BanStatus,
                     .AskFeedback = options.AskFeedback},
         .Race = options.Race,
         .Legal = {.Terms = options.TermsUpdated, .Privacy = options.PrivacyUpdated}},
        state);
    game.Start();
    // Comes after Start, with the port taken from the running server, so that the web API sends
    // clients to where it really listens.
    servers.Game().SetGameServers({{"127.0.0.1", game.Port(), options.Tls}});
    // The welcome gift, announced after sign-in; links with its event id and the token "sandbox" collect it too.
    servers.Game().AddGiftLinkEvent({.EventId = WelcomeEvent, .Token = "sandbox", .Prize = 2'500, .Count = 1'000});

    // The client checks the game server's certificate, so it is handed the one made for this run.
    std::filesystem::path certificate;
    if (options.Tls) {
        certificate = options.DataFolder / "game-server.pem";
        // Written before the settings that name it, so a client that has the settings finds the
        // file in place.
        Platform::WriteFileAtomically(certificate, game.CertificatePem());
    }
    const auto settings = ClientSettings(servers, web.Game, appId, game.Port(), certificate).ToString();
    if (!options.SettingsOut.empty())
        Platform::WriteFileAtomically(options.SettingsOut, settings);
    // The same text goes to the file and to standard output, by now with all servers started, so
    // whoever waits for it can connect at once. endl flushes, which matters to a reader at the
    // other end of a pipe. Everything meant for people goes to the error stream.
    std::cout << settings << std::endl;
    std::cerr << "quadrel-sandbox: game server at 127.0.0.1:" << game.Port() << (options.Tls ? " (TLS)" : "")
              << ", game web API at " << servers.GameBaseUrl() << ", maker API at " << servers.MakerBaseUrl()
              << ", accounts in " << options.DataFolder.string() << "\n";

    int signal = 0;
    // Sleeps until SIGINT or SIGTERM arrives and takes it off the pending set, so no handler is
    // needed and the shutdown below runs as ordinary code.
    sigwait(&stopSignals, &signal);
    std::cerr << "quadrel-sandbox: stopping\n";
    // The reverse of the starting order.
    game.Stop();
    servers.Stop();
    if (!options.SettingsOut.empty()) {
        // With an error code the removal does not throw, so a file that someone else has already
        // deleted cannot turn a normal stop into exit code 1.
        std::error_code ignored;
        std::filesystem::remove(options.SettingsOut, ignored);
    }
    return 0;
}

} // namespace
} // namespace Sandbox

// Exit codes: 0 after a stop signal or for help, 1 when the run throws, 2 when the arguments
// cannot be read.
int main(int argc, char** argv)
{
    std::string error;
    // Skips argv[0], the program's own name.
    const auto options = Sandbox::ParseOptions({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "quadrel-sandbox: " << error << "\n\n" << Sandbox::SandboxUsage << Sandbox::RaceArguments::Usage;
        return 2;
    }
    if (options->Help) {
        std::cout << Sandbox::SandboxUsage << Sandbox::RaceArguments::Usage;
        return 0;
    }
    // Caught here so that the stack is sure to unwind and the destructors in Run take effect; an
    // exception that left main would terminate the program.
    try {
        return Sandbox::Run(*options);
    } catch (const std::exception& failure) {
        std::cerr << "quadrel-sandbox: " << failure.what() << "\n";
        return 1;
    }
}
