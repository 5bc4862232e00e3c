/*
 * Works on bytes, not characters: a two-byte UTF-8 letter such as C3 A9 comes out as \xc3\xa9, and
 * the result can be four times as long as the input.
 */
#include "platform/engine/printable.h"

namespace engine {

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    static const char* hex = "0123456789abcdef";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace engine
