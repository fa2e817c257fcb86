/*
 * Turns the program's arguments into a SandboxOptions, or into an error text and no options at
 * all. ParseOptions walks the arguments once from left to right, tries the switches first, hands
 * the race's names to RaceArguments and reads the remaining valued options itself, with ReadOffer
 * and ParseExperiment for the two that have a small syntax of their own. It starts from the
 * defaults, so an option that isn't given keeps its default, and the first bad argument ends the
 * walk.
 */
#include "sandbox/Main/Options/SandboxOptions.h"

#include "sandbox/Main/Options/RaceArguments.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace Sandbox {
namespace {

// Tries XDG_DATA_HOME, then HOME, then a fixed name. A variable that is set but empty counts as
// unset; without that test an empty HOME would give the relative path
// ".local/share/quadrel-sandbox". With only HOME=/home/me the result is
// /home/me/.local/share/quadrel-sandbox.
std::filesystem::path DefaultDataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "quadrel-sandbox";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/quadrel-sandbox";
    // A relative path, so the folder depends on where the program is started.
    return "quadrel-sandbox-data";
}

// Accepts a number only when it fills the whole text and fits T. On a syntax or range error
// from_chars leaves `value` as it was, but for "8080x" it has already stored 8080 when the answer
// is false. An unsigned T, such as the seed's, takes no minus sign.
template <class T> bool ReadNumber(const std::string& text, T& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

/// The switch of a reward that appears on demand, or null.
bool* RewardFlag(std::string_view name, SandboxOptions& options)
{
    // The pointer leads into the caller's `options`, so writing through it sets the switch there.
    // Null for any other name lets ParseOptions go on to the next group.
    return name == "--daily-bonus-ready"  ? &options.DailyBonusReady
           : name == "--bonus-chip-offer" ? &options.BonusChipOffer
           : name == "--spin-waiting"     ? &options.SpinWaiting
           : name == "--double-spins"     ? &options.DoubleSpins
                                          : nullptr;
}

} // namespace

const char* const SandboxUsage = R"(usage: quadrel-sandbox [OPTIONS]

Runs the game server, the game's web API and the maker's service API on free loopback ports and prints the settings
that a client takes with --settings. Stops on Ctrl-C or SIGTERM.

  --data-dir DIR       where the accounts are kept between runs (default: ~/.local/share/quadrel-sandbox)
  --settings-out FILE  also write the settings there, once every server listens
  --assets DIR         the packaged assets, whose settings hold the shared salts and ids
  --seed N             seed of the made-up data (default 1)
  --web-port N         port of the game's web API (default: a free one)
  --maker-port N       port of the maker's service API (default: a free one)
  --game-port N        port of the game server (default: a free one)
  --tls                the game server speaks TLS, with a certificate made at start
  --turn-seconds S     a player's turn at the tables lasts S seconds, 1 to 600 (default 25); the first turn
                       of a hand stays 25 s, as the client counts it
  --announce-build N   the pre-login check announces build N (an optional update)
  --force-update       ... as a forced update
  --experiment SPEC    assign an experiment: NAME=VARIANT[,KEY=VALUE...]; may be repeated; a value may be a
                       JSON list such as ranges=[[null,12],[13,null]]
  --privacy-status N   every web login reports the account's privacy status N (2 suspended, 1 or 3 deletion)
  --maintenance-in S   once the menu is up, each player hears of a maintenance S seconds ahead
  --restart-in S       ... of a server restart S seconds ahead
  --demand-update      ... that the app must be updated from the store
  --ban-notice N       ... that the account is banned for a day with status N (70 chat, 80 temporary, 90 for good)
  --ask-feedback       ... a request to send an automatic feedback report with the logs
  --legal-updated WHAT the terms ("terms"), the privacy policy ("privacy") or both ("all") changed: every sign-in
                       says so until the player accepts them
  --offer WHAT         make an offer appear: "special" (the special offer's packages), "chip-offer" (the chip
                       offer whatever the balance), "gift=CHIPS" (a personal gift with the login, paid once),
                       "wall-promotion=chip:3" or "=ticket:2" (the offer wall's promotion); may be repeated
  --daily-bonus-ready  every sign-in finds the daily bonus ready, however recently it was taken
  --bonus-chip-offer   the daily bonus's extra-chip offer is on sale (it follows the daily bonus popup)
  --spin-waiting       every sign-in finds a spin of the free wheel waiting to be turned
  --double-spins       the wheel spins sold from now on pay double
  --help               this text
)";

std::optional<std::pair<std::string, ExperimentAssignment>> ParseExperiment(std::string_view spec)
{
    // A value may be a JSON list, whose commas stay inside its brackets.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    int depth = 0;
    // Runs one step past the end, where `c` is a made-up comma, so that the last part of a spec
    // with balanced brackets is cut by the same code as the others.
    for (std::size_t at = 0; at <= spec.size(); ++at) {
        const char c = at < spec.size() ? spec[at] : ',';
        // For "bet=B,ranges=[[null,12],[13,null]]" the depth is 0 at the first comma, 2 at the
        // commas inside the pairs and 1 at the comma between them, so the parts are "bet=B" and
        // "ranges=[[null,12],[13,null]]".
        depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        if (c == ',' && depth <= 0) {
            parts.push_back(spec.substr(start, at - start));
            start = at + 1;
        }
    }
    // The first part is NAME=VARIANT and both sides must hold something: "=B" and "bet=" are
    // refused.
    const auto equals = parts[0].find('=');
    if (equals == std::string_view::npos || equals == 0 || equals + 1 == parts[0].size())
        return std::nullopt;
    ExperimentAssignment assignment{std::string(parts[0].substr(equals + 1)), {}};
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // Only the first '=' splits, so a value may contain more of them. A value may be empty but
        // a key may not. A trailing comma makes an empty part without '=', which refuses the whole
        // spec.
        const auto split = parts[i].find('=');
        if (split == std::string_view::npos || split == 0)
            return std::nullopt;
        // A key given twice is kept twice, in the order given.
        assignment.Variables.emplace_back(parts[i].substr(0, split), parts[i].substr(split + 1));
    }
    return std::pair{std::string(parts[0].substr(0, equals)), std::move(assignment)};
}

// Each call touches the fields of one offer and leaves the others alone, which is what lets
// --offer be repeated. A refused amount may already be stored, so `offers` is not to be used after
// false; ParseOptions drops its options then.
bool ReadOffer(std::string_view spec, OfferOptions& offers)
{
    if (spec == "special")
        return offers.SpecialOffer = true;
    if (spec == "chip-offer")
        return offers.ChipOfferForEveryone = true;
    // "gift=500" leaves "500" after the five characters of the prefix; a gift of 0 is refused.
    if (spec.starts_with("gift="))
        return ReadNumber(std::string(spec.substr(5)), offers.PersonalGift) && offers.PersonalGift > 0;
    if (spec.starts_with("wall-promotion=")) {
        // The prefix is 15 characters long, so "wall-promotion=chip:3" leaves "chip:3", which
        // splits into the currency "chip" and the multiplier 3.
        const std::string_view promotion = spec.substr(15);
        const auto colon = promotion.find(':');
        const std::string_view currency = promotion.substr(0, colon);
        // Without a colon, substr(0, npos) above takes the whole text, so a bare "chip" would pass
        // as a currency if the colon were not tested too.
        if (colon == std::string_view::npos || (currency != "chip" && currency != "ticket"))
            return false;
        offers.WallPromotionCurrency = currency;
        return ReadNumber(std::string(promotion.substr(colon + 1)), offers.WallPromotionMultiplier) &&
               offers.WallPromotionMultiplier > 1;
    }
    return false;
}

std::optional<SandboxOptions> ParseOptions(const std::vector<std::string>& arguments, std::string& error)
{
    SandboxOptions options;
    options.DataFolder = DefaultDataFolder();
    options.AssetsFolder = QUADREL_ASSETS_DIR;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& name = arguments[i];
        if (name == "--help" || name == "-h") {
            // The walk goes on after --help, so a bad argument later in the line still gives an
            // error instead of the help.
            options.Help = true;
            continue;
        }
        // The conditional picks the field itself, so the assignment lands in `options`. Its last
        // arm is a fallback: a name added to this test without an arm of its own would switch on
        // AskFeedback.
        if (name == "--tls" || name == "--force-update" || name == "--demand-update" || name == "--ask-feedback") {
            (name == "--tls"             ? options.Tls
             : name == "--force-update"  ? options.ForcedUpdate
             : name == "--demand-update" ? options.DemandUpdate
                                         : options.AskFeedback) = true;
            continue;
        }
        if (const auto reward = RewardFlag(name, options)) {
            *reward = true;
            continue;
        }
        if (RaceArguments::IsFlag(name)) {
            RaceArguments::SetFlag(name, options.Race);
            continue;
        }
        // The race's names have to be caught here, since the list below doesn't hold them and
        // would call them unknown. Read fills in its own error text.
        if (RaceArguments::TakesValue(name)) {
            if (i + 1 >= arguments.size()) {
                error = name + " needs a value";
                return std::nullopt;
            }
            if (!RaceArguments::Read(name, arguments[++i], options.Race, error))
                return std::nullopt;
            continue;
        }
        // A valued option needs both a place in this list and a branch below. With the place alone
        // it would be accepted and ignored, as `good` starts out true; with the branch alone it
        // would be reported as unknown.
        static constexpr std::string_view valued[] = {
            "--data-dir",   "--settings-out",   "--assets",     "--seed",           "--web-port",       "--maker-port",
            "--game-port",  "--announce-build", "--experiment", "--privacy-status", "--maintenance-in", "--restart-in",
            "--ban-notice", "--legal-updated",  "--offer",      "--turn-seconds"};
        if (std::find(std::begin(valued), std::end(valued), name) == std::end(valued)) {
            error = "unknown argument " + name;
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        // Steps over the value so that the loop doesn't read it as a name. The next argument is
        // taken whatever it looks like: after --data-dir, "--tls" is a folder.
        const auto& value = arguments[++i];
        bool good = true;
        if (name == "--data-dir")
            options.DataFolder = value;
        else if (name == "--settings-out")
            options.SettingsOut = value;
        else if (name == "--assets")
            options.AssetsFolder = value;
        else if (name == "--seed")
            good = ReadNumber(value, options.Seed);
        else if (name == "--web-port")
            good = ReadNumber(value, options.WebPort) && options.WebPort >= 0 && options.WebPort < 65536;
        else if (name == "--maker-port")
            good = ReadNumber(value, options.MakerPort) && options.MakerPort >= 0 && options.MakerPort < 65536;
        else if (name == "--privacy-status")
            good = ReadNumber(value, options.PrivacyStatus) && options.PrivacyStatus >= 0;
        else if (name == "--maintenance-in")
            good = ReadNumber(value, options.MaintenanceInSeconds.emplace()) && *options.MaintenanceInSeconds >= 0;
        else if (name == "--restart-in")
            good = ReadNumber(value, options.RestartInSeconds.emplace()) && *options.RestartInSeconds >= 0;
        else if (name == "--ban-notice")
            good = ReadNumber(value, options.BanStatus.emplace()) && *options.BanStatus >= 0;
        else if (name == "--legal-updated") {
            // "terms" sets only the first flag, "privacy" only the second and "all" both. Both
            // flags are assigned each time, so the last --legal-updated wins over earlier ones.
            good = value == "terms" || value == "privacy" || value == "all";
            options.TermsUpdated = value != "privacy";
            options.PrivacyUpdated = value != "terms";
        } else if (name == "--announce-build")
            good = ReadNumber(value, options.AnnouncedBuild) && options.AnnouncedBuild > 0;
        else if (name == "--offer") {
            if (!ReadOffer(value, options.Offers)) {
                error = "--offer takes special, chip-offer, gift=CHIPS or wall-promotion=CURRENCY:TIMES, not " + value;
                return std::nullopt;
            }
        } else if (name == "--experiment") {
            // Every --experiment appends an entry, so the same name given twice makes two entries.
            auto experiment = ParseExperiment(value);
            good = experiment.has_value();
            if (experiment)
                options.Experiments.push_back(std::move(*experiment));
        } else if (name == "--turn-seconds")
            good = ReadNumber(value, options.TurnSeconds.emplace()) && *options.TurnSeconds >= 1 &&
                   *options.TurnSeconds <= 600;
        else if (name == "--game-port")
            good = ReadNumber(value, options.GamePort) && options.GamePort >= 0 && options.GamePort < 65536;
        if (!good) {
            error = name + " takes a number, not " + value;
            return std::nullopt;
        }
    }
    return options;
}

} // namespace Sandbox
