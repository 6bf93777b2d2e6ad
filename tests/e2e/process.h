// Private networks, and programs started inside them. A program never outlives its `Process`, nor
// the test program should that crash.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "lan/socket.h"
#include "support/test_engine.h"

namespace sancak::e2e {

using Words = std::vector<std::string>;

// Empty when the file cannot be read.
std::string contentsOf(const std::string& file);

// A network namespace with nothing in it. The thread that makes one moves into it.
class Network {
public:
    // Why this user may not make any, or nothing. To be asked before a thread is started.
    static std::optional<std::string> obstacle();

    Network();

    bool enter() const;
    // How another program can name it.
    std::string path() const;

private:
    Socket handle_;
};

class Process {
public:
    // Of the test's own environment the program gets only the PATH and the sanitizers' options.
    Process(const Network& network, const Words& command, const Words& environment = {});
    ~Process();

    void send(int signal);
    bool hasEnded();
    // Waits for the end. As in a shell, death by a signal is 128 and its number; a hang is -1.
    int exitStatus();

    std::string output() const { return contentsOf(folder_.path() + "/output"); }
    std::string errors() const { return contentsOf(folder_.path() + "/errors"); }

private:
    TemporaryFolder folder_;
    pid_t id_ = -1;
    std::optional<int> status_;
};

}  // namespace sancak::e2e
