// One of the lobby's slots: a player heard on the local network, and the button that shows them.
// The slots outlive the menus; a button lives only as long as its menu.
#pragma once

#include <string>

namespace sancak {

class Sprite;

struct NetworkPlayer {
    std::string ip;  // dotted text; empty while the slot is free
    std::string name;
    Sprite* button = nullptr;
};

}  // namespace sancak
