#pragma once

namespace kit {

// Makes sure the program's sounds have somewhere to go. On a machine without a sound device
// OpenAL cannot open its output, and every sound call of the run, the ones at exit included,
// would print an error. Before the first sound object exists we therefore try the output once,
// in a throw-away child process (OpenAL reads its settings only once per process), and when it
// cannot be opened we choose OpenAL Soft's silent "null" output instead: the game then runs
// mute, without complaints. So does a game whose try crashed or hung (a sound server that
// never answers is given ten seconds); each of these says so once on standard error. The start
// always goes on. Safe to call more than once; only the first call looks.
void ensureAudioOutput();

} // namespace kit
