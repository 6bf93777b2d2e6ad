/*
 * GLib judges the bytes: empty text passes, an embedded NUL fails.
 */
#include "engine/utf8.h"

#include <glib.h>

namespace sancak {

bool isUtf8(std::string_view bytes) {
    return g_utf8_validate_len(bytes.data(), bytes.size(), nullptr) != FALSE;
}

}  // namespace sancak
