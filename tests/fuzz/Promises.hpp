#pragma once

#include <string>

// What each file reader promises for any bytes whatever, checked by feeding the bytes through
// the game's own reader. Each returns what was broken, or an empty string when every promise
// held. The fuzz targets (ziele/) abort on a broken promise; the ordinary suite replays the
// committed corpora and the inputs that once broke a reader through the same checks.
//
// The expected values are worked out here from the file formats, not asked of the readers:
// - a level file is its non-blank characters in reading order, "F", "P", "N" bricks and any
//   other character an empty cell, the cells after the end of the file empty, and nothing
//   taken from the stream after the 225th cell character;
// - a status file is the decimal digits after leading blanks and a plus sign, a level of
//   0..65535, 0 when there are no digits (a minus sign among them) or the number does not fit;
// - a highscore file is ten finite values; as many as the file holds as plain decimal numbers
//   in its first lines are read as written, and a value that cannot be read ends the list
//   with zeros. Ranked with a run's score the eleven values fall in descending order and the
//   run's line is marked.
std::string levelPromises(const std::string& bytes);
std::string statusPromises(const std::string& bytes);
std::string highscorePromises(const std::string& bytes);
