/*
 * Writes a draft out as the XML text of a Tiled map. tmxOf puts down the header, the tilesets, the
 * tile layers and two groups of objects, in that order, and the helpers append to its one stream.
 * A layer's tile numbers are laid out as bytes, packed with zlib and then spelt in base64. They
 * only mean something together with the first numbers of the tilesets, so both rest on
 * firstTileOf.
 */
#include "bake/maps/tmx.h"

#include <zlib.h>

#include <sstream>

#include "bake/maps/draft.h"
#include "bake/maps/tiling.h"

namespace sancak::maps {
namespace {

// Takes any value that can be streamed. The space in front lets calls be chained straight after a
// tag's name. Only the value is escaped, not the name.
template <typename T>
std::string attribute(std::string_view name, const T& value) {
    std::ostringstream plain;
    plain << value;
    std::string text = ' ' + std::string(name) + "=\"";
    for (const char letter : plain.str()) {
        // A quote would end the value early, and the other two would start markup. Each becomes
        // its character code, so a<b is written as a&#60;b.
        const bool special = letter == '"' || letter == '<' || letter == '&';
        text += special ? "&#" + std::to_string(letter) + ';' : std::string(1, letter);
    }
    return text + '"';
}

std::vector<Bytef> compressed(const Grid<int>& tiles) {
    std::vector<Bytef> bytes;
    for (const int tile : tiles.values()) {
        // Four bytes to a tile, lowest first, whatever the machine's own order: tile 300 becomes
        // 44, 1, 0, 0.
        for (const int shift : {0, 8, 16, 24}) bytes.push_back(static_cast<Bytef>(tile >> shift));
    }
    // compressBound gives the worst case, so the buffer is large enough for any input. compress
    // then overwrites size with the length it used, and the resize cuts off the rest.
    uLongf size = compressBound(bytes.size());
    std::vector<Bytef> packed(size);
    compress(packed.data(), &size, bytes.data(), bytes.size());
    packed.resize(size);
    return packed;
}

std::string base64(const std::vector<Bytef>& bytes) {
    constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - start);
        // Up to three bytes fill 24 bits from the top. Bytes that the last group lacks stay zero.
        unsigned bits = 0;
        for (std::size_t index = 0; index < count; ++index)
            bits |= bytes[start + index] << (16 - 8 * index);
        for (std::size_t digit = 0; digit < 4; ++digit) {
            // A group of count bytes needs count + 1 digits, and the rest is padding: the single
            // byte 77 gives digits 19 and 16, so TQ==.
            text += digit <= count ? kDigits[bits >> (18 - 6 * digit) & 63] : '=';
        }
    }
    return text;
}

// A winter map names the winter sheets, whose tiles lie where the summer ones do.
template <typename Set>
void writeTilesets(std::ostream& file, std::size_t count, terrain::Season season) {
    for (std::size_t index = 0; index < count; ++index) {
        // The index becomes an enumerator, so the enum and its table of sets must keep the same
        // order. The type also picks the overloads of firstTileOf and setOf.
        const auto set = static_cast<Set>(index);
        file << " <tileset" << attribute("firstgid", firstTileOf(set))
             << attribute("source",
                          "../terrain/" + std::string(nameIn(setOf(set), season)) + ".tsx")
             << "/>\n";
    }
}

void writeLayer(std::ostream& file, const Layer& layer, int id) {
    file << " <layer" << attribute("id", id) << attribute("name", layer.name)
         << attribute("width", layer.tiles.width()) << attribute("height", layer.tiles.height());
    // Left out for a full layer, since Tiled takes a missing opacity as 1.
    if (layer.opacity < 1) file << attribute("opacity", written(layer.opacity));
    file << ">\n  <data encoding=\"base64\" compression=\"zlib\">"
         << base64(compressed(layer.tiles)) << "</data>\n </layer>\n";
}

void writeObject(std::ostream& file, const Object& object, int id) {
    file << "  <object" << attribute("id", id) << attribute("name", object.name)
         << attribute("x", std::lround(object.point.x))
         << attribute("y", std::lround(object.point.y));
    // An object without a width is written as a bare point, whatever its height.
    if (object.size.x > 0) {
        file << attribute("width", std::lround(object.size.x))
             << attribute("height", std::lround(object.size.y));
    }
    // With no keys the tag closes itself, and no empty list of properties is written.
    if (object.keys.empty()) {
        file << "/>\n";
        return;
    }
    file << ">\n   <properties>\n";
    for (const auto& [key, value] : object.keys) {
        file << "    <property" << attribute("name", key) << attribute("value", value) << "/>\n";
    }
    file << "   </properties>\n  </object>\n";
}

}  // namespace

std::string tmxOf(const Draft& draft) {
    // Pointers to the draft's own lists, in the order in which their objects are numbered.
    const std::array groups{std::pair{"objects", &draft.objects},
                            std::pair{"guideAreas", &draft.script}};
    std::ostringstream file;
    file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\""
         << attribute("width", draft.plan.width) << attribute("height", draft.plan.height)
         << attribute("tilewidth", kTileWidth) << attribute("tileheight", kTileHeight)
         << attribute("nextlayerid", draft.layers.size() + groups.size() + 1)
         << attribute("nextobjectid", draft.objects.size() + draft.script.size() + 1) << ">\n";
    // Dereferenced unchecked, so the plan must have a map line by now.
    const auto season =
        draft.plan.first("map")->says("snow") ? terrain::Season::Winter : terrain::Season::Summer;
    // Grounds go before pieces, as in tilesBefore, which keeps the first numbers rising through
    // the file.
    writeTilesets<terrain::Ground>(file, terrain::kGroundSets.size(), season);
    writeTilesets<terrain::Piece>(file, terrain::kPieceSets.size(), season);

    // Both counters rise before use, so ids begin at 1. Layers and groups share one run, and the
    // objects of both groups share the other. Three layers and two groups take ids 1 to 5, and the
    // header promises 6 as the next; a further group has to go into groups to be counted there.
    int layerId = 0;
    int objectId = 0;
    for (const Layer& layer : draft.layers) writeLayer(file, layer, ++layerId);
    for (const auto& [name, objects] : groups) {
        file << " <objectgroup" << attribute("id", ++layerId) << attribute("name", name) << ">\n";
        for (const Object& object : *objects) writeObject(file, object, ++objectId);
        file << " </objectgroup>\n";
    }
    file << "</map>\n";
    return file.str();
}

}  // namespace sancak::maps
