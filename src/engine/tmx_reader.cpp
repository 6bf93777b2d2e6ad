/*
 * Turns the text of a TMX file into a TileMap, or logs a reason and gives null. TileMap::parse
 * makes a TmxReader for one map; it checks the header, which creates the map, then walks the
 * file's parts in order and adds tilesets, layers and objects. A refusal in one step ends the
 * whole load, so no half-read map gets out. The tilesets are sorted at the end, since looking up a
 * tile depends on their order.
 */
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <pugixml.hpp>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/tile_map.h"
#include "engine/tileset.h"

namespace sancak {
namespace {

using Cells = std::vector<std::uint32_t>;

// Far beyond any real map, and small enough that no file can exhaust memory.
constexpr int kLongestSide = 512;
constexpr int kSmallestTile = 4;
constexpr int kLargestTile = 2048;
constexpr std::size_t kMostLayers = 64;
// The map itself is depth 0, so 16 nested groups pass and the 17th is refused; this bounds the
// recursion of readParts.
constexpr int kDeepestGroup = 16;

bool isWithin(int value, int least, int most) {
    return value >= least && value <= most;
}

std::string besideFile(std::string_view file, std::string_view name) {
    // Works on the text alone, without touching the disk: "maps/a.tmx" and "../tiles/b.png" give
    // "tiles/b.png".
    return (std::filesystem::path(file).parent_path() / name).lexically_normal();
}

// Empty on failure, which the caller's count check catches, as a map has at least one cell. A run
// of separators counts as one, so "1,,2" gives two cells.
Cells decodeCsv(std::string_view text) {
    Cells cells;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        if (std::string_view(", \t\r\n").find(*at) != std::string_view::npos) {
            ++at;
            continue;
        }
        const auto [next, error] = std::from_chars(at, end, cells.emplace_back());
        // A letter, a minus sign or a number beyond 32 bits fails. Otherwise at least one digit
        // was read, so the loop moves on.
        if (error != std::errc()) return {};
        at = next;
    }
    return cells;
}

std::string decodeBase64(std::string_view text) {
    constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char letter : text) {
        const std::size_t digit = kDigits.find(letter);
        // Skips line breaks, blanks and the padding at the end.
        if (digit == std::string_view::npos) continue;
        bits = bits << 6 | digit;
        // Each letter brings six bits, and a byte leaves once eight are there. For "TWFu", T is 19
        // and W is 22, together 1238 in 12 bits: the upper eight give 77, the letter M, and four
        // wait for the next letter. Fewer than eight left at the end are dropped.
        if ((bitCount += 6) >= 8) bytes += static_cast<char>(bits >> (bitCount -= 8));
    }
    return bytes;
}

// Empty unless the packed bytes, zlib or gzip, hold exactly `size` bytes.
std::string unpack(std::string packed, std::size_t size) {
    constexpr int kEitherHeader = MAX_WBITS + 32;
    std::string bytes(size, '\0');
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = packed.size();
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = size;
    if (inflateInit2(&stream, kEitherHeader) != Z_OK) return {};
    // Z_STREAM_END says that the data ended within the room given, and no room left says that it
    // was not short. The answer is kept in a variable, because inflateEnd must free the stream
    // either way.
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    return whole ? bytes : std::string();
}

Cells decodeCells(pugi::xml_node data, std::size_t count) {
    const std::string_view encoding = data.attribute("encoding").value();
    const std::string_view compression = data.attribute("compression").value();
    if (encoding == "csv") return decodeCsv(data.child_value());
    if (encoding != "base64") return {};

    std::string bytes = decodeBase64(data.child_value());
    if (compression == "zlib" || compression == "gzip") {
        bytes = unpack(std::move(bytes), count * sizeof(std::uint32_t));
    } else if (!compression.empty()) {
        return {};
    }
    Cells cells(bytes.size() / sizeof(std::uint32_t));
    for (std::size_t i = 0; i < cells.size() * sizeof(std::uint32_t); ++i) {
        // The lowest byte comes first, whatever the machine's own byte order: 5, 1, 0, 0 gives
        // 261. The cast to unsigned char keeps a byte from 128 up from being taken as negative.
        cells[i / 4] |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (i % 4 * 8);
    }
    return cells;
}

// Within a million either way, however large it is written, as the keys are.
float heldNumber(pugi::xml_attribute attribute) {
    constexpr double kLargest = kLargestMapNumber;
    // A missing attribute reads as empty text and so as 0. mapNumber gives no NaN, which clamp
    // would let through.
    return static_cast<float>(std::clamp(mapNumber(attribute.value()), -kLargest, kLargest));
}

// Where the editor shows a layer's contents: offsets add up through the groups that hold it.
Vec2 offsetOf(pugi::xml_node part) {
    return {heldNumber(part.attribute("offsetx")), heldNumber(part.attribute("offsety"))};
}

// An object drawn from a template is the template's object with the placed one's changes.
pugi::xml_attribute attributeOf(pugi::xml_node placed, pugi::xml_node model, const char* name) {
    const pugi::xml_attribute own = placed.attribute(name);
    return own ? own : model.attribute(name);
}

// The editor writes a text cleared on the placed object as an empty one, and reads it back as no
// change: the object keeps the template's.
const char* textOf(pugi::xml_node placed, pugi::xml_node model, const char* name) {
    const char* own = placed.attribute(name).value();
    return *own != '\0' ? own : model.attribute(name).value();
}

void readProperties(pugi::xml_node element, MapObject& object) {
    for (const pugi::xml_node property : element.child("properties").children("property")) {
        // Without a value attribute, the element's own text is the value. A key that is already
        // there is overwritten.
        object.properties[property.attribute("name").value()] =
            property.attribute("value").as_string(property.child_value());
    }
}

}  // namespace

// Reads one map and is then spent, as read moves map_ out. map_ is null until readHeader has
// passed, so the other steps must run after it.
class TmxReader {
public:
    explicit TmxReader(std::string_view file) : file_(file) {}

    std::unique_ptr<TileMap> read(std::string_view text) {
        pugi::xml_document document;
        const bool parsed = document.load_buffer(text.data(), text.size());
        const pugi::xml_node root = document.child("map");
        const bool read = parsed && root ? readHeader(root) && readParts(root, 0)
                                         : refuse("it is not a TMX file");
        if (!read) return nullptr;
        std::ranges::sort(map_->tilesets_, {}, &Tileset::firstTile);
        return std::move(map_);
    }

    // The file that the map names, as it names it, is what its maker can find and mend.
    bool refuse(const char* reason, const char* file = "") const {
        logLine("cannot load map %s: %s%s", file_.c_str(), reason, file);
        return false;
    }

private:
    bool readHeader(pugi::xml_node root) {
        if (std::string_view(root.attribute("orientation").as_string("orthogonal")) !=
            "orthogonal") {
            return refuse("it is not orthogonal");
        }
        if (root.attribute("infinite").as_bool()) return refuse("it is infinite");

        const int columns = root.attribute("width").as_int();
        const int rows = root.attribute("height").as_int();
        const int tileWidth = root.attribute("tilewidth").as_int();
        const int tileHeight = root.attribute("tileheight").as_int();
        // A missing number reads as 0 and is refused too. The limits keep columns times rows at
        // 262144 at most, and keep the tile size, by which TileLayer divides, above 0.
        if (!isWithin(columns, 1, kLongestSide) || !isWithin(rows, 1, kLongestSide) ||
            !isWithin(tileWidth, 1, kLargestTile) || !isWithin(tileHeight, 1, kLargestTile)) {
            return refuse("its size is out of range");
        }
        map_ = std::make_unique<TileMap>(
            columns, rows, Size{static_cast<float>(tileWidth), static_cast<float>(tileHeight)});
        return true;
    }

    // Goes in file order, which decides the layers' z. Offsets add up on the way down: an object
    // group shifted by 5 inside a group shifted by 10 gets 15. Parts of other kinds are passed
    // over.
    bool readParts(pugi::xml_node parent, int depth, Vec2 offset = {}) {
        if (depth > kDeepestGroup) return refuse("its groups nest too deeply");
        for (const pugi::xml_node part : parent.children()) {
            const std::string_view kind = part.name();
            if (kind == "objectgroup" && !readObjects(part, offset + offsetOf(part))) return false;
            if (kind == "tileset" && !readTileset(part)) return false;
            if (kind == "layer" && !readLayer(part)) return false;
            if (kind == "group" && !readParts(part, depth + 1, offset + offsetOf(part))) {
                return false;
            }
        }
        return true;
    }

    bool readTileset(pugi::xml_node element) {
        // Must be read before `element` moves on to an external file, as the number belongs to the
        // map's use of the tileset. It is at least 1, because 0 means no tile.
        const std::uint32_t firstTile = std::max(element.attribute("firstgid").as_uint(), 1u);
        std::string file = file_;
        // Owns the nodes that `element` may point into, so it must live until the last read from
        // them.
        pugi::xml_document external;
        if (const pugi::xml_attribute source = element.attribute("source")) {
            const auto name = assetName(besideFile(file_, source.value()));
            if (!name) return refuse("a tileset's file must lie inside the assets folder");
            file = *name;
            const auto text = readAsset(file);
            if (!text || !external.load_buffer(text->data(), text->size())) {
                return refuse("a tileset's file is missing or broken: ", source.value());
            }
            element = external.child("tileset");
        }

        const std::string_view image = element.child("image").attribute("source").value();
        if (image.empty()) return refuse("a tileset is not a single image");
        const Sheet sheet{.image = &Image::named(besideFile(file, image)),
                          .tileWidth = element.attribute("tilewidth").as_int(),
                          .tileHeight = element.attribute("tileheight").as_int(),
                          .margin = element.attribute("margin").as_int(),
                          .spacing = element.attribute("spacing").as_int()};
        if (!isWithin(sheet.tileWidth, kSmallestTile, kLargestTile) ||
            !isWithin(sheet.tileHeight, kSmallestTile, kLargestTile) ||
            !isWithin(sheet.margin, 0, kLargestTile) || !isWithin(sheet.spacing, 0, kLargestTile)) {
            return refuse("a tileset's sizes are out of range");
        }
        map_->tilesets_.push_back({firstTile, sheet});
        return true;
    }

    bool readLayer(pugi::xml_node element) {
        if (map_->layers_.size() == kMostLayers) return refuse("it has too many layers");
        const std::size_t count = map_->columns_ * map_->rows_;
        Cells cells = decodeCells(element.child("data"), count);
        // The count must match exactly, because TileLayer finds its cells by column and row
        // without checking how many there are.
        if (cells.size() != count) return refuse("a layer's data is broken or of an unknown kind");

        // The layer keeps a reference to the map. It holds when read moves the unique_ptr out,
        // since the map itself stays in place.
        auto* layer =
            map_->make<TileLayer>(*map_, element.attribute("name").value(), std::move(cells));
        layer->setZ(static_cast<int>(map_->layers_.size()));
        layer->setVisible(element.attribute("visible").as_bool(true));
        if (const pugi::xml_attribute opacity = element.attribute("opacity")) {
            layer->setOpacity(static_cast<int>(255 * std::clamp(heldNumber(opacity), 0.0f, 1.0f)));
        }
        map_->layers_.push_back(layer);
        return true;
    }

    // Hidden objects and layers count too: the editor hides them only to keep them out of the way.
    bool readObjects(pugi::xml_node group, Vec2 offset) {
        // Creates the group even if it has no objects; groups of the same name share one list.
        std::vector<MapObject>& objects = map_->groups_[group.attribute("name").value()];
        for (const pugi::xml_node element : group.children("object")) {
            // Stays null for an object without a template. Reading from a null node gives empty
            // values, so readObject needs no second path.
            pugi::xml_node model;
            if (const pugi::xml_attribute source = element.attribute("template")) {
                const auto name = assetName(besideFile(file_, source.value()));
                if (!name) return refuse("an object's template must lie inside the assets folder");
                model = templateAt(*name);
                if (!model) {
                    return refuse("an object's template is missing or broken: ", source.value());
                }
                if (model.attribute("template")) {
                    return refuse("an object's template is itself made from a template");
                }
                // A name is what the object is; without one it would be lost without a word.
                if (*textOf(element, model, "name") == '\0') {
                    return refuse("an object's template gives it no name");
                }
            }
            objects.push_back(readObject(element, model, offset));
        }
        return true;
    }

    // The template's object; null when the file is missing or holds anything but one whole
    // template with an object in it, such as a template cut short or with more after its end.
    pugi::xml_node templateAt(const std::string& file) {
        // Each file is read once, and a failure is remembered too, as an emptied document. The
        // nodes handed out stay valid as long as the reader, since templates_ owns the documents.
        auto& document = templates_[file];
        if (!document) {
            document = std::make_unique<pugi::xml_document>();
            const auto text = readAsset(file);
            // As a fragment, so that text outside the template is kept, and seen.
            const bool whole = text &&
                               document->load_buffer(text->data(), text->size(),
                                                     pugi::parse_default | pugi::parse_fragment) &&
                               document->first_child() == document->last_child();
            // Default parsing drops comments, the XML declaration and blank text, so none of these
            // counts as a second top node. Emptying the document makes the lookup below give a
            // null node.
            if (!whole) document->reset();
        }
        return document->child("template").child("object");
    }

    MapObject readObject(pugi::xml_node element, pugi::xml_node model, Vec2 offset) const {
        const auto measure = [&](const char* name) {
            return heldNumber(attributeOf(element, model, name));
        };
        MapObject object{.name = textOf(element, model, "name"),
                         .size = {measure("width"), measure("height")}};
        // The place must be the object's own: a template's x and y are not used, and without both
        // there is no position.
        if (element.attribute("x") && element.attribute("y")) {
            // The file gives the top of a rectangle, but the foot of a placed tile.
            const float drop = attributeOf(element, model, "gid") ? 0 : object.size.height;
            // The file's y and offsets point down, the map's y up. In a map 320 high without
            // offsets, a rectangle 32 high at y 64 gets 320 - 64 - 32 = 224, and a placed tile
            // 256.
            object.position = {
                offset.x + heldNumber(element.attribute("x")),
                map_->size().height - offset.y - heldNumber(element.attribute("y")) - drop};
        }
        // The template goes first, so that the placed object's values overwrite its own.
        readProperties(model, object);
        readProperties(element, object);
        return object;
    }

    std::string file_;
    std::unique_ptr<TileMap> map_;
    std::map<std::string, std::unique_ptr<pugi::xml_document>> templates_;
};

std::unique_ptr<TileMap> TileMap::load(std::string_view file) {
    if (const auto text = readAsset(file)) return parse(*text, file);
    // This reader serves only for its log line, so that a missing file is reported in the same
    // form as other failures.
    TmxReader(file).refuse("the file is missing");
    return nullptr;
}

std::unique_ptr<TileMap> TileMap::parse(std::string_view text, std::string_view file) {
    return TmxReader(file).read(text);
}

}  // namespace sancak
