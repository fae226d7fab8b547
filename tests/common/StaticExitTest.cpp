#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    int status;
    std::string output;
};

// Runs the program from the test's own folder with one extra environment setting.
Outcome runWith(const std::string& environment) {
    const std::string command = "env " + environment + " ./StatischeRessourcen 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return {-1, "popen failed"};
    std::string output;
    std::array<char, 512> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), pipe))
        output += chunk.data();
    return {::pclose(pipe), output};
}

struct ExitCase {
    const char* what;
    const char* environment;
};

// Sounds, sound buffers, textures and fonts held in static storage go away after main has
// returned; the order in which that happens must not crash nor upset the audio device.
TEST(StaticResources, AProgramHoldingThemExitsCleanly) {
    const ExitCase cases[] = {
        {"with a (null) sound device", "ALSOFT_DRIVERS=null"},
        {"without any sound device", "ALSOFT_DRIVERS=keines"},
        {"with the machine's own sound settings", "-u ALSOFT_DRIVERS"},
    };
    for (const ExitCase& c : cases) {
        const Outcome run = runWith(c.environment);
        ASSERT_TRUE(WIFEXITED(run.status)) << c.what << "\n" << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 0) << c.what << "\n" << run.output;
        EXPECT_EQ(run.output.find("AL lib"), std::string::npos) << c.what << "\n" << run.output;
        EXPECT_EQ(run.output.find("rror"), std::string::npos) << c.what << "\n" << run.output;
        EXPECT_EQ(run.output.find("Resourcemanager"), std::string::npos) << c.what << "\n" << run.output;
    }
}

} // namespace
