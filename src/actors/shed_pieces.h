#pragma once
// The pieces a zombie has lost. A piece takes with it every slot drawn on its bone and on the bones
// below it (a head goes with its face, an arm with its sleeve and whatever it holds); those slots
// stay empty whatever an animation keys later, and the zombie's ragdoll comes without the piece.

#include <string>
#include <vector>

namespace anim {
class Skeleton;
}

namespace game {

class ZombieRagdoll;

class ShedPieces {
public:
    // Empties `slotName` and every slot on the branch of `boneName`; the piece is known by its slot.
    void Shed(anim::Skeleton& skeleton, const std::string& slotName, const std::string& boneName);
    // Empties the shed slots again, after an animation may have keyed one of them back.
    void KeepHidden(anim::Skeleton& skeleton) const;
    bool Has(const std::string& slotName) const;
    bool Empty() const { return _pieces.empty(); }
    // Switches off the parts of the ragdoll that stand for shed pieces.
    void ApplyTo(ZombieRagdoll& ragdoll) const;

private:
    std::vector<std::string> _pieces;  // SlotToHide of each shed piece
    std::vector<std::string> _slots;   // every slot emptied with them
};

}  // namespace game
