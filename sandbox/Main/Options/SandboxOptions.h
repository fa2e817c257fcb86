#pragma once

#include "sandbox/GameServer/Race.h"
#include "sandbox/Web/GameWebApi.h"
#include "sandbox/Web/MakerApi.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Sandbox {

/// What the sandbox program is told on its command line.
struct SandboxOptions
{
    /// Where the accounts live between runs.
    std::filesystem::path DataFolder;
    /// The packaged settings, whose salts and app id the client shares.
    std::filesystem::path AssetsFolder;
    /// Where to write the client's settings once every server listens; only standard output when empty.
    std::filesystem::path SettingsOut;
    std::uint64_t Seed = 1;
    int WebPort = 0;
    int MakerPort = 0;
    int GamePort = 0;
    /// A player's turn at the tables, in seconds: the table's own pace when absent. Longer for a tester who plays
    /// slowly, shorter to see time-outs come quickly.
    std::optional<int> TurnSeconds;
    /// The game server speaks TLS with a certificate made at start, which the settings name for the client to trust.
    bool Tls = false;
    /// A build above the client's for the pre-login check to announce, as a forced update or not.
    int AnnouncedBuild = 0;
    bool ForcedUpdate = false;
    /// The privacy status that every web login reports; 0 is an account in good standing.
    int PrivacyStatus = 0;
    /// Operator notices sent to each player once the menu is up: a maintenance or a restart that many seconds ahead,
    /// a demand to update.
    std::optional<std::int64_t> MaintenanceInSeconds;
    std::optional<int> RestartInSeconds;
    bool DemandUpdate = false;
    /// ... a ban of that status for a day, a request for an automatic feedback report.
    std::optional<int> BanStatus;
    bool AskFeedback = false;
    /// How the ladder race stands.
    RaceOptions Race;
    /// The terms and the privacy policy that changed since the players last accepted them.
    bool TermsUpdated = false;
    bool PrivacyUpdated = false;
    /// The offers switched on with --offer.
    OfferOptions Offers;
    /// Rewards on demand: the daily bonus ready at every sign-in, its extra-chip offer on sale, a free spin
    /// waiting at every sign-in, spins that pay double.
    bool DailyBonusReady = false;
    bool BonusChipOffer = false;
    bool SpinWaiting = false;
    bool DoubleSpins = false;
    /// Experiments to assign, by name.
    std::vector<std::pair<std::string, ExperimentAssignment>> Experiments;
    bool Help = false;
};

/// Reads the arguments after the program's name; absent with a message in `error` when they make no sense.
std::optional<SandboxOptions> ParseOptions(const std::vector<std::string>& arguments, std::string& error);

/// One --offer: "special", "chip-offer", "gift=CHIPS" or "wall-promotion=chip:3" (or ticket); false for another.
bool ReadOffer(std::string_view spec, OfferOptions& offers);

/// "name=variant,key=value,...", as the command line gives an experiment; absent without a name or a variant.
std::optional<std::pair<std::string, ExperimentAssignment>> ParseExperiment(std::string_view spec);

extern const char* const SandboxUsage;

} // namespace Sandbox
