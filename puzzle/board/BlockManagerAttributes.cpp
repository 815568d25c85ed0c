// The kind table: one behaviour record per kind, built row by row in kind order on the board's
// first creation from the board's sprite names and materials as they stand at that moment.

#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"

namespace {

using T = BlockType;

// Not matchable.
void NoMatch(BlockAttribute& a) { a.sameCheckFlag = false; }
// Neither falls nor swaps.
void Fixed(BlockAttribute& a) {
  a.fallFlag = false;
  a.swapPossible = false;
}

}  // namespace

// The loop appends one record per pass for kinds 0 to kBlockTypeCount - 1, so a record's position
// in the list equals its kind number. Clearing first keeps that true when the method runs again;
// otherwise new rows would land behind the old ones.
void BlockManager::InitBlockAttribute() {
  blockAttributeList.clear();
  blockAttributeList.reserve(kBlockTypeCount);
  // The count of sprite names decides the length of the per-colour lists below, whatever the
  // length of particleMaterials.
  const size_t colours = spriteNamesValue.size();
  // An index past the end of particleMaterials gives an empty reference instead of a read out of
  // range. With 6 sprite names and 4 materials, entries 4 and 5 are empty, yet the list keeps one
  // entry per colour and its indexes still line up with spriteNames.
  auto material = [&](size_t i) { return i < particleMaterials.size() ? particleMaterials[i] : engine::MaterialRef(); };
  auto colourSprites = [&](BlockAttribute& a) { a.spriteNames = spriteNamesValue; };
  auto colourParticles = [&](BlockAttribute& a) {
    for (size_t i = 0; i < colours; ++i) a.particleMaterialList.push_back(material(i));
  };
  auto colourBonus = [&](BlockAttribute& a) {
    for (size_t i = 0; i < colours; ++i) a.bonusParticleMaterialList.push_back(material(i));
  };
  // Fills the list with copies of one shared material. The callers take count from a.spriteNames,
  // so a row must set its sprites before it calls this.
  auto colourEnemyParticles = [&](BlockAttribute& a, size_t count) {
    a.particleMaterialList.assign(count, autoLongSwapBlockExplosionMaterial);
  };

  for (int32_t kind = 0; kind < kBlockTypeCount; ++kind) {
    // A fresh record per pass starts from the defaults, so a case states what differs and nothing
    // carries over from the previous kind. A kind without a case would still get a default row,
    // which keeps the later rows at their index.
    BlockAttribute a;
    switch (static_cast<T>(kind)) {
      case T::Normal:
        colourSprites(a);
        colourParticles(a);
        // This flag lets BlackHoleMove pick the cell; Lock is the other row that sets it.
        a.inBlackHoleFlag = true;
        a.inRebornLockFlag = true;
        break;
      case T::Slow:
        a.spriteNames = {spriteNameSlowBlock};
        NoMatch(a);
        a.specialCreateSameX = a.specialCreateSameY = 9999;
        a.slowScale = 0.2f;
        a.slowTime = 2.0f;
        a.swapReleaseFlag = true;
        // This flag stands where other rows have a partner list: unlike SameColorRelease or Bomb,
        // the row names no kinds in swapPossibleTypeList.
        a.swapPossibleAllFlag = true;
        a.bonusParticleMaterialList = {sameColorReleaseParticeMaterial};
        a.bigParticleMaterialList = {slowBlockExplosionMaterial};
        break;
      case T::SameColorRelease:
        a.spriteNames = {spriteNameSameColorRelease};
        NoMatch(a);
        a.specialCreateSameX = a.specialCreateSameY = 5;
        // The seven partner kinds are split without overlap over the four lists that follow: 0 and
        // 12, then 6, 7 and 10, then 4, then 2. A partner added here needs a place in one of those
        // lists too, or the swap is listed as possible with no reaction named for it.
        a.swapPossibleTypeList = {0, 12, 6, 7, 10, 4, 2};
        a.swapReleaseTypeSameColorList = {0, 12};
        a.swapReleaseTypeSameColorLineReleaseList = {6, 7, 10};
        a.swapReleaseTypeDoubleSameColorReleaseList = {4};
        a.swapReleaseTypeAllReleaseList = {2};
        a.particleMaterialList = a.bonusParticleMaterialList = {sameColorReleaseParticeMaterial};
        break;
      case T::AutoReleaseSameColorRelease:
        a.spriteNames = {spriteNameSameColorRelease};
        NoMatch(a);
        // This variant shares the picture and materials of SameColorRelease but has no creation
        // lengths and no partner lists; it carries autoRelease instead.
        a.sameColorReleaseFlag = true;
        a.autoRelease = true;
        a.particleMaterialList = a.bonusParticleMaterialList = {sameColorReleaseParticeMaterial};
        break;
      case T::Bomb:
        colourSprites(a);
        a.onSpriteName = onSpriteNameBomb;
        colourParticles(a);
        a.specialCreateCross = true;
        a.nineReleaseFlag = true;
        // The list holds kind numbers, as the Kind() values in the Seed and Ribbon2 rows show.
        a.releaseChangeType = {5};
        // Partners 6 and 7 go to the nine-cross list and 4 to the nine-bomb list, so the two lists
        // below cover this one exactly.
        a.swapPossibleTypeList = {6, 7, 4};
        a.swapReleaseTypeNineCrossReleaseList = {6, 7};
        a.swapReleaseTypeNineBombList = {4};
        a.inRebornLockFlag = true;
        break;
      case T::AutoReleaseBomb:
        colourSprites(a);
        a.onSpriteName = onSpriteNameBomb;
        colourParticles(a);
        // The auto-release rows for bomb, lines and cross add per-colour bonus materials to the
        // normal ones and leave out creation conditions and partner lists.
        colourBonus(a);
        a.nineReleaseFlag = true;
        a.autoRelease = true;
        a.inRebornLockFlag = true;
        break;
      case T::LineXRelease:
        colourSprites(a);
        a.onSpriteName = onSpriteNameLineXRelease;
        colourParticles(a);
        // The axes are crossed: the row that releases along X has its creation length on SameY,
        // and LineYRelease has it on SameX. Both use 4, below the 5 of SameColorRelease.
        a.specialCreateSameY = 4;
        a.lineXReleaseFlag = true;
        a.swapPossibleTypeList = {6, 7};
        a.swapReleaseTypeCrossReleaseList = {6, 7};
        a.inRebornLockFlag = true;
        break;
      case T::LineYRelease:
        colourSprites(a);
        a.onSpriteName = onSpriteNameLineYRelease;
        colourParticles(a);
        a.specialCreateSameX = 4;
        a.lineYReleaseFlag = true;
        a.swapPossibleTypeList = {6, 7};
        a.swapReleaseTypeCrossReleaseList = {6, 7};
        a.inRebornLockFlag = true;
        break;
      case T::AutoReleaseLineXRelease:
        colourSprites(a);
        a.onSpriteName = onSpriteNameLineXRelease;
        colourParticles(a);
        colourBonus(a);
        a.lineXReleaseFlag = true;
        a.autoRelease = true;
        a.inRebornLockFlag = true;
        break;
      case T::AutoReleaseLineYRelease:
        colourSprites(a);
        a.onSpriteName = onSpriteNameLineYRelease;
        colourParticles(a);
        colourBonus(a);
        a.lineYReleaseFlag = true;
        a.autoRelease = true;
        a.inRebornLockFlag = true;
        break;
      case T::CrossRelease:
        colourSprites(a);
        a.onSpriteName = onSpriteNameCrossRelease;
        colourParticles(a);
        // A cross is expressed as both line flags together, with no cross flag of its own, so code
        // that tests lineXReleaseFlag alone also meets this row.
        a.lineXReleaseFlag = a.lineYReleaseFlag = true;
        a.inRebornLockFlag = true;
        break;
      case T::AutoReleaseCrossRelease:
        colourSprites(a);
        a.onSpriteName = onSpriteNameCrossRelease;
        colourParticles(a);
        colourBonus(a);
        a.lineXReleaseFlag = a.lineYReleaseFlag = true;
        a.autoRelease = true;
        a.inRebornLockFlag = true;
        break;
      case T::AddTime:
        colourSprites(a);
        a.onSpriteName = spriteNameAddTime;
        colourParticles(a);
        a.autoCreateProbability = addTimeBlockProbability;
        // The callback is bound by method name on the board's own game object, so renaming that
        // method means changing this string too.
        a.releaseFinishMethodList = {CallMethod(gameObject(), "AddTimeBlockBonus", "")};
        break;
      case T::Clear:
        a.spriteNames = spriteNamesClearBlock;
        // NoMatch without Fixed: the fall and swap flags keep their defaults, while
        // releasePossible below is switched off.
        NoMatch(a);
        a.clearBlockFlag = true;
        a.releasePossible = false;
        break;
      case T::Hinder:
        a.spriteNames = {spriteNameHinderBlock};
        NoMatch(a);
        Fixed(a);
        a.sideReleaseFlag = true;
        a.explosionMaterial = hinderExplosionMaterial;
        break;
      case T::Hinder2:
        a.spriteNames = {spriteNameHinderBlock2};
        NoMatch(a);
        Fixed(a);
        a.sideReleaseFlag = true;
        // Unlike Hinder, this row names a follow-up kind.
        a.releaseChangeType = {14};
        a.explosionMaterial = hinder2ExplosionMaterial;
        break;
      case T::Empty:
        NoMatch(a);
        Fixed(a);
        a.emptyFlag = true;
        a.throughFlag = true;
        break;
      case T::Lock:
        colourSprites(a);
        a.onSpriteName = spriteNameLockBlock;
        // Fixed without NoMatch: the cell is held in place, but sameCheckFlag keeps its default,
        // so its colour is not taken out of matching.
        Fixed(a);
        a.releaseChangeType = {0};
        a.explosionMaterial = lockExplosionMaterial;
        a.inBlackHoleFlag = true;
        break;
      case T::Hide:
        a.onSpriteName = spriteNameHideBlock;
        NoMatch(a);
        Fixed(a);
        a.releasePossible = false;
        a.throughFlag = true;
        break;
      case T::Wall:
        NoMatch(a);
        Fixed(a);
        a.releasePossible = false;
        a.throughFlag = true;
        // Wall and Hide share their flags except for this one; Hide also has an overlay sprite,
        // while Wall names no sprite at all.
        a.backgroundUse = false;
        break;
      case T::SameColorReleaseBox:
        a.spriteNames = {spriteNameSameColorRelease};
        a.onSpriteName = spriteNameBox;
        NoMatch(a);
        Fixed(a);
        a.sideReleaseFlag = true;
        a.releaseChangeType = {2};
        a.explosionMaterial = boxExplosionMaterial;
        break;
      case T::Enemy1:
        a.spriteNames = {spriteNameAutoMoveBlock};
        NoMatch(a);
        // Clearing swapPossible alone, instead of calling Fixed, leaves fallFlag at its default.
        // Enemy2 and the two _Boss rows of these enemies do the same.
        a.swapPossible = false;
        a.sideReleaseFlag = true;
        a.autoMoveFlag = true;
        a.enemyFlag = true;
        a.particleMaterialList = {autoMoveBlockExplosionMaterial};
        break;
      case T::RandomBox:
        a.spriteNames = {spriteNameRandomBox};
        NoMatch(a);
        Fixed(a);
        a.sideReleaseFlag = true;
        // Six follow-up kinds are listed here, where the other rows that fill this list name a
        // single one.
        a.releaseChangeType = {2, 4, 10, 21, 15, 17};
        a.particleMaterialList = {sameColorReleaseParticeMaterial};
        break;
      case T::SpecialBlockToHinder:
        a.spriteNames = {spriteNameSpecialBlockToHinder};
        NoMatch(a);
        a.sideReleaseFlag = true;
        a.specialBlockToHinderList = {6, 7, 10, 4, 2, 20, 1};
        break;
      case T::AutoColorChangeBlock:
        colourSprites(a);
        colourParticles(a);
        // Repeats one material once per colour, so a lookup by colour index finds an entry for
        // each of them.
        a.bonusParticleMaterialList.assign(colours, autoColorChangeBlockExplosionMaterial);
        a.autoColorChangeFlag = true;
        break;
      case T::Enemy2:
        a.spriteNames = {spriteNameAutoLongSwapBlock};
        NoMatch(a);
        a.swapPossible = false;
        a.sideReleaseFlag = true;
        a.autoLongSwapFlag = true;
        a.lifePoint = 2;
        a.enemyFlag = true;
        a.particleMaterialList = {autoLongSwapBlockExplosionMaterial};
        a.explosionMaterial = autoLongSwapBlockExplosionMaterial;
        break;
      case T::Enemy1_Boss:
        a.spriteNames = {spriteNameAutoMoveBlock};
        NoMatch(a);
        a.swapPossible = false;
        a.sideReleaseFlag = true;
        a.autoMoveFlag = true;
        a.spriteScale = specialBlockScale2;
        // Enemy1 leaves lifePoint at its default and the boss row raises it to 5; for Enemy2 the
        // step is from 2 to 10.
        a.lifePoint = 5;
        a.enemyFlag = true;
        a.particleMaterialList = {autoMoveBlockExplosionMaterial};
        break;
      case T::Enemy2_Boss:
        a.spriteNames = {spriteNameAutoLongSwapBlock};
        NoMatch(a);
        a.swapPossible = false;
        a.sideReleaseFlag = true;
        a.autoLongSwapFlag = true;
        a.spriteScale = specialBlockScale2;
        a.lifePoint = 10;
        a.enemyFlag = true;
        a.particleMaterialList = {autoLongSwapBlockExplosionMaterial};
        a.explosionMaterial = autoLongSwapBlockExplosionMaterial;
        break;
      case T::ColorEnemy:
        // The ColorEnemy rows do not call NoMatch, so their matching flag keeps its default,
        // unlike Enemy1 and Enemy2.
        a.spriteNames = colorEnemySpriteNames;
        a.autoMoveFlag = true;
        a.lifePoint = 3;
        a.enemyFlag = true;
        colourEnemyParticles(a, a.spriteNames.size());
        a.explosionMaterial = autoLongSwapBlockExplosionMaterial;
        break;
      case T::ColorEnemy2:
        // The same sprite name is repeated five times, so colour indexes 0 to 4 all lead to one
        // picture.
        a.spriteNames.assign(5, colorEnemy2SpriteName);
        a.autoMoveFlag = true;
        a.throughFlag = true;
        // A value other than -1 makes DealColor return before it changes the colour, so a
        // reshuffle deals no new colour to this kind.
        a.onlyColor = 3;
        a.lifePoint = 5;
        a.enemyFlag = true;
        a.bossFlag = true;
        colourEnemyParticles(a, a.spriteNames.size());
        a.explosionMaterial = autoLongSwapBlockExplosionMaterial;
        break;
      case T::ColorEnemyBoss1:
        a.spriteNames = colorEnemyBossSpriteNames;
        a.autoMoveFlag = true;
        a.onlyColor = 1;
        a.lifePoint = 10;
        a.enemyFlag = true;
        a.bossFlag = true;
        colourEnemyParticles(a, a.spriteNames.size());
        a.explosionMaterial = autoLongSwapBlockExplosionMaterial;
        break;
      case T::ColorEnemyBoss2:
        a.spriteNames = colorEnemyBossSpriteNames;
        a.fallFlag = false;
        a.autoMoveFlag = true;
        a.onlyColor = 2;
        a.lifePoint = 10;
        a.enemyFlag = true;
        a.bossFlag = true;
        // One entry more than there are sprites: with 5 boss sprites the list holds 6 materials.
        // The rows for boss 3, 4 and 5 do the same.
        colourEnemyParticles(a, a.spriteNames.size() + 1);
        a.explosionMaterial = autoLongSwapBlockExplosionMaterial;
        break;
      case T::ColorEnemyBoss3:
        a.spriteNames = colorEnemyBossSpriteNames;
        a.swapPossible = false;
        a.autoMoveFlag = true;
        // Zero is a real colour index here; the value that means no fixed colour is -1, as the
        // test in DealColor shows.
        a.onlyColor = 0;
        a.lifePoint = 10;
        a.enemyFlag = true;
        a.bossFlag = true;
        colourEnemyParticles(a, a.spriteNames.size() + 1);
        break;
      case T::ColorEnemyBoss4:
        a.spriteNames = colorEnemyBossSpriteNames;
        a.autoLongSwapFlag = true;
        a.onlyColor = 4;
        a.lifePoint = 10;
        a.enemyFlag = true;
        a.bossFlag = true;
        colourEnemyParticles(a, a.spriteNames.size() + 1);
        break;
      case T::ColorEnemyBoss5:
        a.spriteNames = colorEnemyBossSpriteNames;
        // Of the five boss rows this one alone can neither fall nor swap: boss 2 clears just
        // fallFlag, boss 3 just swapPossible.
        Fixed(a);
        a.autoLongSwapFlag = true;
        a.onlyColor = 3;
        a.lifePoint = 15;
        a.enemyFlag = true;
        a.bossFlag = true;
        colourEnemyParticles(a, a.spriteNames.size() + 1);
        break;
      case T::EatBlock:
        a.spriteNames = {spriteNameEatBlock};
        NoMatch(a);
        Fixed(a);
        a.sideReleaseFlag = true;
        a.eatFlag = true;
        // Index 5 is the sixth particle material; with fewer than six set, both fields get an
        // empty reference.
        a.particleMaterialList = {material(5)};
        a.explosionMaterial = material(5);
        break;
      case T::RandomRelease:
        a.spriteNames = {spriteNameRandomRelease};
        NoMatch(a);
        a.sideReleaseFlag = true;
        a.sideSpecialReleaseFlag = true;
        a.randomReleaseFlag = true;
        break;
      case T::RestTouchTimeBomb3:
      case T::RestTouchTimeBomb5:
      case T::RestTouchTimeBomb7: {
        // The last branch takes whatever is neither of the first two kinds as 7, so a further case
        // label above would need its own branch here.
        const int32_t count = kind == Kind(T::RestTouchTimeBomb3) ? 3 : kind == Kind(T::RestTouchTimeBomb5) ? 5 : 7;
        // Both bounds are needed: the list never grows past the colour count and never reads past
        // the names given. With 6 colours and 4 names it gets 4 entries.
        for (size_t i = 0; i < colours && i < colorRestTouchTimeBombSpriteNames.size(); ++i) {
          a.spriteNames.push_back(colorRestTouchTimeBombSpriteNames[i]);
        }
        // The overlay name is built from the count, so the base name "cd" with a count of 5 gives
        // "cd5". The sprite and timeBombCount therefore agree; RestTouchEnemy writes its 3 in two
        // places, which must be changed together.
        a.onSpriteName = spriteNameCountDown + std::to_string(count);
        a.restTouchTimeBombFlag = true;
        a.timeBombCount = count;
        a.inRebornLockFlag = true;
        break;
      }
      case T::RestTouchEnemy:
        a.spriteNames = {spriteNameAutoMoveBlock};
        a.onSpriteName = spriteNameCountDown + "3";
        NoMatch(a);
        a.sideReleaseFlag = true;
        a.autoMoveFlag = true;
        a.restTouchEnemyFlag = true;
        a.timeBombCount = 3;
        a.enemyFlag = true;
        a.particleMaterialList = {randomReleaseBlockExplosionMaterial};
        a.explosionMaterial = randomReleaseBlockExplosionMaterial;
        break;
      case T::EatCreateBlock:
        a.spriteNames = {spriteNameEatCreateBlock};
        NoMatch(a);
        Fixed(a);
        a.releasePossible = false;
        a.eatFlag = true;
        a.particleMaterialList = {material(5)};
        a.explosionMaterial = material(5);
        break;
      case T::Seed:
      case T::Sprout:
      case T::Flower: {
        // Gives 0, 1 and 2 for Seed, Sprout and Flower, which relies on the three kinds having
        // consecutive numbers in that order. A stage without a name in spriteNamesSeed keeps its
        // sprite list as it was.
        const size_t stage = static_cast<size_t>(kind - Kind(T::Seed));
        if (stage < spriteNamesSeed.size()) a.spriteNames = {spriteNamesSeed[stage]};
        NoMatch(a);
        Fixed(a);
        a.sideReleaseFlag = true;
        // The stages form a ring: Seed leads to Sprout, Sprout to Flower, and Flower back to Seed.
        a.releaseChangeType = {kind == Kind(T::Flower) ? Kind(T::Seed) : kind + 1};
        a.explosionParticlePlay = false;
        a.explosionMaterial = flowerParticeMaterial;
        if (kind == Kind(T::Flower)) a.bonusParticleMaterialList = {flowerParticeMaterial};
        // The callbacks capture nothing and find the board through the cell they are given, so
        // they stay valid however long the table lives. A cell without a board is passed over.
        a.releaseTweenStartMethodListBlock = [](Block& cell) {
          if (BlockManager* board = cell.blockManager.get()) board->FlowerReleaseStart(&cell);
        };
        a.releaseTweenFinishMethodListBlock = [](Block& cell) {
          if (BlockManager* board = cell.blockManager.get()) board->FlowerReleaseFinish(&cell);
        };
        break;
      }
      case T::Ribbon1:
      case T::Ribbon2:
        colourSprites(a);
        // The test for an empty list must come first, because size() - 1 on zero would wrap to a
        // huge index. With a single name both kinds use entry 0; with two, Ribbon2 gets entry 1.
        if (!spriteNamesRibbon.empty()) {
          a.onSpriteName =
              spriteNamesRibbon[std::min<size_t>(kind == Kind(T::Ribbon1) ? 0 : 1, spriteNamesRibbon.size() - 1)];
        }
        colourParticles(a);
        a.inedibleFlag = true;
        // Ribbon2 steps down to Ribbon1, which names no follow-up kind, so the ribbon comes off in
        // two stages.
        if (kind == Kind(T::Ribbon2)) a.releaseChangeType = {Kind(T::Ribbon1)};
        break;
      case T::LockDoor:
        a.spriteNames = {""};
        NoMatch(a);
        // Fixed is not used here because it would also clear swapPossible, and this kind has a
        // swap partner listed below.
        a.fallFlag = false;
        a.swapSuccess = false;
        a.releasePossible = false;
        a.inedibleFlag = true;
        // LockDoor lists 48 and LockDoorKey lists 47; the numbers are written out, so a change in
        // kind numbering must be carried into both rows.
        a.swapPossibleTypeList = {48};
        break;
      case T::LockDoorKey:
        a.spriteNames = {"block_38_3"};
        NoMatch(a);
        a.releasePossible = false;
        a.inedibleFlag = true;
        a.swapPossibleTypeList = {47};
        break;
      case T::Stone:
        a.spriteNames = {"block_40_1"};
        NoMatch(a);
        Fixed(a);
        a.releasePossible = false;
        a.releaseChangeType = {50};
        a.particleMaterialList = {stoneExplosionMaterial};
        a.explosionMaterial = stoneExplosionMaterial;
        break;
      case T::StoneBreak:
        a.spriteNames = {"block_40_2"};
        NoMatch(a);
        Fixed(a);
        // StoneBreak has sideReleaseFlag and leaves releasePossible at its default, while Stone
        // switches releasePossible off and has no side release.
        a.sideReleaseFlag = true;
        a.particleMaterialList = {stoneExplosionMaterial};
        a.explosionMaterial = stoneExplosionMaterial;
        break;
      case T::PlusRelease:
        colourSprites(a);
        a.onSpriteName = onSpriteNamePlusRelease;
        colourParticles(a);
        a.plusReleaseFlag = true;
        a.inRebornLockFlag = true;
        break;
      case T::Clover:
        a.spriteNames = {"block_42_7"};
        NoMatch(a);
        Fixed(a);
        a.sideReleaseFlag = true;
        // SetClover gives a cell this kind and also attaches a Clover object to it.
        a.releaseChangeType = {52};
        break;
      case T::Total: break;
    }
    blockAttributeList.push_back(std::move(a));
  }
  ++WatchedChanges::count;  // new swap and match rules: the move search takes its copy again
}
