#pragma once
// The steps the toolkit's object helpers share: making an object from a prefab asset, hiding an
// object that is about to be destroyed so a list rebuilt in the same frame no longer sees it,
// letting go of its renderer's material, and handing it to the engine's destruction.

#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/GameObject.h"

namespace toolkit::objects {

// A copy of the asset in the current scene, named after it; none (with the toolkit's log lines)
// when there is no asset or it is not a scene object.
engine::GameObject* InstantiateAsset(const std::shared_ptr<engine::Asset>& asset, const std::string& path);

// Deactivates the object, renames it "__DestroyGameObject", detaches it from its parent (keeping
// its world placement) and sets its local scale and then its local position to zero.
void Hide(engine::GameObject& gameObject);
// When the object's renderer has a material: clears the material's main texture, then the
// renderer's material.
void ReleaseMaterial(engine::GameObject& gameObject);
// At once inside the editor; otherwise the engine's destruction after `time` seconds (0: at the
// end of this frame).
void Release(engine::GameObject& gameObject, float time);

}  // namespace toolkit::objects
