// Bakes the terrain's tilesets: a picture and a Tiled tileset file for each.
#include <functional>
#include <sstream>

#include "bake/art/terrain/sheets.h"
#include "bake/common/bakery.h"

namespace sancak::terrain {
namespace {

// Columns and tile count are worked out from the finished picture rather than from the set's
// table, so the two files agree: a picture 800 by 60 pixels gives 8 columns and 8 tiles.
std::string tilesetFile(std::string_view name, const art::Image& sheet) {
    const int columns = sheet.width() / kTileWidth;
    std::ostringstream file;
    file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<tileset version=\"1.8\" name=\"" << name << "\" tilewidth=\"" << kTileWidth
         << "\" tileheight=\"" << kTileHeight << "\" tilecount=\""
         << columns * (sheet.height() / kTileHeight) << "\" columns=\"" << columns << "\">\n"
         << " <image source=\"" << name << ".png\" width=\"" << sheet.width() << "\" height=\""
         << sheet.height() << "\"/>\n</tileset>\n";
    return file.str();
}

void addTileset(bake::Bakery& bakery, std::string_view name,
                const std::function<art::Image()>& paint) {
    const std::string stem = "terrain/" + std::string(name);
    // The job runs later, in Bakery::run, so it keeps its own copies of the stem and the painter.
    // It is named after the picture alone: `--only` is matched against a name like
    // "terrain/peak.png", and the .tsx goes with it. If the picture cannot be saved, the .tsx is
    // not written.
    bakery.add(stem + ".png", [&bakery, name, stem, paint](const std::string& path) {
        const art::Image sheet = paint();
        return sheet.savePng(path) &&
               bake::writeFile(bakery.target(stem + ".tsx"), tilesetFile(name, sheet));
    });
}

template <typename Kind>
void addTilesets(bake::Bakery& bakery, std::size_t count) {
    for (std::size_t index = 0; index < count; ++index) {
        // The index becomes the enum value, and setOf uses that value to index the table again, so
        // an enum and its table must keep the same order.
        const auto kind = static_cast<Kind>(index);
        addTileset(bakery, setOf(kind).name, [kind] { return sheetOf(kind, Season::Summer); });
        if (setOf(kind).winterName.empty()) continue;
        addTileset(bakery, setOf(kind).winterName,
                   [kind] { return sheetOf(kind, Season::Winter); });
    }
}

}  // namespace
}  // namespace sancak::terrain

int main(int argc, char** argv) {
    using namespace sancak::terrain;
    sancak::bake::Bakery bakery("terrain", argc, argv);
    addTilesets<Piece>(bakery, kPieceSets.size());
    addTilesets<Ground>(bakery, kGroundSets.size());
    return bakery.run();
}
