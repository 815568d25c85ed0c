// The board part of the stage scene: the camera looking at the board, the board and its container,
// the template cell with every part a cell shows, and the particle materials.
//
// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// BlockManager: blockBase, restTouch, bossGaugeOriginal, slowUI, slowGauge, blackHoleSpriteBase,
// lockDoorBase; optional _cloverBase.

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Camera.h"
#include "puzzle/board/BlackHole.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/BoardEffectsPrefab.h"
#include "puzzle/board/Clover.h"
#include "puzzle/board/LockDoor.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/TimeGauge.h"
#include "puzzle/stages/StageScene.h"
#include "shell/ScenePrefab.h"
#include "ui/Panel.h"
#include "ui/PropertyTweens.h"
#include "ui/Sprite.h"

namespace stages {

namespace {

// The drawing order of the board's pictures, lowest first: the cell's floor, its plate, the block
// and its overlay (the depths the lessons lift and lower), the block's frames and marks, the
// effects and the notices over the board; the hint mark above all.
enum BoardDepth : int {
  kFloorDepth = -4,
  kFieldDepth = -3,
  kPlateDepth = -1,
  kBlockDepth = 0,
  kOverlayDepth = 1,
  kFrameDepth = 2,
  kLeafDepth = 3,
  kHoleDepth = 4,
  kBannerDepth = 12,
  kHintDepth = 14,
};

// A board picture of `size` board units (a cell: kCellPitch) at `depth`.
ui::Sprite* AddBoardSprite(engine::GameObject* parent, const char* name, float size = kCellPitch,
                           int depth = kBlockDepth) {
  auto* sprite = engine::GameObject::Create(name, parent)->AddComponent<ui::Sprite>();
  sprite->SetDimensions(static_cast<int>(size), static_cast<int>(size));
  sprite->SetDepth(depth);
  return sprite;
}

engine::ParticleSystem* AddParticle(engine::GameObject* parent, const char* name) {
  auto* particle = engine::GameObject::Create(name, parent)->AddComponent<engine::ParticleSystem>();
  particle->loop = false;
  particle->duration = 0.5f;
  particle->startLifetime = 0.5f;
  return particle;
}

engine::MaterialRef MakeMaterial(std::string name) {
  auto material = std::make_shared<engine::Material>();
  material->name = std::move(name);
  return material;
}

}  // namespace

BlockManager* BuildBoard() {
  // The board's camera shows the screen's height; its centre lies 52 pixels below the screen's,
  // under the header's goal rows.
  constexpr float kUnitsPerPixel = kCellPitch / kCellPixels;
  engine::GameObject* cameraObject = engine::GameObject::Create("EyeCamera");
  cameraObject->transform().SetLocalPosition({0, 52 * kUnitsPerPixel, -100});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = shell::kScreenCameraSize * kUnitsPerPixel;

  engine::GameObject* boardObject = engine::GameObject::Create("BlockManager");
  engine::GameObject* container = engine::GameObject::Create("BlockScale", boardObject);
  // The cells and their effects show within the board: a block dealt from above appears at the
  // top row's edge, not over the header.
  auto* clip = container->AddComponent<ui::Panel>();
  clip->clipping = ui::Clipping::SoftClip;
  clip->baseClipRegion = {{0, 0}, {kCellPitch * 9, kCellPitch * 11}};
  BlockManager* board = boardObject->AddComponent<BlockManager>();
  board->blockScale = container;
  board->eyeCamera = camera;
  board->blockOffsetX = kCellPitch;
  board->blockOffsetY = kCellPitch;
  // Three cells released per wave before the clash sound is cut.
  board->blockReleaseCount = 3;
  for (int i = 0; i < 10; ++i) board->particleMaterials.push_back(MakeMaterial("particle_" + std::to_string(i)));
  board->sameColorReleaseParticeMaterial = MakeMaterial("sameColorRelease");
  board->hinderExplosionMaterial = MakeMaterial("hinderExplosion");
  board->hinder2ExplosionMaterial = MakeMaterial("hinder2Explosion");
  board->lockExplosionMaterial = MakeMaterial("lockExplosion");
  board->boxExplosionMaterial = MakeMaterial("boxExplosion");
  board->autoMoveBlockExplosionMaterial = MakeMaterial("autoMoveExplosion");
  board->slowBlockExplosionMaterial = MakeMaterial("slowExplosion");
  board->autoColorChangeBlockExplosionMaterial = MakeMaterial("autoColorChangeExplosion");
  board->autoLongSwapBlockExplosionMaterial = MakeMaterial("autoLongSwapExplosion");
  board->randomReleaseBlockExplosionMaterial = MakeMaterial("randomReleaseExplosion");
  board->flowerParticeMaterial = MakeMaterial("flower");
  board->stoneExplosionMaterial = MakeMaterial("stoneExplosion");
  board->plateExplosionMaterial = MakeMaterial("plateExplosion");
  board->hintMark = AddBoardSprite(container, "HintMark", kCellPitch, kHintDepth);
  board->hintMark->gameObject()->SetActive(false);

  // The effect templates, the boss gauge and the effect manager.
  board::AddEffectTemplates(*board, *container);

  // The templates of a lock door's field and of a black hole.
  engine::GameObject* doorObject = engine::GameObject::Create("LockDoor", container);
  LockDoor* door = doorObject->AddComponent<LockDoor>();
  door->lockFieldSpriteBase = AddBoardSprite(doorObject, "LockField", kCellPitch, kFieldDepth);
  door->lockFieldSpriteBase->SetSpriteName("block_38_1");
  door->lockFieldSpriteBase->gameObject()->SetActive(false);
  doorObject->SetActive(false);
  board->lockDoorBase = door;
  engine::GameObject* holeObject = engine::GameObject::Create("BlackHole", container);
  BlackHole* hole = holeObject->AddComponent<BlackHole>();
  // The hole's size is its scale (the board reads its half width from it) on a one-unit picture.
  hole->sprite = AddBoardSprite(holeObject, "Sprite", 1, kHoleDepth);
  hole->sprite->gameObject()->transform().SetLocalScale({kCellPitch, kCellPitch, 1});
  holeObject->SetActive(false);
  board->blackHoleSpriteBase = hole;

  // The clover template: four leaves around the cell's centre (top, right, under, left), drawn
  // at the atlas size like the cell's own picture.
  engine::GameObject* cloverObject = engine::GameObject::Create("Clover", container);
  Clover* clover = cloverObject->AddComponent<Clover>();
  static constexpr float kLeafOffset = kCellPitch / 4;
  const engine::Vector3 leafPlaces[] = {{0, kLeafOffset, -1},
                                        {kLeafOffset, 0, -1},
                                        {0, -kLeafOffset, -1},
                                        {-kLeafOffset, 0, -1}};
  for (const engine::Vector3& place : leafPlaces) {
    ui::Sprite* leaf = AddBoardSprite(cloverObject, "Leaf", kCellPitch / 2, kLeafDepth);
    leaf->gameObject()->transform().SetLocalPosition(place);
    clover->leafList.push_back({leaf});
  }
  clover->parfectParticle = AddParticle(cloverObject, "ParfectParticle");
  board->_cloverBase = clover;

  // The five-moves-left banner pops in and fades out, then hides itself until it is called again.
  engine::GameObject* banner = engine::GameObject::Create("Moves5Left", boardObject);
  auto* bannerPicture = banner->AddComponent<ui::Sprite>();
  bannerPicture->SetSpriteName("tx_5moves_left");
  bannerPicture->SetDimensions(static_cast<int>(kCellPitch * 6), static_cast<int>(kCellPitch * 1.5f));
  bannerPicture->SetDepth(kBannerDepth);
  auto* pop = banner->AddComponent<ui::ScaleTween>();
  pop->from = {0.2f, 0.2f, 1};
  pop->to = {1, 1, 1};
  pop->duration = 0.4f;
  auto* fade = banner->AddComponent<ui::AlphaTween>();
  fade->from = 1;
  fade->to = 0;
  fade->delay = 1.2f;
  fade->duration = 0.6f;
  fade->onFinished.Add(boardObject, "FinishMoves5Left");
  banner->SetActive(false);
  board->Moves5Left = banner;

  engine::GameObject* cellObject = engine::GameObject::Create("BlockBase", container);
  Block* cell = cellObject->AddComponent<Block>();
  cell->blockManager = board;
  // The cell's pictures ride on its mover, which the shuffle gathers, the black hole swallows and
  // the flower clear flies; the floor (background, plate) and the particles stay on the cell.
  engine::GameObject* mover = engine::GameObject::Create("Move", cellObject);
  cell->moveObject = mover;
  constexpr float kBlockSize = kCellPitch - 4;
  cell->sprite = AddBoardSprite(mover, "Sprite", kBlockSize, kBlockDepth);
  cell->hideSprite = AddBoardSprite(mover, "HideSprite", kBlockSize, kOverlayDepth);
  engine::GameObject* background = engine::GameObject::Create("BackGround", cellObject);
  AddBoardSprite(background, "Background", kCellPitch, kFloorDepth);
  cell->background = background;
  cell->life = engine::GameObject::Create("Life", mover);
  cell->lifeValue = engine::GameObject::Create("Value", cell->life.get());
  cell->particle = AddParticle(cellObject, "Particle");
  cell->bonusParticle = AddParticle(cellObject, "BonusParticle");
  cell->bigParticle = AddParticle(cellObject, "BigParticle");
  cell->plateSprite = AddBoardSprite(cellObject, "Plate", kCellPitch, kPlateDepth);
  cell->plateExplosion = AddParticle(cellObject, "PlateExplosion");
  cell->lock2Sprite = AddBoardSprite(mover, "Lock2", kCellPitch, kFrameDepth);
  // The mover marks: the mover arrow's depth is the base the moving pictures are lifted from.
  cell->lineSprite = AddBoardSprite(mover, "Line", kBlockSize, kFrameDepth);
  cell->lineXSprite = AddBoardSprite(mover, "LineX", kBlockSize, kFrameDepth);
  cell->lineYSprite = AddBoardSprite(mover, "LineY", kBlockSize, kFrameDepth);
  // Mover pictures start hidden; the movers show them on their cells.
  for (ui::Sprite* mark : {cell->lineSprite.get(), cell->lineXSprite.get(), cell->lineYSprite.get()}) {
    mark->gameObject()->SetActive(false);
  }
  cell->rebornLockSprite = AddBoardSprite(mover, "RebornLock", kCellPitch, kFrameDepth);
  cell->rebornLockSprite->gameObject()->SetActive(false);
  board->blockBase = cell;
  return board;
}

}  // namespace stages
