/*
 * Gathers named jobs and runs them on a pool of threads, each writing to a path under the output
 * folder. The constructor reads the options first, because add uses the `--only` text to drop jobs
 * as they come in. run then hands the kept jobs to inParallel, which returns once all of them are
 * done. Jobs run side by side outside any lock, so whatever they share they must guard themselves;
 * only the counts and messages are guarded here.
 */
#include "bake/common/bakery.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

namespace sancak::bake {
namespace {

// A terminal gets a running count, a log file only the total. A job that failed is not counted,
// so the total says at a glance whether all was baked.
void showProgress(const std::string& title, int finished, int baked, int total) {
    const bool live = isatty(STDOUT_FILENO) != 0;
    // On a terminal the carriage return rewrites one line; elsewhere nothing is printed until the
    // last job has finished.
    if (!live && finished < total) return;
    std::printf("%s  %s: %d of %d%s", live ? "\r" : "", title.c_str(), baked, total,
                finished == total ? "\n" : "");
    std::fflush(stdout);
}

}  // namespace

Bakery::Bakery(std::string title, int argc, char** argv) : title_(std::move(title)) {
    for (int i = 1; i < argc; i += 2) {
        const std::string_view option = argv[i];
        std::string* value = option == "--from"   ? &from_
                             : option == "--to"   ? &to_
                             : option == "--only" ? &only_
                                                  : nullptr;
        // Options come in pairs, so an option that is the last argument has no value and is
        // refused like an unknown one. A repeated option overrides the earlier one.
        if (value == nullptr || i + 1 == argc) {
            std::fprintf(stderr, "usage: %s [--from DIR] [--to DIR] [--only TEXT]\n", argv[0]);
            std::exit(EXIT_FAILURE);
        }
        *value = argv[i + 1];
    }
}

std::string Bakery::source(std::string_view name) const {
    return std::filesystem::path(from_) / name;
}

std::string Bakery::target(std::string_view name) const {
    const auto path = std::filesystem::path(to_) / name;
    // An error in making the folder is dropped here, since writing the file will then fail and be
    // reported by run.
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(path.parent_path(), reportedByTheWrite);
    return path;
}

void Bakery::add(std::string name, Job job) {
    if (name.find(only_) != std::string::npos) jobs_.push_back({std::move(name), std::move(job)});
}

int Bakery::run() const {
    // Most likely a misspelt name, which would otherwise look like a bake with nothing to do.
    if (!only_.empty() && jobs_.empty()) {
        std::fprintf(stderr, "%s: nothing to bake has \"%s\" in its name\n", title_.c_str(),
                     only_.c_str());
        return EXIT_FAILURE;
    }
    const int total = static_cast<int>(jobs_.size());
    std::mutex reporting;
    int finished = 0;
    int baked = 0;
    inParallel(total, [&](int index) {
        const auto& [name, job] = jobs_[index];
        const bool isBaked = job(target(name));
        // Taken after the job, so that jobs do not wait for each other but the counts and the
        // lines printed stay whole.
        const std::lock_guard lock(reporting);
        if (!isBaked) std::fprintf(stderr, "\ncould not bake %s\n", name.c_str());
        baked += isBaked ? 1 : 0;
        showProgress(title_, ++finished, baked, total);
    });
    return baked == total ? EXIT_SUCCESS : EXIT_FAILURE;
}

void inParallel(int count, const std::function<void(int)>& work) {
    // hardware_concurrency may return 0 where the number is unknown.
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::atomic<int> next = 0;
    std::vector<std::jthread> workers(std::clamp(count, 0, cores));
    // Each jthread joins when the vector is destroyed, before `next` is, so the references the
    // workers hold stay good. Work must not throw: an exception leaving a thread ends the program.
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // The atomic step gives each index to one worker, in rising order.
            for (int index = next++; index < count; index = next++) work(index);
        });
    }
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

bool writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes what is still buffered, so a full disk shows up in good() and is not lost in
    // the destructor.
    file.close();
    return file.good();
}

}  // namespace sancak::bake
