/*
 * Publishes the component's empty handlers under their message names, so that a message such as
 * OnTriggerEnter finds a handler and has no effect.
 */
#include "shell/CommonBase.h"

#include "engine/physics/Collider.h"

const engine::MessageTable& CommonBase::Messages() const {
  // Built on the first call and shared by every instance after that, since the entries name member
  // functions and not objects. Component's own table is passed in as the base, so this one adds to
  // it. Awake, Start and the other overrides have no entry here, being virtual functions.
  static const engine::MessageTable table({{"OnApplicationFocus", &CommonBase::OnApplicationFocus},
                                           {"OnMouseDown", &CommonBase::OnMouseDown},
                                           {"OnMouseUp", &CommonBase::OnMouseUp},
                                           {"OnMouseUpAsButton", &CommonBase::OnMouseUpAsButton},
                                           {"OnMouseEnter", &CommonBase::OnMouseEnter},
                                           {"OnMouseExit", &CommonBase::OnMouseExit},
                                           {"OnMouseOver", &CommonBase::OnMouseOver},
                                           {"OnMouseDrag", &CommonBase::OnMouseDrag},
                                           {"OnTriggerEnter", &CommonBase::OnTriggerEnter},
                                           {"OnTriggerStay", &CommonBase::OnTriggerStay},
                                           {"OnTriggerExit", &CommonBase::OnTriggerExit},
                                           {"OnCollisionEnter", &CommonBase::OnCollisionEnter},
                                           {"OnCollisionStay", &CommonBase::OnCollisionStay},
                                           {"OnCollisionExit", &CommonBase::OnCollisionExit},
                                           {"OnControllerColliderHit", &CommonBase::OnControllerColliderHit}},
                                          Component::Messages());
  return table;
}
