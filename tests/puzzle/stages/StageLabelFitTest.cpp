// The stage's labels fit their texts: every popup's message spans its frame, and every caption of
// the text table prints within its label and its popup in each of the table's four languages.

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "tests/puzzle/stages/StageSceneFixture.h"
#include "tests/support/LabelFit.h"

namespace stagetest {
namespace {

class StageLabelFitTest : public StageSceneTest {
 protected:
  StageLabelFitTest() { engine::Screen::SetSize(640, 1136); }
};

TEST_F(StageLabelFitTest, EveryLabelOfTheStageFitsItsTextInEachLanguage) {
  StartApp(std::vector<StageRow>(9));
  data().stageStars.assign(8, 3);
  EnterStage(9);
  Step(30);
  EXPECT_EQ(testsupport::LabelMisfits(), std::vector<std::string>{});
}

}  // namespace
}  // namespace stagetest
