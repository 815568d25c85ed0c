/*
 * Tests colliders against rays and against each other, and reports trigger contacts. Ray casts
 * walk Collider::All() directly. StepTriggers, hooked to the fixed step through EnsureStepping,
 * gathers the colliders that take part, tests them in pairs with Overlap, and compares the sorted
 * contacts with those of the step before to choose between enter, stay and exit notices. What
 * lasts between steps is in one static TriggerState.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

bool InMask(const GameObject& go, int mask) {
  const int layer = go.layer();
  // Such a layer has no bit in the mask, and shifting by it would be undefined; only the mask for
  // all layers takes it.
  if (layer < 0 || layer > 31) return mask == Physics::kAllLayers;
  // Mask 5, binary 101, takes layers 0 and 2.
  return (static_cast<uint32_t>(mask) >> layer) & 1u;
}

bool SpheresOverlap(const SphereCollider& a, const SphereCollider& b) {
  const float r = a.WorldRadius() + b.WorldRadius();
  // Comparing squares spares the root, and touching counts: radii 1 and 2 with centres 3 apart
  // give 9 <= 9.
  return (a.WorldCentre() - b.WorldCentre()).sqrMagnitude() <= r * r;
}

bool SphereBoxOverlap(const SphereCollider& s, const BoxCollider& b) {
  const OrientedBox box = b.WorldBox();
  const Vector3 local = box.rotation.Inverse() * (s.WorldCentre() - box.centre);
  // Clamping the sphere's centre to the extents gives the box's nearest point. For x 3 and half
  // extent 1 that is 1, so a radius of 2 just touches. A centre inside the box is its own nearest
  // point, at distance 0.
  const Vector3 closest{math::Clamp(local.x, -box.halfExtents.x, box.halfExtents.x),
                        math::Clamp(local.y, -box.halfExtents.y, box.halfExtents.y),
                        math::Clamp(local.z, -box.halfExtents.z, box.halfExtents.z)};
  const float r = s.WorldRadius();
  return (local - closest).sqrMagnitude() <= r * r;
}

// Separating axes: the three face normals of each box and the nine edge cross products.
bool BoxesOverlap(const BoxCollider& a, const BoxCollider& b) {
  const OrientedBox A = a.WorldBox();
  const OrientedBox B = b.WorldBox();
  const Vector3 axesA[3] = {A.rotation * Vector3{1, 0, 0}, A.rotation * Vector3{0, 1, 0},
                            A.rotation * Vector3{0, 0, 1}};
  const Vector3 axesB[3] = {B.rotation * Vector3{1, 0, 0}, B.rotation * Vector3{0, 1, 0},
                            B.rotation * Vector3{0, 0, 1}};
  const float ha[3] = {A.halfExtents.x, A.halfExtents.y, A.halfExtents.z};
  const float hb[3] = {B.halfExtents.x, B.halfExtents.y, B.halfExtents.z};
  const Vector3 between = B.centre - A.centre;
  auto separated = [&](Vector3 axis) {
    const float length = axis.magnitude();
    if (length < 1e-6f) return false;  // parallel edges: covered by the face axes
    // Unit length keeps the margin below in world units, whatever the length of the cross product.
    axis = axis / length;
    float ra = 0, rb = 0;
    for (int i = 0; i < 3; ++i) {
      // Adds up how far each box reaches from its centre along the axis. A cube with half extents
      // 0.5, turned 45 degrees about z, reaches 0.5 * 0.707 * 2 = 0.707 along x.
      ra += ha[i] * std::fabs(Dot(axesA[i], axis));
      rb += hb[i] * std::fabs(Dot(axesB[i], axis));
    }
    // A gap on one axis is enough to prove the boxes apart. The small margin lets boxes that touch
    // count as overlapping despite rounding.
    return std::fabs(Dot(between, axis)) > ra + rb + 1e-5f;
  };
  for (const Vector3& axis : axesA)
    if (separated(axis)) return false;
  for (const Vector3& axis : axesB)
    if (separated(axis)) return false;
  // Two boxes can be apart edge to edge while overlapping along all six face normals, so these
  // axes are needed as well.
  for (const Vector3& ea : axesA) {
    for (const Vector3& eb : axesB)
      if (separated(Cross(ea, eb))) return false;
  }
  return true;
}

struct Contact {
  // Handles, not raw pointers, because a contact is kept until the next step and its colliders may
  // be destroyed before then.
  Ref<Collider> a, b;
};
using ContactKey = std::pair<int32_t, int32_t>;

// The contacts of the last step and of the one being made, each sorted by key; the lists keep
// their room from step to step, so a step at rest allocates nothing.
using ContactList = std::vector<std::pair<ContactKey, Contact>>;

struct TriggerState {
  ContactList contacts;
  ContactList next;
  std::vector<Collider*> live;
  bool stepping = false;
};

TriggerState& triggers() {
  static TriggerState state;
  static const bool registered = [] {
    // The reset also clears `stepping`, so that the next collider enabled adds the hook again.
    World::AddStaticReset([] { triggers() = TriggerState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

// The smaller id comes first, so a pair has one key whatever the order of its colliders: 7 and 3
// give (3, 7), as 3 and 7 do.
ContactKey KeyOf(const Collider& a, const Collider& b) { return std::minmax(a.GetInstanceID(), b.GetInstanceID()); }

void Tell(const Ref<Collider>& receiver, const Ref<Collider>& other, const char* message) {
  Collider* r = receiver.get();
  // Only the receiver has to be there and active. The other collider may be gone, as in an exit
  // after its destruction, and the notice is still sent.
  if (r == nullptr || r->gameObject() == nullptr || !r->gameObject()->activeInHierarchy()) return;
  r->gameObject()->SendNotice(message, Ref<Object>(static_cast<Object*>(other.get())));
}

}  // namespace

bool Physics::Overlap(const Collider& a, const Collider& b) {
  const auto* sa = dynamic_cast<const SphereCollider*>(&a);
  const auto* sb = dynamic_cast<const SphereCollider*>(&b);
  const auto* ba = dynamic_cast<const BoxCollider*>(&a);
  const auto* bb = dynamic_cast<const BoxCollider*>(&b);
  if (sa && sb) return SpheresOverlap(*sa, *sb);
  if (sa && bb) return SphereBoxOverlap(*sa, *bb);
  // The arguments are swapped, since the test takes the sphere first. A shape that is neither
  // sphere nor box overlaps nothing.
  if (ba && sb) return SphereBoxOverlap(*sb, *ba);
  if (ba && bb) return BoxesOverlap(*ba, *bb);
  return false;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  for (Collider* c : Collider::All()) {
    if (!c->participates() || !InMask(*c->gameObject(), layerMask)) continue;
    RaycastHit hit;
    if (c->Raycast(ray, maxDistance, hit)) hits.push_back(hit);
  }
  // Stable, so hits at equal distance stay in creation order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
  return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  bool found = false;
  for (Collider* c : Collider::All()) {
    if (!c->participates() || !InMask(*c->gameObject(), layerMask)) continue;
    RaycastHit candidate;
    // Only a strictly nearer hit replaces the last one, so in a tie the collider created first
    // wins, the same one RaycastAll lists first. Without a hit the caller's `hit` is left as it
    // was.
    if (c->Raycast(ray, maxDistance, candidate) && (!found || candidate.distance < hit.distance)) {
      hit = candidate;
      found = true;
    }
  }
  return found;
}

void Physics::StepTriggers() {
  TriggerState& state = triggers();
  // These raw pointers are used only until the notices begin, as a receiver may destroy a
  // collider.
  std::vector<Collider*>& live = state.live;
  live.clear();
  for (Collider* c : Collider::All()) {
    if (c->participates()) live.push_back(c);
  }
  ContactList& now = state.next;
  now.clear();
  for (size_t i = 0; i < live.size(); ++i) {
    // Starting after i tests each pair once and no collider against itself.
    for (size_t j = i + 1; j < live.size(); ++j) {
      Collider* a = live[i];
      Collider* b = live[j];
      // One trigger in the pair is enough for a contact, and then both objects are told.
      if (!a->isTrigger && !b->isTrigger) continue;
      if (a->gameObject() == b->gameObject()) continue;
      if (Overlap(*a, *b)) now.emplace_back(KeyOf(*a, *b), Contact{a, b});
    }
  }
  const auto byKey = [](const auto& x, const auto& y) { return x.first < y.first; };
  // `had` below searches by halving, which works only on a list in key order.
  std::stable_sort(now.begin(), now.end(), byKey);
  now.erase(std::unique(now.begin(), now.end(), [](const auto& x, const auto& y) { return x.first == y.first; }),
            now.end());
  state.contacts.swap(now);  // the contacts now stand; `next` holds those of the last step
  const auto had = [](const ContactList& list, const ContactKey& key) {
    const auto at =
        std::lower_bound(list.begin(), list.end(), key, [](const auto& x, const ContactKey& k) { return x.first < k; });
    return at != list.end() && at->first == key;
  };
  // Receivers may move, disable or destroy colliders; every send checks its handles first. The
  // lists are read by index and each contact copied before its sends.
  for (size_t i = 0; i < state.next.size(); ++i) {
    const auto [key, contact] = state.next[i];
    if (had(state.contacts, key)) continue;
    Tell(contact.a, contact.b, "OnTriggerExit");
    Tell(contact.b, contact.a, "OnTriggerExit");
  }
  // The exits have all gone out by now. If the last step had (1, 2) and (1, 3) and this one has
  // (1, 3) and (2, 3), the first pair gets an exit, then (1, 3) a stay and (2, 3) an enter.
  for (size_t i = 0; i < state.contacts.size(); ++i) {
    const auto [key, contact] = state.contacts[i];
    const char* message = had(state.next, key) ? "OnTriggerStay" : "OnTriggerEnter";
    Tell(contact.a, contact.b, message);
    Tell(contact.b, contact.a, message);
  }
}

void Physics::EnsureStepping() {
  TriggerState& state = triggers();
  if (state.stepping) return;
  // Without this flag each collider enabled would add another hook, and one fixed step would send
  // its notices several times.
  state.stepping = true;
  World::Current().AddHook(FramePhase::FixedStep, [] { StepTriggers(); });
}

}  // namespace engine
