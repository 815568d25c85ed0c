#pragma once
// Merges the meshes of several objects into one skinned mesh on this object, each part still
// moved by its own object's transform: `Regist` takes the mesh filters (when none are set in the
// scene), concatenates their meshes and adds a skinned renderer drawing the result with one
// material.

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/media/Material.h"
#include "engine/media/MeshFilter.h"

class MeshMerger : public engine::Component {
 public:
  // Vertices, normals and texture coordinates filter by filter; each filter's triangles offset by
  // the vertices before it; every vertex of filter j weighs 1 on bone j (filter j's object), every
  // bind pose the identity. The mesh is named after this object. A filter without a mesh adds its
  // bone and no vertices; with no filter at all nothing is made (logged).
  void Regist(const std::vector<engine::MeshFilter*>& comps);

  std::vector<engine::Ref<engine::MeshFilter>> meshFilters;
  engine::MaterialRef material;
};
