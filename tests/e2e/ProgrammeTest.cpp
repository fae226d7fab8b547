// What every game's program shows the system from outside, before any window opens.

#include "CommandOutput.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// The program's dynamic symbol table, as the loader (and a graphics driver) sees it.
std::string dynamicSymbols(const std::string& program) {
    return commandOutput("nm -D --defined-only '" + std::string(TEST_BIN_DIR) + "/" + program + "'");
}

} // namespace

class Programme : public ::testing::TestWithParam<const char*> {};

// Drivers of machines with two graphics processors pick the faster one for a program whose
// dynamic symbol table holds these two data symbols.
TEST_P(Programme, AsksForTheFasterGraphicsProcessor) {
    const std::string program = GetParam();
    const std::string symbols = dynamicSymbols(program);
    EXPECT_NE(symbols.find(" D NvOptimusEnablement\n"), std::string::npos) << program << ":\n" << symbols;
    EXPECT_NE(symbols.find(" D AmdPowerXpressRequestHighPerformance\n"), std::string::npos) << program;
}

// Named by the game, so that each game's label can pick its own program.
INSTANTIATE_TEST_SUITE_P(EveryGame, Programme,
                         ::testing::Values("Kartenwirt", "Mauerball", "Wabenfall", "Prallduell",
                                           "Zeigerkunst"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });
