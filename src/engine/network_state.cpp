#include "engine/network_state.h"

#include <net/route.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace sancak {
namespace {

// The format picks from a line of the table a number that is 0 for "anywhere", and the flags.
bool listsDefaultRoute(const char* table, const char* format) {
    std::ifstream routes(table);
    for (std::string line; std::getline(routes, line);) {
        unsigned destination = 0;
        unsigned flags = 0;
        const bool isRoute = std::sscanf(line.c_str(), format, &destination, &flags) == 2;
        if (isRoute && destination == 0 && (flags & (RTF_UP | RTF_REJECT)) == RTF_UP) return true;
    }
    return false;
}

}  // namespace

bool hasDefaultRoute() {
    return listsDefaultRoute("/proc/net/route", "%*s %x %*s %x") ||
           listsDefaultRoute("/proc/net/ipv6_route", "%*s %x %*s %*s %*s %*s %*s %*s %x");
}

}  // namespace sancak
