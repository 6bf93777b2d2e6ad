// Ctrl+C, a closed terminal or a polite kill stops a run between two steps of a battle, so that
// its scratch folder goes as at any other end. The program then dies of that signal all the same.
#pragma once

namespace sancak::autoplay {

// From here on SIGINT, SIGTERM and SIGHUP ask for a stop. One that is ignored stays ignored.
void stopOnSignals();

bool isStopping();

// When a signal asked for the stop, ends the program by it.
void endByTheStoppingSignal();

}  // namespace sancak::autoplay
