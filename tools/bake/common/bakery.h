// What every baker shares: its command line, and a list of jobs that it runs on all cores while
// it shows how far it has come.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sancak::bake {

class Bakery {
public:
    // A job is handed the path of the file that it is named after; that file's folder exists.
    using Job = std::function<bool(const std::string& path)>;

    // Reads `--from DIR` (the hand-written sources), `--to DIR` (the baked assets) and
    // `--only TEXT` (just the jobs whose name holds the text). Exits on a bad command line.
    Bakery(std::string title, int argc, char** argv);

    std::string source(std::string_view name) const;
    // Where an asset goes. Makes its folder.
    std::string target(std::string_view name) const;

    // Jobs start in the order given, so the longest ones go first.
    void add(std::string name, Job job);
    // Returns the program's exit status: a failure where a job failed or `--only` named none.
    int run() const;

private:
    struct NamedJob {
        std::string name;
        Job job;
    };

    std::string title_;
    std::string from_ = "assets";
    std::string to_ = "build/assets";
    std::string only_;
    std::vector<NamedJob> jobs_;
};

// Calls work(0) to work(count - 1), spread over all cores.
void inParallel(int count, const std::function<void(int)>& work);

std::optional<std::string> readFile(const std::string& path);
bool writeFile(const std::string& path, std::string_view bytes);

}  // namespace sancak::bake
