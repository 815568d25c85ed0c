#pragma once
// Holds the mesh an object's renderer draws.

#include "engine/Component.h"
#include "engine/media/Mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  MeshRef sharedMesh;
};

}  // namespace engine
