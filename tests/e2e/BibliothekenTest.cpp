// What each game's logic library and the kit's libraries give the linker: every name they
// define lies in their own namespace, so a program that links two games' libraries (a test, a
// benchmark, a launcher of all five) cannot have one game's Stein or Zelle silently taken for
// the other's.

#include "CommandOutput.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The external symbols an archive defines, mangled, as the linker sees them.
std::vector<std::string> definedSymbols(const std::string& archive) {
    const std::string listing = commandOutput("nm --defined-only --extern-only '" + archive + "'");
    std::vector<std::string> symbols;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        // "<address> <type> <name>"; member headers ("file.o:") and blank lines have no type.
        std::istringstream words(line);
        std::string address, type, name;
        if (words >> address >> type >> name)
            symbols.push_back(name);
    }
    return symbols;
}

// The outermost scope a mangled name lies in (Itanium C++ ABI): "std" for the standard
// library's, the namespace's (or class's) name for a nested one, and "" for one at global
// scope: a C name, a global variable, a function, operator or class of no namespace. Special
// names (a vtable, type information, a guard variable, a thunk, a function's local static,
// AddressSanitizer's mark of a global) are judged by the entity they belong to; the type
// information of a type of no name (a function's type, a pointer's), the same in every
// program that has it, is "*".
std::string outermostScope(std::string name) {
    const std::string odrMark = "__odr_asan.";
    if (name.rfind(odrMark, 0) == 0)
        name.erase(0, odrMark.size());
    if (name.rfind("_Z", 0) != 0)
        return "";
    name.erase(0, 2);
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (const char* prefix : {"TV", "TI", "TS", "TT", "GV", "GR", "Z"})
            if (name.rfind(prefix, 0) == 0) {
                name.erase(0, std::string(prefix).size());
                stripped = true;
            }
        // A this-adjusting thunk: Th<offset>_ or Tv<offset>_<offset>_.
        if (name.rfind("Th", 0) == 0 || name.rfind("Tv", 0) == 0) {
            const std::size_t underscores = name[1] == 'h' ? 1 : 2;
            std::size_t at = 2;
            for (std::size_t seen = 0; seen < underscores && at < name.size(); ++at)
                seen += name[at] == '_';
            name.erase(0, at);
            stripped = true;
        }
    }
    const auto standard = [](const std::string& rest) {
        return rest.size() > 1 && rest[0] == 'S' && std::islower(static_cast<unsigned char>(rest[1]));
    };
    if (name.empty())
        return "?";
    if (name[0] == 'N') {
        // A nested name: its first component is the outermost scope.
        name.erase(0, 1);
        while (!name.empty() && std::string("rVKRO").find(name[0]) != std::string::npos)
            name.erase(0, 1);
        if (standard(name)) // St, Sa, Ss, ...: the standard library's abbreviations
            return "std";
        std::size_t digits = 0;
        while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits])))
            ++digits;
        if (digits == 0)
            return "?";
        return name.substr(digits, std::stoul(name.substr(0, digits)));
    }
    if (standard(name))
        return "std";
    // The allocation functions the standard library defines at global scope (placement new
    // and delete, inline in <new>).
    for (const char* allocation : {"nw", "na", "dl", "da"})
        if (name.rfind(allocation, 0) == 0)
            return "std";
    if (std::string("FPROKAMD").find(name[0]) != std::string::npos)
        return "*";
    return "";
}

// The names of the archive that lie outside the scopes given, one a line.
std::string strays(const std::string& archive, const std::set<std::string>& scopes) {
    std::string found;
    for (const std::string& symbol : definedSymbols(archive)) {
        // The C++ runtime's reference to its exception personality, in every object.
        if (symbol.rfind("DW.ref.", 0) == 0)
            continue;
        const std::string scope = outermostScope(symbol);
        if (scope != "*" && !scopes.count(scope))
            found += symbol + "\n";
    }
    return found;
}

struct Library {
    const char* game;
    const char* ownNamespace;
    const char* archive;
};

// A library is shown by its game's name, in the test's name too.
void PrintTo(const Library& library, std::ostream* out) {
    *out << library.game;
}

const Library GameLibraries[] = {
    {"Kartenwirt", "kartenwirt", KARTENWIRT_LOGIC},    {"Mauerball", "mauerball", MAUERBALL_LOGIC},
    {"Wabenfall", "wabenfall", WABENFALL_LOGIC},       {"Prallduell", "prallduell", PRALLDUELL_LOGIC},
    {"Zeigerkunst", "zeigerkunst", ZEIGERKUNST_LOGIC},
};

} // namespace

// How names are told apart, on names whose scope is known.
TEST(MangledScope, IsTheOutermostNamespaceOrNoneAtGlobalScope) {
    const struct {
        const char* symbol;
        const char* scope;
    } cases[] = {
        {"_ZN9mauerball5Stein4kindEv", "mauerball"},            // mauerball::Stein::kind()
        {"_ZNK9mauerball5SteinC2Ei", "mauerball"},              // a const member, a constructor
        {"_ZTVN9wabenfall5SteinE", "wabenfall"},                // vtable for wabenfall::Stein
        {"_ZThn16_N3kit6ButtonD1Ev", "kit"},                    // a thunk to kit::Button's destructor
        {"_ZZN10prallduell4Duell3runEvE5first", "prallduell"},  // a local static of a member
        {"_ZGVZN11zeigerkunst3boxEvE1b", "zeigerkunst"},        // its guard variable
        {"_ZN2sf11emptyStringE", "sf"},                         // sf::emptyString
        {"_ZNSt6vectorIN9mauerball5ZelleESaIS1_EED2Ev", "std"}, // std::vector<mauerball::Zelle>
        {"_ZSt4swapIiEvRT_S1_", "std"},                         // std::swap<int>
        {"_ZN3kit9resourcesEv", "kit"},                         // kit::resources()
        {"_ZTIPFvRN2sf12RenderWindowEE", "*"},                  // typeinfo for void (*)(sf::RenderWindow&)
        {"__odr_asan._ZN9mauerball5phaseE", "mauerball"},       // AddressSanitizer's mark of it
        {"_ZN2sfeqIfEEbRKNS_7Vector2IT_EES5_", "sf"},           // sf::operator==<float>
        {"_ZnwmPv", "std"},                                     // placement new
        {"_ZeqRK5SteinS1_", ""},                                // ::operator==(Stein const&, ...)
        {"_Z9resourcesv", ""},                                  // ::resources()
        {"_ZN5Stein4kindEv", "Stein"},                          // a member of a class at global scope
        {"_ZTV5Stein", ""},                                     // vtable for ::Stein
        {"_Z6Randomii", ""},                                    // ::Random(int, int)
        {"gameState", ""},                                      // a global variable
        {"noteStop", ""},                                       // a C function
    };
    for (const auto& c : cases)
        EXPECT_EQ(outermostScope(c.symbol), c.scope) << c.symbol;
}

class Bibliothek : public ::testing::TestWithParam<Library> {};

// The game defines nothing outside its namespace but the kit's resource cache for its own
// data and what it instantiates of SFML and the standard library.
TEST_P(Bibliothek, DefinesItsNamesInTheGamesNamespace) {
    const Library& library = GetParam();
    EXPECT_FALSE(definedSymbols(library.archive).empty()) << library.archive;
    EXPECT_EQ(strays(library.archive, {library.ownNamespace, "kit", "sf", "std", "__gnu_cxx"}), "")
        << library.archive;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Bibliothek, ::testing::ValuesIn(GameLibraries),
                         [](const ::testing::TestParamInfo<Library>& info) {
                             return std::string(info.param.game);
                         });

// The kit's libraries keep theirs in namespace kit; the empty text is SFML's, in sf.
TEST(KitBibliotheken, DefineTheirNamesInNamespaceKit) {
    for (const char* archive : {UTILITIES_LIBRARY, WIDGETS_LIBRARY}) {
        EXPECT_FALSE(definedSymbols(archive).empty()) << archive;
        EXPECT_EQ(strays(archive, {"kit", "sf", "std", "__gnu_cxx"}), "") << archive;
    }
}
