#pragma once
// Two designer lists of objects switched together at the end of a level: the shows come on,
// then the hides go off (so an object in both lists ends inactive).

#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class ShowHide : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objShows;
    std::vector<engine::Ref<engine::Object>> objHides;

    static void Fields(engine::FieldList<ShowHide>& f);

    void ShowHideObjs() {
        for (auto& o : objShows)
            if (o) o->SetActive(true);
        for (auto& o : objHides)
            if (o) o->SetActive(false);
    }
};

}  // namespace game
