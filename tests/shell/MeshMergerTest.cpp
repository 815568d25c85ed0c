// Merging several objects' meshes into one skinned mesh.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/SkinnedMeshRenderer.h"
#include "shell/MeshMerger.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

class MeshMergerTest : public testsupport::EngineTest {
 protected:
  // Builds an object with a mesh of three vertices. Only the name and the index order differ
  // between parts, so after merging two of them an index tells its origin: 0 to 2 is the first
  // part, 3 to 5 the second.
  engine::MeshFilter* Part(const char* name, std::vector<int32_t> triangles) {
    auto* filter = GameObject::Create(name)->AddComponent<engine::MeshFilter>();
    filter->sharedMesh = std::make_shared<engine::Mesh>();
    filter->sharedMesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    filter->sharedMesh->normals.assign(3, {0, 0, -1});
    filter->sharedMesh->uv = {{0, 0}, {1, 0}, {0, 1}};
    filter->sharedMesh->triangles = std::move(triangles);
    return filter;
  }
};

TEST_F(MeshMergerTest, PartsAreJoinedWithOffsetTrianglesAndOneBoneEach) {
  engine::MeshFilter* head = Part("Head", {0, 1, 2});
  engine::MeshFilter* body = Part("Body", {0, 2, 1});
  // Only the head gets a renderer, so the merged material has no other part to come from.
  auto* paint = head->gameObject()->AddComponent<engine::Renderer>();
  paint->sharedMaterial = std::make_shared<engine::Material>(engine::Material{.name = "Fur"});
  const engine::MaterialRef shared = paint->sharedMaterial;
  auto* merger = GameObject::Create("Hamster")->AddComponent<MeshMerger>();
  merger->Regist({head, body});

  auto* skinned = merger->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_NE(skinned, nullptr);
  const engine::Mesh& mesh = *skinned->sharedMesh;
  EXPECT_EQ(mesh.name, "Hamster");
  EXPECT_EQ(mesh.vertices.size(), 6u);
  EXPECT_EQ(mesh.uv.size(), 6u);
  // Three head vertices precede the body's, so its indices 0, 2, 1 become 3, 5, 4. Without that
  // shift the second triangle would be drawn from the head's vertices.
  EXPECT_EQ(mesh.triangles, (std::vector<int32_t>{0, 1, 2, 3, 5, 4}));
  // Vertex 2 is the head's last and vertex 3 the body's first, so the bone index must change from
  // 0 to 1 exactly here, each vertex following its own part with full weight.
  EXPECT_EQ(mesh.boneWeights[2], (engine::BoneWeight{0, 1.0f}));
  EXPECT_EQ(mesh.boneWeights[3], (engine::BoneWeight{1, 1.0f}));
  // Bones and bind poses are matched by index, so two bones need two poses.
  EXPECT_EQ(mesh.bindposes, std::vector<engine::Matrix4x4>(2, engine::Matrix4x4::identity()));
  ASSERT_EQ(skinned->bones.size(), 2u);
  EXPECT_EQ(skinned->bones[1].get(), body->gameObject());
  ASSERT_NE(skinned->sharedMaterial, nullptr);
  EXPECT_EQ(skinned->sharedMaterial->name, "Fur");
  EXPECT_NE(skinned->sharedMaterial, shared);  // the first part's own copy, made for it
}

TEST_F(MeshMergerTest, WithoutAnyFilterNothingIsMade) {
  auto* merger = GameObject::Create("Empty")->AddComponent<MeshMerger>();
  // An empty list must leave the object without a renderer and warn once, naming the object.
  merger->Regist({});
  EXPECT_EQ(merger->gameObject()->GetComponent<engine::SkinnedMeshRenderer>(), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "MeshMerger: no mesh filter to merge on Empty"), 1);
}

}  // namespace
