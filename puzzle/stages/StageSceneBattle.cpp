// The rival battle's panel of the stage scene, between the header and the board: the rival on the
// right and the player on the left, their names, scores and hamsters, the tug-of-war gauge whose
// halves meet at the players' share of the points, and the opening countdown in the middle of the
// board. The panel is hidden on every stage that is no timed battle.

#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/StageScene.h"
#include "puzzle/stages/StageSceneParts.h"

namespace stages {

void BuildBattle(StageModeManager& c, engine::GameObject* root) {
  engine::GameObject* panel = shell::Place("BattleObject", root, {0, 400, 0});
  c.battleObject = panel;
  c.playerGauge = shell::MakeSprite("PlayerGauge", panel, {-120, 0, 0}, "gauge_battle_player", 100, 100);
  c.enemyGauge = shell::MakeSprite("EnemyGauge", panel, {120, 0, 0}, "gauge_battle_enemy", 100, 100);
  c.playerNameLabel = shell::MakeLabel("PlayerName", panel, {-180, 40, 0}, shell::kLabelFontSize);
  c.enemyNameLabel = shell::MakeLabel("EnemyName", panel, {180, 40, 0}, shell::kLabelFontSize);
  c.playerScoreLabel = shell::MakeLabel("PlayerScore", panel, {-180, -30, 0}, shell::kLabelFontSize);
  c.playerScoreLabel->SetText("0");
  c.enemyScoreLabel = shell::MakeLabel("EnemyScore", panel, {180, -30, 0}, shell::kLabelFontSize);
  c.enemyScoreLabel->SetText("0");
  CatManager* player = AddFigure("PlayerCat", panel, {-270, 0, 0});
  player->catSprite = shell::MakeSprite("Sprite", player->gameObject(), {}, "hamster_1_1", 100, 100);
  c.playerCatIcon = player;
  CatManager* enemy = AddFigure("EnemyCat", panel, {270, 0, 0});
  enemy->catSprite = shell::MakeSprite("Sprite", enemy->gameObject(), {}, "hamster_1_1", 100, 100);
  c.enemyCatIcon = enemy;
  panel->SetActive(false);

  engine::GameObject* count = shell::Place("CountObject", root, {0, 0, 0});
  c.countObject = count;
  c.countLabel = shell::MakeLabel("CountLabel", count, {}, shell::kLabelFontSize);
  c.countLabel->SetText("3");
  count->SetActive(false);
}

}  // namespace stages
