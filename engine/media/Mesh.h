#pragma once
// Mesh data of the headless renderer: vertices with their normals and texture coordinates, the
// triangles as vertex indices (three per triangle), and for a skinned mesh one bone weight per
// vertex and one bind pose per bone. Meshes are shared through a handle, like materials.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct BoneWeight {
  int32_t boneIndex0 = 0;
  float weight0 = 0;
  constexpr bool operator==(const BoneWeight&) const = default;
};

struct Mesh {
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int32_t> triangles;
  std::vector<BoneWeight> boneWeights;
  std::vector<Matrix4x4> bindposes;
};

using MeshRef = std::shared_ptr<Mesh>;

}  // namespace engine
