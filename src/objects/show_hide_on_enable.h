#pragma once
// Shows and hides two designer lists of objects a little while after its own object is enabled;
// switching the object off again before then cancels the change.

#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class ShowHideOnEnable : public engine::Component {
public:
    float delayTime = 0.75f;
    std::vector<engine::Ref<engine::Object>> objShows;
    std::vector<engine::Ref<engine::Object>> objHides;

    static void Fields(engine::FieldList<ShowHideOnEnable>& f);

protected:
    void OnEnable() override;
};

}  // namespace game
