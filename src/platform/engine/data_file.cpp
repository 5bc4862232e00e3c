/*
 * Loads a whole file under a size cap and measures bracket depth in one pass without recursion, so
 * the depth test itself cannot exhaust the stack.
 */
#include "platform/engine/data_file.h"

#include "platform/files/read_file.h"

namespace engine {

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& why) {
    return files::ReadRegularFile(file, MaxDataFileBytes, why);
}

bool NestsTooDeep(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // An escaped quote does not close the string: in "a\"[" the bracket is still text.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With limit 2, "[[]]" peaks at 2 and passes, while "[[[" stops at the third bracket.
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace engine
