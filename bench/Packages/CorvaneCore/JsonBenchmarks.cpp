/*
 * Times JSON reading and writing over one shared text, with Json and JsonReader beside
 * nlohmann::json on the same input. The four parsing benchmarks start from the text in every pass
 * and report a byte rate; the two writing ones parse it once before their loop and time only the
 * output. The functions share nothing but that constant, so they can run in any order or singly
 * under a filter.
 */
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Json/JsonReader.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace Corvane::Core;

namespace {

// A table-state message as the game server sends it: nested objects, arrays of numbers and texts, about 1.3 KB.
constexpr std::string_view TypicalMessage = R"({"command":2010,"resultCode":1,"tableId":48213,"roomId":7,
"stake":25000,"pot":100000,"indicator":38,"pileCount":47,"currentSeat":2,"turnTime":15.5,"isDouble":false,
"seats":[{"seat":0,"userId":"1000234","name":"Ay\u015fe","chips":1250000,"level":34,"xp":0.42,"double":false,
"gifts":[12,7],"crown":null,"discards":[3,17,29]},{"seat":1,"userId":"1000781","name":"Mert","chips":98000,
"level":12,"xp":0.08,"double":true,"gifts":[],"crown":"gold","discards":[55,61]},{"seat":2,"userId":"1003310",
"name":"Deniz","chips":4300000,"level":57,"xp":0.91,"double":false,"gifts":[3],"crown":null,"discards":[]},
{"seat":3,"userId":"1009921","name":"Cem \"the rock\"","chips":12000,"level":3,"xp":0.5,"double":false,
"gifts":[1,2,3],"crown":null,"discards":[104,8,90,77]}],"hand":[0,1,2,15,16,17,30,31,44,45,58,71,84,97,105],
"spectators":[{"userId":"1007000","name":"Eda"},{"userId":"1007001","name":"Can"}],"settings":{"private":false,
"fast":true,"folding":false,"minLevel":5,"title":"Masa 12"},"serverTime":1735400000123})";

void KitDeserialize(benchmark::State& state)
{
    // The parsed value is a temporary, so destroying it is timed along with building it.
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::Deserialize(TypicalMessage));
    // Total bytes over the whole run: 1000 passes over a 1300-byte text would give 1,300,000,
    // which the library divides by elapsed time.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TypicalMessage.size()));
}
BENCHMARK(KitDeserialize);

void KitReaderReadObject(benchmark::State& state)
{
    for (auto _ : state) {
        // Built inside the loop, so each pass gets a fresh reader and pays for its construction.
        JsonReader reader(TypicalMessage);
        benchmark::DoNotOptimize(reader.ReadObject());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TypicalMessage.size()));
}
BENCHMARK(KitReaderReadObject);

void NlohmannParse(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(TypicalMessage));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TypicalMessage.size()));
}
BENCHMARK(NlohmannParse);

void NlohmannOrderedParse(benchmark::State& state)
{
    // Unlike json, which sorts object keys, ordered_json keeps them in the order of the text.
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(TypicalMessage));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TypicalMessage.size()));
}
BENCHMARK(NlohmannOrderedParse);

void KitSerialize(benchmark::State& state)
{
    const Variant message = Json::Deserialize(TypicalMessage);
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::Serialize(message));
}
BENCHMARK(KitSerialize);

void NlohmannDump(benchmark::State& state)
{
    const auto message = nlohmann::json::parse(TypicalMessage);
    // Without arguments dump() writes compact text, with no indentation or line breaks.
    for (auto _ : state)
        benchmark::DoNotOptimize(message.dump());
}
BENCHMARK(NlohmannDump);

} // namespace
