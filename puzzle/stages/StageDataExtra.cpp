#include "puzzle/stages/StageDataExtra.h"

#include "engine/Log.h"
#include "engine/json/JsonMapper.h"

namespace {

// A registered in-memory asset, else the shipped JSON file mapped onto the asset's fields.
std::shared_ptr<StageDataExtra> LoadAsset() {
  if (auto registered = engine::Assets::Load<StageDataExtra>(StageDataExtra::kAssetPath)) return registered;
  auto text = engine::Assets::LoadText(StageDataExtra::kAssetPath);
  if (!text) return nullptr;
  // Mapping the JSON is the costly part of a load: a text mapped before in this process (the
  // statics are reset at every world reset) gives a copy of the same tables.
  static std::string lastText;
  static std::shared_ptr<const StageDataExtra> lastAsset;
  if (lastAsset && lastText == text->text()) return std::make_shared<StageDataExtra>(*lastAsset);
  auto mapped = engine::json::FromJson<StageDataExtra>(text->text());
  if (!mapped) {
    engine::Log::Error(std::string("StageDataExtra: ") + mapped.error);
    return nullptr;
  }
  lastText = text->text();
  lastAsset = std::make_shared<const StageDataExtra>(mapped.value);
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

namespace {

// The held asset when both its tables hold stages: with one table empty the asset is taken as
// having none (it stays held, so its error is logged once).
const StageDataExtra* Whole() {
  const StageDataExtra* asset = StageDataExtra::Instance();
  return asset != nullptr && !asset->stage.empty() && !asset->difficultStage.empty() ? asset : nullptr;
}

const std::vector<std::string> kNone;

}  // namespace

const std::vector<std::string>& StageDataExtra::Stage() {
  const StageDataExtra* asset = Whole();
  return asset ? asset->stage : kNone;
}

const std::vector<std::string>& StageDataExtra::DifficultStage() {
  const StageDataExtra* asset = Whole();
  return asset ? asset->difficultStage : kNone;
}
