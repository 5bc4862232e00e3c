#pragma once
// A line of UI text with its size, colour and alignment.

#include <string>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace gui {

class Text : public engine::Component {
public:
    std::string text;
    int fontSize = 48;
    engine::Color color = engine::Color::White();
    int alignment = 0;  // -1 left, 0 centre, 1 right
    int order = 0;      // draw order among the UI's shapes and texts

    static void Fields(engine::FieldList<Text>& f);
};

}  // namespace gui
