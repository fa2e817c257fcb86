// Runs a fuzz target without the fuzzing engine, so that the ordinary build compiles every target and the test run
// exercises it under the sanitizers: over the files named on the command line, or else over a fixed set of inputs
// made from a seeded generator (random bytes, and random texts of JSON's punctuation, digits and words).

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr int GeneratedInputs = 400;
constexpr std::size_t LongestInput = 512;
constexpr std::uint32_t Seed = 20261229;

void Feed(const std::string& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::string RandomBytes(std::mt19937& random)
{
    std::string input(random() % LongestInput, '\0');
    for (char& byte : input)
        byte = static_cast<char>(random() % 256);
    return input;
}

std::string RandomText(std::mt19937& random)
{
    static constexpr std::array<std::string_view, 24> pieces = {
        "{",          "}",        "[",          "]",          ",",    ":",      "\"",   "\\",
        "0",          "-1",       "1e999",      "2147483648", "true", "false",  "null", "\"id\"",
        "\"result\"", "\"data\"", "\"status\"", "\"chips\"",  " ",    "\u00e7", "\x01", "\n"};
    std::string input;
    const std::size_t count = random() % 64;
    for (std::size_t i = 0; i < count; ++i)
        input += pieces[random() % pieces.size()];
    return input;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            std::ifstream file(argv[i], std::ios::binary);
            if (!file) {
                std::cerr << "cannot read " << argv[i] << '\n';
                return 1;
            }
            Feed(std::string(std::istreambuf_iterator<char>(file), {}));
        }
        return 0;
    }
    for (const std::string_view fixed : {"", "{}", "[]", "null", "\"\"", "{\"id\":0}"})
        Feed(std::string(fixed));
    std::mt19937 random(Seed);
    for (int i = 0; i < GeneratedInputs; ++i)
        Feed(i % 2 == 0 ? RandomBytes(random) : RandomText(random));
    std::cout << "replayed " << GeneratedInputs + 6 << " inputs\n";
    return 0;
}
