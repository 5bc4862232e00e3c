#pragma once
// A UI image: shows one of its sprites. A sprite is a vector drawing, a subtree of shapes (usually
// a child of the image's object); showing another sprite switches the old one off and the new one
// on. With `raycastTarget` the image's rectangle catches the pointer, like a button that does
// nothing, so a cover or a panel keeps presses from reaching what lies under it.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace gui {

class Image : public engine::Component {
public:
    engine::Ref<engine::Object> sprite;
    engine::Vec2 size{100, 100};  // reference units, centred on the object
    bool raycastTarget = false;

    static void Fields(engine::FieldList<Image>& f);

    void SetSprite(engine::Object* next) {
        if (sprite && sprite.Get() != next) sprite->SetActive(false);
        sprite = next;
        if (next) next->SetActive(true);
    }
    bool ContainsLocal(engine::Vec2 local) const {
        return local.x >= -0.5f * size.x && local.x <= 0.5f * size.x && local.y >= -0.5f * size.y &&
               local.y <= 0.5f * size.y;
    }

protected:
    void Awake() override {
        if (sprite) sprite->SetActive(true);
    }
};

}  // namespace gui
