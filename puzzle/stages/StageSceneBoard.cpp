// The board part of the stage scene: the camera looking at the board, the board and its container,
// the template cell with every part a cell shows, and the particle materials.

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Camera.h"
#include "puzzle/board/BlackHole.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/BoardEffectTemplates.h"
#include "puzzle/board/Clover.h"
#include "puzzle/board/LockDoor.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/TimeGauge.h"
#include "puzzle/stages/StageScene.h"
#include "ui/PropertyTweens.h"
#include "ui/Sprite.h"

namespace stage_scene {

namespace {

ui::Sprite* AddBoardSprite(engine::GameObject* parent, const char* name) {
  return engine::GameObject::Create(name, parent)->AddComponent<ui::Sprite>();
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
  engine::GameObject* cameraObject = engine::GameObject::Create("EyeCamera");
  cameraObject->transform().SetLocalPosition({0, 0, -100});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = 960;

  engine::GameObject* boardObject = engine::GameObject::Create("BlockManager");
  engine::GameObject* container = engine::GameObject::Create("BlockScale", boardObject);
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
  board->hintMark = AddBoardSprite(container, "HintMark");
  board->hintMark->gameObject()->SetActive(false);

  // The effect templates, the boss gauge and the effect manager.
  board_scene::AddEffectTemplates(*board, *container);

  // The templates of a lock door's field and of a black hole.
  engine::GameObject* doorObject = engine::GameObject::Create("LockDoor", container);
  LockDoor* door = doorObject->AddComponent<LockDoor>();
  door->lockFieldSpriteBase = AddBoardSprite(doorObject, "LockField");
  door->lockFieldSpriteBase->SetSpriteName("block_38_1");
  door->lockFieldSpriteBase->gameObject()->SetActive(false);
  doorObject->SetActive(false);
  board->lockDoorBase = door;
  engine::GameObject* holeObject = engine::GameObject::Create("BlackHole", container);
  BlackHole* hole = holeObject->AddComponent<BlackHole>();
  hole->sprite = AddBoardSprite(holeObject, "Sprite");
  hole->sprite->gameObject()->transform().SetLocalScale({kCellPitch, kCellPitch, 1});
  holeObject->SetActive(false);
  board->blackHoleSpriteBase = hole;

  // The clover template: four leaves around the cell's centre (top, right, under, left), drawn
  // at the atlas size like the cell's own picture.
  engine::GameObject* cloverObject = engine::GameObject::Create("Clover", container);
  Clover* clover = cloverObject->AddComponent<Clover>();
  static constexpr float kLeafOffset = kCellPitch / 4;
  const engine::Vector3 leafPlaces[] = {{0, kLeafOffset, -1}, {kLeafOffset, 0, -1}, {0, -kLeafOffset, -1}, {-kLeafOffset, 0, -1}};
  for (const engine::Vector3& place : leafPlaces) {
    ui::Sprite* leaf = AddBoardSprite(cloverObject, "Leaf");
    leaf->gameObject()->transform().SetLocalPosition(place);
    clover->leafList.push_back({leaf});
  }
  clover->parfectParticle = AddParticle(cloverObject, "ParfectParticle");
  board->_cloverBase = clover;

  // The five-moves-left banner pops in and fades out, then hides itself until it is called again.
  engine::GameObject* banner = engine::GameObject::Create("Moves5Left", boardObject);
  banner->AddComponent<ui::Sprite>()->SetSpriteName("tx_5moves_left");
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
  cell->sprite = AddBoardSprite(mover, "Sprite");
  cell->hideSprite = AddBoardSprite(mover, "HideSprite");
  engine::GameObject* background = engine::GameObject::Create("BackGround", cellObject);
  AddBoardSprite(background, "Background");
  cell->background = background;
  cell->life = engine::GameObject::Create("Life", mover);
  cell->lifeValue = engine::GameObject::Create("Value", cell->life.get());
  cell->particle = AddParticle(cellObject, "Particle");
  cell->bonusParticle = AddParticle(cellObject, "BonusParticle");
  cell->bigParticle = AddParticle(cellObject, "BigParticle");
  cell->plateSprite = AddBoardSprite(cellObject, "Plate");
  cell->plateExplosion = AddParticle(cellObject, "PlateExplosion");
  cell->lock2Sprite = AddBoardSprite(mover, "Lock2");
  cell->lineSprite = AddBoardSprite(mover, "Line");
  cell->lineXSprite = AddBoardSprite(mover, "LineX");
  cell->lineYSprite = AddBoardSprite(mover, "LineY");
  // Mover pictures start hidden; the movers show them on their cells.
  for (ui::Sprite* mark : {cell->lineSprite.get(), cell->lineXSprite.get(), cell->lineYSprite.get()}) {
    mark->gameObject()->SetActive(false);
  }
  cell->rebornLockSprite = AddBoardSprite(mover, "RebornLock");
  cell->rebornLockSprite->gameObject()->SetActive(false);
  board->blockBase = cell;
  return board;
}

}  // namespace stage_scene
