#include "Highscore.hpp"

#include "FileReplacement.hpp"
#include "HighscoreLock.hpp"
#include "RegularFile.hpp"
#include "Utf8.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <utility>

using namespace kit;

namespace zeigerkunst {

const char* const HighscorePath = "../../Daten/Zeigerkunst/Highscore.txt";

namespace {
const std::size_t ReadLimit = 4096;             // bytes of the file looked at; ten values need far fewer
const float CentreX = 400.f;                    // lines are centred on the window's middle
const float ListTop = 40.f;                     // y of the best line; the score line sits below the last
const float LinePitch = 50.f;                   // from one list line to the next
const float ScoreLineBottom = 590.f;            // the score line ends here
const sf::Color MarkColour(255, 150, 150, 255); // this run's line

std::string formatted(const char* format, float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, static_cast<double>(value));
    return buffer;
}

void centre(sf::Text& text, float y) {
    text.setPosition(CentreX - text.getLocalBounds().width / 2.f, y);
}
} // namespace

StoredList readHighscores(std::istream& in, bool* clean) {
    StoredList values{};
    bool stopped = false;
    std::string head(ReadLimit, '\0');
    in.read(&head[0], static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    // A value that runs into the end of a cut-off file may have lost digits: it is not read.
    const bool cutOff = head.size() == ReadLimit;
    std::istringstream text(head);
    text.imbue(std::locale::classic());
    for (float& value : values) {
        // Blanks up to the end are no value that failed.
        if (!text.good() || (text >> std::ws).eof())
            break;
        float read = 0.f;
        text >> read;
        if (text.fail() || !std::isfinite(read) || (cutOff && text.eof())) {
            stopped = true;
            break;
        }
        value = read;
    }
    // Clean when the values read are all the file holds, so that a rewrite loses nothing.
    if (clean)
        *clean = !stopped && !cutOff && (text >> std::ws).eof();
    return values;
}

StoredList readHighscores(const std::string& path, std::string* unclean) {
    if (unclean)
        unclean->clear();
    try {
        // A list not made yet is empty in silence; anything else in its place is said.
        const RegularFile::Contents file = RegularFile::readHead(path, ReadLimit);
        if (!file.read) {
            if (!file.missing) {
                std::cerr << "Zeigerkunst: cannot read \"" << path << "\" (" << file.problem
                          << "); the list starts empty" << std::endl;
                if (unclean)
                    *unclean = "could not be read (" + file.problem + ")";
            }
            return StoredList{};
        }
        std::istringstream head(file.bytes);
        bool clean = false;
        const StoredList values = readHighscores(head, &clean);
        if (unclean && !clean)
            *unclean = "did not read as a list of scores";
        return values;
    } catch (...) {
        if (unclean)
            *unclean = "could not be read";
        return StoredList{};
    }
}

void bubbleSortDescending(RankedList& values) {
    for (std::size_t pass = values.size() - 1; pass > 0; --pass)
        for (std::size_t i = 0; i < pass; ++i)
            if (values[i + 1] > values[i])
                std::swap(values[i], values[i + 1]);
}

int markedLine(const RankedList& values, float runScore) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == runScore)
            return static_cast<int>(i);
    return -1;
}

std::string listString(float value) {
    return formatted("%f", value);
}

std::string fileLine(float value) {
    return formatted("%g", value) + "\n";
}

bool writeHighscores(const std::string& path, const RankedList& values, const std::string& oldUnreadable) {
    std::string lines;
    for (int i = 0; i < StoredScores; ++i)
        lines += fileLine(values[i]);
    return replaceFile(path, lines, oldUnreadable);
}

bool emptyHighscores(const std::string& path) {
    const HighscoreLock lock(path);
    std::string unclean;
    readHighscores(path, &unclean);
    return replaceFile(path, std::string(), unclean);
}

void buildAndSaveHighscores(const std::string& path) {
    // Another copy ending at the same moment waits here, and then ranks its result into the
    // list this one wrote.
    const HighscoreLock lock(path);
    std::string unclean;
    const StoredList stored = readHighscores(path, &unclean);
    std::copy(stored.begin(), stored.end(), highscores.begin());
    highscores[StoredScores] = score;
    bubbleSortDescending(highscores);
    const int marked = markedLine(highscores, score);
    for (int i = 0; i < ListLines; ++i) {
        sf::Text& line = listTexts[i];
        line.setString(listString(highscores[i]));
        if (i == marked) {
            line.setStyle(sf::Text::Bold | sf::Text::Underlined);
            line.setFillColor(MarkColour);
        }
        centre(line, ListTop + LinePitch * static_cast<float>(i));
    }
    writeHighscores(path, highscores, unclean);
}

void updateScoreLine() {
    scoreText.setString(utf8(listString(score) + " Punkte"));
    centre(scoreText, ScoreLineBottom - scoreText.getLocalBounds().height);
}

} // namespace zeigerkunst
