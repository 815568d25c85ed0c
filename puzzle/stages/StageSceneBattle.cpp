// The rival battle's panel of the stage scene, between the header and the board: the rival on the
// right and the player on the left, their names, scores and hamsters, the tug-of-war gauge whose
// halves meet at the players' share of the points, and the opening countdown in the middle of the
// board. The panel is hidden on every stage that is no timed battle.

#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/StageScene.h"
#include "puzzle/stages/StageSceneParts.h"

namespace stage_scene {

void BuildBattle(StageModeManager& c, engine::GameObject* root) {
  engine::GameObject* panel = Object("BattleObject", root, {0, 400, 0});
  c.battleObject = panel;
  c.playerGauge = AddSprite("PlayerGauge", panel, "gauge_battle_player", {-120, 0, 0});
  c.enemyGauge = AddSprite("EnemyGauge", panel, "gauge_battle_enemy", {120, 0, 0});
  c.playerNameLabel = AddLabel("PlayerName", panel, {-180, 40, 0});
  c.enemyNameLabel = AddLabel("EnemyName", panel, {180, 40, 0});
  c.playerScoreLabel = AddLabel("PlayerScore", panel, {-180, -30, 0}, "0");
  c.enemyScoreLabel = AddLabel("EnemyScore", panel, {180, -30, 0}, "0");
  CatManager* player = AddFigure("PlayerCat", panel, {-270, 0, 0});
  player->catSprite = AddSprite("Sprite", player->gameObject(), "hamster_1_1");
  c.playerCatIcon = player;
  CatManager* enemy = AddFigure("EnemyCat", panel, {270, 0, 0});
  enemy->catSprite = AddSprite("Sprite", enemy->gameObject(), "hamster_1_1");
  c.enemyCatIcon = enemy;
  panel->SetActive(false);

  engine::GameObject* count = Object("CountObject", root, {0, 0, 0});
  c.countObject = count;
  c.countLabel = AddLabel("CountLabel", count, {}, "3");
  count->SetActive(false);
}

}  // namespace stage_scene
