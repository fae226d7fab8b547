// The trainer's highscore corpus and the inputs that once broke its reader, fed through the
// reader the trainer uses, so the promises in Zusagen.hpp hold without clang.
#include "Corpus.hpp"
#include "Promises.hpp"

#include "Highscore.hpp"

#include <gtest/gtest.h>

#include <sstream>

using namespace zeigerkunst;

using corpus::inputs;
using corpus::TempFile;

namespace {

TEST(LeserKorpus, EveryHighscoreInputKeepsTheReadersPromises) {
    const auto files = inputs("Highscore");
    ASSERT_FALSE(files.empty()) << "no corpus";
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(highscorePromises(bytes), "") << name;
}

// The trainer opens its file by path: the same bytes on the disk read the same.
TEST(LeserKorpus, AHighscoreFileReadsAsItsBytes) {
    for (const auto& [name, bytes] : inputs("Highscore")) {
        std::istringstream in(bytes);
        EXPECT_EQ(readHighscores(TempFile(bytes).path()), readHighscores(in)) << name;
    }
}

} // namespace
