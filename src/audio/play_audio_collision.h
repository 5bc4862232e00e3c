#pragma once
// Sounds once in its object's life: at the first collision with an object on its layer (named in
// data like every other layer field). Contacts with other layers neither sound nor use up that once.

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/physics/contact_receiver.h"

namespace game {

class PlayAudioCollision : public engine::Component, public physics::ContactReceiver {
public:
    audio::AudioClipRef _clip;
    std::string _collisionLayer;  // a layer name; none or an unknown name matches nothing

    static void Fields(engine::FieldList<PlayAudioCollision>& f);

    bool IsPlay() const { return _isPlay; }

    void OnCollisionEnter2D(const physics::Collision2D& collision) override;

protected:
    void Awake() override;

private:
    bool _isPlay = false;
};

}  // namespace game
