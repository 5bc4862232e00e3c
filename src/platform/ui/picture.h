#pragma once
// A small picture shown on a canvas from pixels made at run time (the thumbnail of a shared
// capture), drawn as a grid of flat cells filling `size`: a preview, not a photograph.

#include <cstdint>
#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace gui {

class Picture : public engine::Component {
public:
    engine::Vec2 size{300, 400};  // reference units, centred on the object
    int order = 0;

    static void Fields(engine::FieldList<Picture>& f);

    // Run-time pixels: RGB, rows from the top.
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;

    // Keeps every n-th pixel of an RGBA picture so that its longer side has at most `cells` cells.
    void SetFromRgba(int w, int h, const std::vector<uint8_t>& rgba, int cells);
};

}  // namespace gui
