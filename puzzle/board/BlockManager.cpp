#include "puzzle/board/BlockManager.h"

#include "engine/World.h"
#include "puzzle/board/Block.h"

ENGINE_STATIC_RESET(&BlockManager::ResetStatics);

void BlockManager::ResetStatics() {
  EventStageWidth = 9;
  EventStageHeight = 9;
  startCreateBlocks.clear();
}

std::string BlockManager::GetTimeBombSprite(int32_t timeBombCount) const {
  return spriteNameCountDown + std::to_string(timeBombCount);
}

void BlockManager::Start() { Init(); }

void BlockManager::Init() {
  CreateBlocks();
  if (stageError) return;  // a stage that cannot start stays halted
  InitStop();
  InitSwap();
  InitJudge();
  InitBlockRelease();
  InitCombo();
  InitHint();
  InitSlow();
  InitBossGauge();
}

void BlockManager::SendCallMethodList(std::vector<CallMethod>& list) {
  // Only the records present when the send begins: a receiver that keeps adding records cannot
  // keep the send going for ever. Each record is read afresh, so one removed meanwhile is not sent.
  const size_t count = list.size();
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    CallMethod call = list[i];
    call.Send();
  }
}

void BlockManager::SendCallMethodList(std::vector<CallMethod>& list, const std::string& stringParam) {
  const size_t count = list.size();
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    CallMethod call = list[i];
    call.Send(stringParam);
  }
}
