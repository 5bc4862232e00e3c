#pragma once
// The game's video backend lives in a module beside the program (drommeldash-video.so, or under
// ../lib/drommeldash for an installed game), loaded on the first clip: a run that plays none never
// maps FFmpeg. A module that is missing or does not load is one error line, and clips are refused.

namespace services::video_module {

constexpr const char* FileName = "drommeldash-video.so";

// At start: the module is looked for and loaded on first use.
void UseOnFirstUse();

}  // namespace services::video_module
