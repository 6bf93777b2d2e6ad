// How often the save is written, so that a test can tell one deed's write from two.
#pragma once

namespace sancak {

// Watches the save's folder from its making on.
class SaveWrites {
public:
    SaveWrites();
    ~SaveWrites();
    SaveWrites(const SaveWrites&) = delete;
    SaveWrites& operator=(const SaveWrites&) = delete;

    // The writes so far.
    int count();

private:
    int folder_;
    int count_ = 0;
};

}  // namespace sancak
