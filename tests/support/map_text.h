// The text of small TMX maps, for tests that write their own.
#pragma once

#include <sstream>
#include <string>

namespace sancak {

// An object as the editor writes it, y counted from the top. `keys` is "name=value flag ...".
inline std::string object(const std::string& name, const std::string& keys = "",
                          const std::string& place = "x='1000' y='1400'") {
    std::string xml = "<object name='" + name + "' " + place + "><properties>";
    std::istringstream words(keys);
    for (std::string word; words >> word;) {
        const std::size_t equals = word.find('=');
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        xml += "<property name='" + word.substr(0, equals) + "' value='" + value + "'/>";
    }
    return xml + "</properties></object>";
}

inline std::string group(const std::string& name, const std::string& objects) {
    return "<objectgroup name='" + name + "'>" + objects + "</objectgroup>";
}

// 4000 by 2400 unless told otherwise.
inline std::string tmx(const std::string& content, int columns = 40, int rows = 40) {
    return "<map orientation='orthogonal' tilewidth='100' tileheight='60' width='" +
           std::to_string(columns) + "' height='" + std::to_string(rows) + "'>" + content +
           "</map>";
}

}  // namespace sancak
