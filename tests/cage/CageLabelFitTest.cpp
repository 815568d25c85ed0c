// The cage's labels fit their texts: every popup's message spans its frame, and every caption of
// the text table prints within its label and its popup in each of the table's four languages.

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "tests/cage/CageSceneFixture.h"
#include "tests/support/LabelFit.h"

namespace cagetest {
namespace {

class CageLabelFitTest : public CageSceneTest {
 protected:
  CageLabelFitTest() { engine::Screen::SetSize(640, 1136); }
};

TEST_F(CageLabelFitTest, EveryLabelOfTheCageFitsItsTextInEachLanguage) {
  StartGame();
  OpenCage();
  EXPECT_EQ(testsupport::LabelMisfits(), std::vector<std::string>{});
}

}  // namespace
}  // namespace cagetest
