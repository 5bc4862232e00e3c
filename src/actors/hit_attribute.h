#pragma once
// Designer records of what a surviving hit knocks off a zombie: on hit number IdHit (counted from
// 1, every source of damage counts) each listed piece is spawned at a bone, flies off, and its slot
// is emptied on the skeleton.

#include <string>
#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"

namespace game {

struct HitAttribute {
    std::string SlotToHide;             // skeleton slot whose attachment disappears
    engine::ObjectTemplate objToSpawn;  // the detached piece; it must carry a body
    std::string boneToSpawn;            // bone the piece is placed at

    static void Fields(engine::FieldList<HitAttribute>& f);
};

struct ZombieHitAttribute {
    int IdHit = 0;
    std::vector<HitAttribute> AttachmentsToHide;

    static void Fields(engine::FieldList<ZombieHitAttribute>& f);
};

}  // namespace game
