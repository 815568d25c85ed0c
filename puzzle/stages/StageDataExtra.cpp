#include "puzzle/stages/StageDataExtra.h"

#include "engine/Log.h"
#include "engine/json/JsonMapper.h"

namespace {

// A registered in-memory asset, else the shipped JSON file mapped onto the asset's fields.
std::shared_ptr<StageDataExtra> LoadAsset() {
  if (auto registered = engine::Assets::Load<StageDataExtra>(StageDataExtra::kAssetPath)) return registered;
  auto text = engine::Assets::LoadText(StageDataExtra::kAssetPath);
  if (!text) return nullptr;
  auto mapped = engine::json::FromJson<StageDataExtra>(text->text());
  if (!mapped) {
    engine::Log::Error(std::string("StageDataExtra: ") + mapped.error);
    return nullptr;
  }
  return std::make_shared<StageDataExtra>(std::move(mapped.value));
}

}  // namespace

StageDataExtra* StageDataExtra::Instance() {
  if (instance) return instance.get();
  instance = LoadAsset();
  if (!instance || instance->stage.empty() || instance->difficultStage.empty()) {
    engine::Log::Error("ステージデータがありません！");
  }
  return instance.get();
}

const std::vector<std::string>& StageDataExtra::Stage() {
  static const std::vector<std::string> none;
  StageDataExtra* asset = Instance();
  return asset ? asset->stage : none;
}

const std::vector<std::string>& StageDataExtra::DifficultStage() {
  static const std::vector<std::string> none;
  StageDataExtra* asset = Instance();
  return asset ? asset->difficultStage : none;
}
