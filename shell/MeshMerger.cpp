/*
 * Joins the meshes of several mesh filters into one skinned mesh on this object, with one bone per
 * filter, so that the parts still follow their own objects while being drawn by one renderer.
 */
#include "shell/MeshMerger.h"

#include "engine/GameObject.h"
#include "engine/media/SkinnedMeshRenderer.h"
#include "toolkit/Debug.h"

void MeshMerger::Regist(const std::vector<engine::MeshFilter*>& comps) {
  // Filters already set take precedence; the passed ones serve only when there are none.
  if (meshFilters.empty()) meshFilters.assign(comps.begin(), comps.end());
  if (meshFilters.empty() || !meshFilters.front()) {
    Debug::LogWarning("MeshMerger: no mesh filter to merge on " + gameObject()->name());
    return;
  }
  if (!material) {
    if (auto* renderer = meshFilters.front()->gameObject()->GetComponent<engine::Renderer>())
      material = renderer->material();
  }
  auto merged = std::make_shared<engine::Mesh>();
  std::vector<engine::Ref<engine::GameObject>> bones;
  for (std::size_t j = 0; j < meshFilters.size(); ++j) {
    engine::MeshFilter* filter = meshFilters[j].get();
    // A missing filter still takes a bone and a bind pose, which keeps index j valid for the
    // weights of later parts.
    bones.emplace_back(filter != nullptr ? filter->gameObject() : nullptr);
    merged->bindposes.push_back(engine::Matrix4x4::identity());
    if (filter == nullptr || !filter->sharedMesh) continue;
    const engine::Mesh& part = *filter->sharedMesh;
    const auto offset = static_cast<int32_t>(merged->vertices.size());
    merged->vertices.insert(merged->vertices.end(), part.vertices.begin(), part.vertices.end());
    merged->normals.insert(merged->normals.end(), part.normals.begin(), part.normals.end());
    merged->uv.insert(merged->uv.end(), part.uv.begin(), part.uv.end());
    // Indices shift by the vertices already merged: after a part of 24, index 0 becomes 24.
    for (int32_t index : part.triangles) merged->triangles.push_back(index + offset);
    merged->boneWeights.insert(merged->boneWeights.end(), part.vertices.size(),
                               engine::BoneWeight{static_cast<int32_t>(j), 1.0f});
  }
  merged->name = gameObject()->name();
  auto* skinned = gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
  skinned->sharedMesh = std::move(merged);
  skinned->bones = std::move(bones);
  skinned->sharedMaterial = material;
}
