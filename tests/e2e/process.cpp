/*
 * Starts programs inside network namespaces and gathers what they print in files. The thread that
 * makes a Network moves into it, and the Network keeps it open by a descriptor, through which a
 * forked child enters it before exec. hasEnded normally reaps the child and keeps its status, and
 * the other methods ask it before they signal or report.
 */
#include "e2e/process.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "e2e/waiting.h"

namespace sancak::e2e {
namespace {

constexpr int kCannotStart = 127;
constexpr int kKilledBySignal = 128;
constexpr std::array kInherited{"PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "TSAN_OPTIONS",
                                "UBSAN_OPTIONS"};

bool tellKernel(const char* file, const std::string& text) {
    // Flushed before the stream is tested, since a refused write would otherwise show only after
    // the answer was given.
    return static_cast<bool>(std::ofstream(file) << text << std::flush);
}

// Root in name only, which is enough to lay cables between networks of one's own.
bool becomeRootOfOwnNamespace() {
    // Both ids are read before unshare, after which they are unmapped. The kernel takes the
    // gid_map of an ordinary user only once setgroups is denied.
    const std::string user = std::to_string(getuid());
    const std::string group = std::to_string(getgid());
    return unshare(CLONE_NEWUSER) == 0 && tellKernel("/proc/self/setgroups", "deny") &&
           tellKernel("/proc/self/uid_map", "0 " + user + " 1") &&
           tellKernel("/proc/self/gid_map", "0 " + group + " 1");
}

std::vector<char*> pointersTo(const Words& words) {
    std::vector<char*> pointers;
    for (const std::string& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::string contentsOf(const std::string& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

std::optional<std::string> Network::obstacle() {
    // Trying is the test, and success leaves this thread in a new network.
    if (unshare(CLONE_NEWNET) == 0) return std::nullopt;
    if (becomeRootOfOwnNamespace() && unshare(CLONE_NEWNET) == 0) return std::nullopt;
    return std::string("This user may not make network namespaces (") + std::strerror(errno) +
           "), and the game must not broadcast on the real network.";
}

Network::Network() {
    if (unshare(CLONE_NEWNET) != 0) return;
    // thread-self, because unshare moves only the calling thread.
    handle_ = Socket(open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC));
}

bool Network::enter() const {
    return setns(handle_.descriptor(), CLONE_NEWNET) == 0;
}

std::string Network::path() const {
    return "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(handle_.descriptor());
}

Process::Process(const Network& network, const Words& command, const Words& environment) {
    Words variables = environment;
    for (const char* name : kInherited) {
        if (const char* value = std::getenv(name))
            variables.push_back(std::string(name) + '=' + value);
    }
    const std::vector<char*> argv = pointersTo(command);
    const std::vector<char*> envp = pointersTo(variables);

    id_ = fork();
    // With a status set, send never gets as far as kill, where an id of -1 would mean every
    // process it may signal.
    if (id_ < 0) status_ = kCannotStart;
    if (id_ != 0) return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A shell has its background jobs ignore it, and they would hand that on.
    std::signal(SIGINT, SIG_DFL);
    if (network.enter() && chdir(folder_.path().c_str()) == 0) {
        dup2(creat("output", S_IRUSR | S_IWUSR), STDOUT_FILENO);
        dup2(creat("errors", S_IRUSR | S_IWUSR), STDERR_FILENO);
        execvpe(argv[0], argv.data(), envp.data());
    }
    // _exit, so that the child does not run the parent's exit handlers or flush its buffers a
    // second time.
    _exit(kCannotStart);
}

// Asked nicely first, so that an X server gives back its shared memory.
Process::~Process() {
    send(SIGTERM);
    if (eventually([this] { return hasEnded(); }, std::chrono::seconds(5))) return;
    send(SIGKILL);
    waitpid(id_, nullptr, 0);
}

void Process::send(int signal) {
    // A reaped id may be given to a stranger, so it is not signalled any more.
    if (!hasEnded()) kill(id_, signal);
}

bool Process::hasEnded() {
    int status = 0;
    // waitpid tells the status of a child only once, so it is kept. SIGKILL, number 9, gives 137.
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBySignal + WTERMSIG(status);
    }
    return status_.has_value();
}

int Process::exitStatus() {
    eventually([this] { return hasEnded(); });
    return status_.value_or(-1);
}

}  // namespace sancak::e2e
