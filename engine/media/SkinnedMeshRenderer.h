#pragma once
// A renderer whose mesh follows the transforms of its bones: vertex i moves with the object of
// bone sharedMesh->boneWeights[i].boneIndex0.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/media/Mesh.h"
#include "engine/media/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  MeshRef sharedMesh;
  std::vector<Ref<GameObject>> bones;
};

}  // namespace engine
