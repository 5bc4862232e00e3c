#pragma once
// Outside text (a file's line, a server's answer) as a log line may show it: a newline in it would
// forge a line of its own and an escape sequence would reach the terminal.

#include <string>
#include <string_view>

namespace engine {

// Control bytes and bytes outside ASCII as \xNN; everything else as it is.
std::string Printable(std::string_view text);

}  // namespace engine
