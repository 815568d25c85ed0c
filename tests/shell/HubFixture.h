#pragma once
// A hub scene for the header and settings tests: a save record that lives in memory (its object
// never wakes, so no database is opened) and the app manager's settings, a phone screen under a UI camera, and the scene "Cage"
// or "StageSelect000" built with a complete header bar. Extra objects of a test are made by the
// `more` callback inside the scene's builder.

#include <functional>
#include <string>

#include "playerdata/SaveData.h"
#include "shell/MainManager.h"
#include "shell/Header.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiScreen.h"

namespace shelltest {

class HubTest : public testsupport::EngineTest {
 protected:
  HubTest();
  ~HubTest() override;

  // Loads the hub scene and steps its first frame; the header is the scene's bar.
  Header& LoadHub(const std::string& scene, const std::function<void(engine::GameObject& uiRoot)>& more = {});

  SaveData::Data& data() { return save->data; }

  SaveData* save = nullptr;
  MainManager* main = nullptr;  // never wakes either: its settings and volumes only
  Header* header = nullptr;
};

}  // namespace shelltest
