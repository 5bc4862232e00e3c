#pragma once
// The contact reports a component receives when it also derives from ContactReceiver. Reports are
// gathered during a physics step and delivered after it, to every active receiver on the
// collider's object (collision reports also on the object of the collider's body). Receivers may
// deactivate, destroy or create objects and bodies freely from inside a report.

#include "platform/physics/physics_types.h"

namespace physics {

class ContactReceiver {
public:
    virtual ~ContactReceiver() = default;

    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace physics
