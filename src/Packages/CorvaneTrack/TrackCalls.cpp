/*
 * Turns the argument records into JSON members by handing their fields to a CallWriter one at a
 * time. Where a record has conditions, they are tested before its other members are written, and a
 * failed one makes Write return false; TrackCallFactoryBase::Create then drops the fragment and
 * returns null. Records without conditions return true for any input. The JSON keys are literals
 * here and do not follow the C++ member names, so renaming a field must leave its key alone, and
 * the order of the statements is the order in which the writer gets the members.
 */
#include "Packages/CorvaneTrack/TrackCalls.h"

#include "Packages/CorvaneTrack/CallWriter.h"
#include "Packages/CorvaneTrack/TrackEnums.h"
#include "Runtime/Format.h"

#include <algorithm>
#include <array>

namespace Corvane::Services::Track {

namespace {

// Absent and empty texts count alike here, although the records keep them apart for members that
// may be null.
bool Given(const OptText& text)
{
    return text && !text->empty();
}

/// Both lists may not be absent, and given together they must pair up.
template <class A, class B>
bool CheckLists(CallWriter& out, const A& first, const B& second, std::string_view bothAbsent, std::string_view lengths)
{
    // An empty `bothAbsent` message turns this first test off, so one helper serves records that
    // need a list and records that do not. Only presence is tested: a list that is there but has
    // no entries passes.
    if (!bothAbsent.empty() && !out.Check(first || second, bothAbsent))
        return false;
    // The sizes are read only when both lists are there, so an absent one is never dereferenced.
    // One list alone passes; 3 entries against 3 pass, and 3 against 2 fail.
    return out.Check(!(first && second) || first->size() == second->size(), lengths);
}

} // namespace

bool CountCall::Write(CallWriter& out) const
{
    // This is the only place that hands the counter to the writer, so it cannot be moved below the
    // optional members without changing the order of the output.
    if (!out.Required("counter", Counter))
        return false;
    // The record's field is called OverrideFromTime, but it takes the same route as the
    // ClientDeviceTs field of other records.
    out.ClientDeviceTs(OverrideFromTime);
    out.Always("value", Value);
    out.Text("attribute", Attribute);
    out.Flag("sampleByUser", SampleByUser);
    out.Number("sampleRate", SampleRate);
    out.Text("overrideAppId", OverrideAppId);
    out.Taxonomy(Taxonomy);
    return true;
}

bool CountDetailCall::Write(CallWriter& out) const
{
    // An absent list fits, and the limit holds for each list by itself: 8 strings together with 8
    // numbers pass, while 9 strings fail whatever the numbers are.
    const auto fits = [](const auto& values) { return !values || values->size() <= MaxValues; };
    if (!out.Check(fits(StringValues),
                   Runtime::Format("stringValues length should not exceed {0} if set", MaxValues)) ||
        !out.Check(fits(NumberValues), Runtime::Format("numberValues length should not exceed {0} if set", MaxValues)))
        return false;
    out.ClientDeviceTs(ClientDeviceTs);
    out.Flag("sampleByUser", SampleByUser);
    out.Number("sampleRate", SampleRate);
    // The test for presence stands in the loop condition, so an absent list gives no rounds and is
    // not dereferenced. Keys count from 1: index 0 becomes string1 and index 7, the last that the
    // check lets through, becomes string8.
    for (std::size_t index = 0; StringValues && index < StringValues->size(); ++index)
        out.Always(Runtime::Format("string{0}", index + 1), std::string_view((*StringValues)[index]));
    // The numbers have their own count from 1, so number1 exists beside string1 and the two need
    // not belong together.
    for (std::size_t index = 0; NumberValues && index < NumberValues->size(); ++index)
        out.Number(Runtime::Format("number{0}", index + 1), std::optional<int>((*NumberValues)[index]));
    return true;
}

bool PerfCall::Write(CallWriter& out) const
{
    out.ClientDeviceTs(ClientDeviceTs);
    // The metric goes out as the text that TrackEnums gives for it, not as the number of the
    // enumerator.
    out.Always("metric", std::string_view(TrackEnums::StringValue(Metric)));
    out.Number("value", Value);
    out.Flag("sampleByUser", SampleByUser);
    out.Number("sampleRate", SampleRate);
    out.Taxonomy(Taxonomy);
    return true;
}

bool LanguageCall::Write(CallWriter& out) const
{
    if (!out.Required("language", Language))
        return false;
    out.ClientDeviceTs(ClientDeviceTs);
    out.Number("value1", Value1);
    out.Number("value2", Value2);
    // IsChanged is an optional flag, so "not given" and "false" reach the writer as different
    // values.
    out.Flag("isChanged", IsChanged);
    out.Taxonomy(Taxonomy);
    return true;
}

bool NumFriendsCall::Write(CallWriter& out) const
{
    out.Always("metric", std::string_view(TrackEnums::StringValue(Metric)));
    // The int is widened to 64 bits, which loses nothing, and is wrapped as a present value, so a
    // count of 0 is still handed over as 0.
    out.Always("numFriends", std::optional<std::int64_t>(NumFriends));
    out.ClientDeviceTs(ClientDeviceTs);
    out.Text("experimentName", ExperimentName);
    return true;
}

bool AppFriendCall::Write(CallWriter& out) const
{
    // At least one of the two lists is needed, and both together need equal lengths. The test runs
    // before the action is written, so a refused record has put out no members.
    if (!CheckLists(out, FriendVyidList, FriendPlayerIds, "friendVyidList and friendPlayerIds cannot both be null",
                    "Length of friendVyidList and friendPlayerIds arrays should be the same"))
        return false;
    out.Always("action", std::string_view(TrackEnums::StringValue(Action)));
    out.ClientDeviceTs(ClientDeviceTs);
    out.Number("friendGameId", FriendGameId);
    out.List("friendPlayerIds", FriendPlayerIds);
    out.List("friendVyidList", FriendVyidList);
    out.Taxonomy(Taxonomy);
    return true;
}

bool DemographicCall::Write(CallWriter& out) const
{
    // The length is counted in bytes of the string: 45 pass and 46 fail. An absent education
    // passes without being measured.
    if (!out.Check(!Education || Education->size() <= MaxEducationLength,
                   "education == null || education.Length <= 45"))
        return false;
    // Age is a plain int, so a record in which it was not set sends 0; the gender below likewise
    // goes out as its default, Unknown.
    out.Always("age", std::optional<std::int64_t>(Age));
    out.Always("firstName", FirstName);
    out.Always("lastName", LastName);
    out.Always("userName", UserName);
    out.Always("gender", std::string_view(TrackEnums::StringValue(Gender)));
    out.Always("email", Email);
    out.Always("locale", Locale);
    out.Always("timezone", Timezone);
    out.ClientDeviceTs(ClientDeviceTs);
    // The conversion keeps an absent limit absent instead of turning it into 0; a limit of 30
    // becomes a present 64-bit 30.
    out.AsText("ageMax", AgeMax ? std::optional<std::int64_t>(*AgeMax) : std::nullopt);
    out.AsText("ageMin", AgeMin ? std::optional<std::int64_t>(*AgeMin) : std::nullopt);
    out.Texts({{"city", City},
               {"state", State},
               {"country", Country},
               {"zip", Zip},
               {"ip", Ip},
               {"ipCountry", IpCountry},
               {"phone", Phone},
               {"pictureUrl", PictureUrl}});
    out.Flag("emailStatus", EmailStatus);
    out.OptionalText("education", Education);
    // The format call needs a date, hence the test first. Only the day is kept: 5 March 1990 at
    // any hour becomes 1990-03-05.
    if (Birthdate)
        out.Text("birthdate", Birthdate->ToString("yyyy-MM-dd"));
    return true;
}

bool AuthCall::Write(CallWriter& out) const
{
    out.ClientDeviceTs(ClientDeviceTs);
    out.Text("authFlow", AuthFlow);
    out.Milliseconds("authTime", AuthTime);
    out.FlagText("ssoStatus", SsoStatus);
    out.Text("ip", Ip);
    // Two things can be missing, the identifier itself and the value inside it. The outer test has
    // to come first, because the inner one dereferences the optional.
    if (ConnectedSnUid && ConnectedSnUid->Value())
        out.Always("connectedSnUid", std::string_view(*ConnectedSnUid->Value()));
    out.Number("connectedSnid", ConnectedSnid);
    // The user identifier goes through AsText while the network identifier above goes through
    // Number; the choice of writer method belongs to the member, so keep the pairs when editing.
    out.AsText("connectedVyid", ConnectedVyid);
    out.Text("sessionId", SessionId);
    return true;
}

bool VisitCall::Write(CallWriter& out) const
{
    out.ClientDeviceTs(ClientDeviceTs);
    out.Text("channel", Channel);
    out.Flag("isActive", IsActive);
    out.AsText("fromVyid", FromVyid);
    out.Number("fromSnid", FromSnid);
    // FromTs is a separate time from the ClientDeviceTs at the top; neither is derived from the
    // other.
    out.Milliseconds("fromTs", FromTs);
    out.Number("externalSendId", ExternalSendId);
    out.Id("fromPlayerId", FromPlayerId);
    out.Taxonomy(Taxonomy);
    return true;
}

bool VisitSendKeyCall::Write(CallWriter& out) const
{
    out.ClientDeviceTs(ClientDeviceTs);
    // Unlike the install by send key, this record does not insist on its key: there is no check
    // here, so Write returns true even with the key left empty.
    out.Text("sendKey", SendKey);
    out.Flag("isActive", IsActive);
    out.Text("overrideAppId", OverrideAppId);
    return true;
}

bool SessionCall::Write(CallWriter& out) const
{
    // Start and end are plain DateTime values and not optionals, so both are handed over even when
    // the caller set neither. No duration is worked out here; ActiveTime is passed on as given.
    out.Milliseconds("startTs", StartTs);
    out.Milliseconds("endTs", EndTs);
    out.ClientDeviceTs(ClientDeviceTs);
    out.Text("attribute1", Attribute1);
    out.Milliseconds("activeTime", ActiveTime);
    out.Taxonomy(Taxonomy);
    return true;
}

bool InstallCall::Write(CallWriter& out) const
{
    // The channel is handed over even when absent, whereas the send key further down is a plain
    // text for which absent and empty are the same.
    out.Always("channel", Channel);
    out.ClientDeviceTs(OverrideFromTime);
    out.Taxonomy(Taxonomy);
    out.Number("externalSendId", ExternalSendId);
    out.Text("sendKey", SendKey);
    out.Id("fromPlayerId", FromPlayerId);
    return true;
}

bool SendKeyInstallCall::Write(CallWriter& out) const
{
    // InstallSendKeyCall and PreinstallSendkeyCall both inherit this method, so a change here
    // alters the members of both; they differ only in the Kind that Create reads from the derived
    // type.
    if (!out.Required("sendKey", SendKey))
        return false;
    out.ClientDeviceTs(ClientDeviceTs);
    out.Number("externalSendId", ExternalSendId);
    return true;
}

bool PreInstallCall::Write(CallWriter& out) const
{
    // Nothing is checked, so a record with only defaults is still a valid call.
    out.ClientDeviceTs(ClientDeviceTs);
    out.Id("fromPlayerId", FromPlayerId);
    out.Taxonomy(Taxonomy);
    return true;
}

bool UninstallCall::Write(CallWriter& out) const
{
    out.ClientDeviceTs(ClientDeviceTs);
    return true;
}

bool AssociateCall::Write(CallWriter& out) const
{
    // Only the attribute can refuse the record; Value1 may be absent and is handed over
    // regardless.
    if (!out.Required("attribute", Attribute))
        return false;
    out.Always("value1", Value1);
    out.ClientDeviceTs(ClientDeviceTs);
    out.Taxonomy(Taxonomy);
    out.Number("value2", Value2);
    out.Number("value3", Value3);
    out.Text("value4", Value4);
    out.AsText("overrideSnid", OverrideSnid);
    out.Number("vyid", Vyid);
    return true;
}

bool EncryptAssociateCall::Write(CallWriter& out) const
{
    static constexpr std::array<std::string_view, 6> allowed = {"value",  "kingdom", "class",
                                                                "family", "genus",   "value4"};
    // The list must be there, must not be empty and may hold only the names above. The empty test
    // is needed because all_of is true for no elements. A list of value and class passes, and one
    // that also names value3 fails.
    const bool fieldsValid =
        EncryptFields && !EncryptFields->empty() && std::ranges::all_of(*EncryptFields, [](const std::string& field) {
            return std::ranges::find(allowed, field) != allowed.end();
        });
    // The three results are not tested one by one: each check runs even after an earlier one
    // failed, and Checked() answers for them together. Other records stop at their first failed
    // condition.
    out.Check(fieldsValid, "invalid encryptFields array");
    out.Check(Given(Key), "!string.IsNullOrEmpty(key)");
    out.Check(Given(Value), "!string.IsNullOrEmpty(value)");
    if (!out.Checked())
        return false;
    // The dereference relies on the early return above, since an absent list makes fieldsValid
    // false.
    out.TextList("encryptFields", *EncryptFields);
    out.Always("key", Key);
    out.Always("value", Value);
    out.ClientDeviceTs(ClientDeviceTs);
    out.Taxonomy(Taxonomy);
    out.Number("value3", Value3);
    out.Text("value4", Value4);
    out.AsText("overrideSnid", OverrideSnid);
    out.Number("vyid", Vyid);
    return true;
}

bool SocialNetworkTransitionCall::Write(CallWriter& out) const
{
    out.ClientDeviceTs(ClientDeviceTs);
    // The keys value2 and value3 do not tell what they carry: the first takes the number of the
    // prior network, the second the prior user identifier as text.
    out.Always("value2", std::optional<std::int64_t>(PriorSnid.Value()));
    out.Always("value3", std::string_view(PriorVyid.ToString()));
    return true;
}

bool MilestoneCall::Write(CallWriter& out) const
{
    // A missing milestone ends the call here; the value below may be absent and does not.
    if (!out.Required("milestone", Milestone))
        return false;
    out.Always("value", Value);
    out.ClientDeviceTs(ClientDeviceTs);
    return true;
}

bool LevelCall::Write(CallWriter& out) const
{
    // Level is a plain int, so level 0 and a level that was never set give the same output.
    out.Always("level", std::optional<std::int64_t>(Level));
    out.ClientDeviceTs(ClientDeviceTs);
    return true;
}

bool SocialCall::Write(CallWriter& out) const
{
    // The conditions run from left to right and stop at the first failure, so the lists are not
    // looked at when the action is missing.
    if (!out.Check(Given(Action), "NotNullOrEmpty(action)") ||
        !CheckLists(out, TargetVyidList, TargetPlayerIds, "targetVyidList and targetPlayerIds cannot both be null",
                    "Length of targetVyidList and targetPlayerIds arrays should be the same"))
        return false;
    out.Always("action", Action);
    out.ClientDeviceTs(ClientDeviceTs);
    out.Number("amount", Amount);
    out.Texts({{"actionObject", ActionObject}, {"attribute1", Attribute1}});
    out.Flag("sampleByUser", SampleByUser);
    out.Number("sampleRate", SampleRate);
    out.Number("targetClientId", TargetClientId);
    out.Number("targetGameId", TargetGameId);
    out.Number("targetSnid", TargetSnid);
    out.List("targetPlayerIds", TargetPlayerIds);
    out.List("targetVyidList", TargetVyidList);
    out.Taxonomy(Taxonomy);
    return true;
}

// Holds the condition and the members common to purchase and use. It is not virtual: each derived
// Write calls it first and then adds its own members behind the shared ones.
bool GoodsCall::WriteShared(CallWriter& out) const
{
    if (!out.Required("goodsName", GoodsName))
        return false;
    out.Always("goodsType", std::string_view(TrackEnums::StringValue(GoodsType)));
    // The key is spelled goodsSubType, with a capital T that the C++ member does not have.
    out.Always("goodsSubType", std::string_view(TrackEnums::StringValue(GoodsSubtype)));
    out.ClientDeviceTs(ClientDeviceTs);
    out.Number("amount1", Amount1);
    out.Number("totalAmount", TotalAmount);
    out.Texts({{"currency1", Currency1},
               {"currency2", Currency2},
               {"currency3", Currency3},
               {"currency4", Currency4},
               {"currencyFlow", CurrencyFlow}});
    out.Number("sampleRate", SampleRate);
    out.Number("value1", Value1);
    out.Number("value2", Value2);
    out.Number("value3", Value3);
    out.Number("value4", Value4);
    out.Number("paidAmount", PaidAmount);
    out.Number("paidBalance", PaidBalance);
    out.Number("freeAmount", FreeAmount);
    out.Number("freeBalance", FreeBalance);
    out.Taxonomy(Taxonomy);
    return true;
}

bool GoodsPurchaseCall::Write(CallWriter& out) const
{
    // A false result must be passed on at once; otherwise the members below would be written for a
    // goods record without a name.
    if (!WriteShared(out))
        return false;
    // The key image_url is spelled with an underscore, unlike its neighbours.
    out.Texts({{"itemCode", ItemCode}, {"image_url", ImageUrl}});
    return true;
}

bool GoodsUseCall::Write(CallWriter& out) const
{
    if (!WriteShared(out))
        return false;
    out.Text("useType", UseType);
    return true;
}

bool EconomyCall::Write(CallWriter& out) const
{
    if (!out.Check(Given(Currency1), "!string.IsNullOrEmpty(currency1)"))
        return false;
    // The first amount and currency are handed over whatever the amount is, 0 included, while
    // further amounts are optional. Here the amounts are doubles; in PaymentCall they are ints.
    out.Always("amount1", Amount1);
    out.Always("currency1", Currency1);
    out.ClientDeviceTs(ClientDeviceTs);
    out.Number("totalAmount", TotalAmount);
    out.Texts(
        {{"currency2", Currency2}, {"currency3", Currency3}, {"currency4", Currency4}, {"currencyFlow", CurrencyFlow}});
    out.Number("amount2", Amount2);
    out.Number("amount3", Amount3);
    out.Number("amount4", Amount4);
    out.Taxonomy(Taxonomy);
    return true;
}

bool PaymentCall::Write(CallWriter& out) const
{
    // The currency is the one condition of a payment. Amount, provider and status are taken as
    // given, so an amount of 0 or below is not refused.
    if (!out.Check(Given(Currency1), "!string.IsNullOrEmpty(currency1)"))
        return false;
    out.Always("amount1", std::optional<std::int64_t>(Amount1));
    out.Always("currency1", Currency1);
    out.Always("provider", std::string_view(TrackEnums::StringValue(Provider)));
    out.ClientDeviceTs(ClientDeviceTs);
    out.Texts({{"transId", TransId}, {"status", Status}, {"kingdom", Kingdom}, {"phylum", Phylum}});
    out.Number("amount2", Amount2);
    return true;
}

bool UserAgentCall::Write(CallWriter& out) const
{
    if (!out.Required("userAgent", UserAgent))
        return false;
    out.ClientDeviceTs(ClientDeviceTs);
    out.Texts({{"browser", Browser}, {"version", Version}, {"os", Os}, {"locale", Locale}});
    return true;
}

bool MessageCall::Write(CallWriter& out) const
{
    // The length rule applies only when both lists are given, so a message addressed by one kind
    // of identifier passes whatever its length.
    if (!CheckLists(out, ToVyidList, TargetPlayerIds, "",
                    "Length of toVyidList and targetPlayerIds arrays should be the same"))
        return false;
    out.Always("channel", Channel);
    out.ClientDeviceTs(OverrideFromTime);
    out.Text("sendKey", SendKey);
    // The writer sees the position of each text and not the name of the member it came from, so
    // the order of this list must be kept, even when some of the texts are empty.
    out.Numbered("overrideKey", {OverrideKey1, OverrideKey2, OverrideKey3, OverrideKey4, OverrideKey5});
    out.Number("overrideExternalSendId", OverrideExternalSendId);
    out.Number("overrideToClientId", OverrideToClientId);
    out.Number("overrideToGameId", OverrideToGameId);
    out.Number("overrideToSnid", OverrideToSnid);
    out.Text("status", Status);
    out.Id("fromPlayerId", FromPlayerId);
    out.List("targetPlayerIds", TargetPlayerIds);
    out.List("toVyidList", ToVyidList);
    out.OverrideTaxonomy(OverrideTaxonomy);
    return true;
}

bool MessageSendKeyCall::Write(CallWriter& out) const
{
    // The send key is tested before the lists, and a missing key ends the checks.
    if (!out.Check(Given(SendKey), "NotNullOrEmpty(sendKey)") ||
        !CheckLists(out, ToVyidList, ToPidList, "", "Length of Pid and Vyid arrays should be the same"))
        return false;
    out.Always("sendKey", SendKey);
    out.Always("status", Status);
    out.ClientDeviceTs(ClientDeviceTs);
    out.List("toVyidList", ToVyidList);
    // ToPidList goes out under the key targetPlayerIds, the same one that MessageCall uses for its
    // list of player identifiers.
    out.List("targetPlayerIds", ToPidList);
    return true;
}

bool MessageClickSendKeyCall::Write(CallWriter& out) const
{
    if (!out.Required("sendKey", SendKey))
        return false;
    out.ClientDeviceTs(ClientDeviceTs);
    out.Numbered("clickType", {ClickType1, ClickType2, ClickType3});
    // The key is sendPrimarySn, without the ending that the member name has; MessageClickCall uses
    // the same spelling.
    out.Number("sendPrimarySn", SendPrimarySnid);
    out.Number("sendPrimaryVyid", SendPrimaryVyid);
    return true;
}

bool MessageClickCall::Write(CallWriter& out) const
{
    out.ClientDeviceTs(ClientDeviceTs);
    // The send key is optional here, as a click may be described by the override members instead;
    // the record with a required key is MessageClickSendKeyCall.
    out.Texts({{"sendKey", SendKey}, {"overrideChannel", OverrideChannel}});
    out.Numbered("overrideKey", {OverrideKey1, OverrideKey2, OverrideKey3, OverrideKey4, OverrideKey5});
    out.Numbered("clickType", {ClickType1, ClickType2, ClickType3});
    out.Number("overrideExternalSendId", OverrideExternalSendId);
    out.Number("overrideFromSnid", OverrideFromSnid);
    out.Number("overrideFromVyid", OverrideFromVyid);
    out.Number("sendPrimarySn", SendPrimarySnid);
    out.Number("sendPrimaryVyid", SendPrimaryVyid);
    out.Id("targetPlayerId", TargetPlayerId);
    out.Id("sendPlayerId", SendPlayerId);
    out.OverrideTaxonomy(OverrideTaxonomy);
    return true;
}

bool BuildSendKeyCall::Write(CallWriter& out) const
{
    // No condition and no ClientDeviceTs: the record only gathers what a send key is to be made
    // from, so Write returns true for any input.
    out.Always("channel", Channel);
    out.Taxonomy(Taxonomy);
    out.Number("externalSendId", ExternalSendId);
    out.Number("fromClientId", FromClientId);
    out.Number("toClientId", ToClientId);
    out.Number("toGameId", ToGameId);
    out.Number("toSnid", ToSnid);
    out.Number("toVyid", ToVyid);
    out.Id("fromPlayerId", FromPlayerId);
    out.Id("targetPlayerId", TargetPlayerId);
    out.Id("sendPlayerId", SendPlayerId);
    return true;
}

bool RebuildSendKeyCall::Write(CallWriter& out) const
{
    // The old key is the one thing that a rebuild cannot do without; the other members are
    // optional changes to it.
    if (!out.Required("sendKeyOld", SendKeyOld))
        return false;
    out.OverrideTaxonomy(OverrideTaxonomy);
    out.Text("overrideChannel", OverrideChannel);
    out.Number("overrideExternalSendId", OverrideExternalSendId);
    // Passed as an optional flag, so leaving it unset is not the same as giving false.
    out.Flag("setNewSendTime", SetNewSendTime);
    out.Numbered("overrideKey", {OverrideKey1, OverrideKey2, OverrideKey3, OverrideKey4, OverrideKey5});
    out.Number("overrideFromClientId", OverrideFromClientId);
    out.Number("overrideToClientId", OverrideToClientId);
    out.Number("overrideToGameId", OverrideToGameId);
    out.Number("overrideToSnid", OverrideToSnid);
    out.Number("overrideToVyid", OverrideToVyid);
    out.Id("overrideFromPlayerId", OverrideFromPlayerId);
    out.Id("overrideTargetPlayerId", OverrideTargetPlayerId);
    out.Id("overrideSendPlayerId", OverrideSendPlayerId);
    return true;
}

} // namespace Corvane::Services::Track
