// Bakes every plan of assets/battles into the map of the same name.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bake/common/bakery.h"
#include "bake/maps/baker.h"

namespace {

using namespace sancak;

// The name keeps its extension; it heads each fault and also feeds the plan's seed.
maps::Plan planAt(const std::filesystem::path& path) {
    return maps::readPlan(path.filename(), bake::readFile(path).value_or(""));
}

bool isSound(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    return faults.empty();
}

}  // namespace

int main(int argc, char** argv) {
    bake::Bakery bakery("maps", argc, argv);
    const maps::Plan ages = planAt(bakery.source("battles/ages.txt"));
    if (!isSound(ages.faults)) return EXIT_FAILURE;

    // With an error code, a directory that cannot be opened gives an empty loop instead of an
    // exception, so the error has to be checked afterwards.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(bakery.source("battles"), error)) {
        const std::filesystem::path& source = entry.path();
        if (source.extension() != ".plan") continue;
        // The job holds its own copy of the path, since the directory entry goes away as the loop
        // moves on; `ages` lives until main ends and is shared. A map with faults prints them and
        // is not written.
        bakery.add("maps/" + source.stem().string() + ".tmx",
                   [source, &ages](const std::string& path) {
                       const maps::BakedMap map = maps::bakeMap(planAt(source), ages);
                       return isSound(map.faults) && bake::writeFile(path, map.tmx);
                   });
    }
    if (error) {
        std::fprintf(stderr, "%s: %s\n", bakery.source("battles").c_str(), error.message().c_str());
        return EXIT_FAILURE;
    }
    return bakery.run();
}
