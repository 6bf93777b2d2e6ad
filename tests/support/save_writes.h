// How often the save is written, so that a test can tell one deed's write from two, and a way to
// make its writes fail.
#pragma once

#include "engine/descriptor.h"

namespace sancak {

// A folder at the draft's name makes each write fail, as a full disk would, until it is taken
// away. Permissions would not do: the tests run as root.
void blockSaving(bool isBlocked);

// Watches the save's folder from its making on.
class SaveWrites {
public:
    SaveWrites();

    // The writes so far.
    int count();

private:
    Descriptor watch_;
    int count_ = 0;
};

}  // namespace sancak
