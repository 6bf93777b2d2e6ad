// What the machine knows by itself about its network. Nothing is sent to find out.
#pragma once

namespace sancak {

// There is a way out to the internet, over IPv4 or IPv6.
bool hasDefaultRoute();

}  // namespace sancak
