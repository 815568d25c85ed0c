// The map's labels fit their texts: every popup's message spans its frame, and every caption of
// the text table prints within its label and its popup in each of the table's four languages.

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "tests/map/MapSceneFixture.h"
#include "tests/support/LabelFit.h"

namespace maptest {
namespace {

class MapLabelFitTest : public MapSceneTest {
 protected:
  MapLabelFitTest() { engine::Screen::SetSize(640, 1136); }
};

TEST_F(MapLabelFitTest, EveryLabelOfTheMapFitsItsTextInEachLanguage) {
  OpenMap();
  EXPECT_EQ(testsupport::LabelMisfits(), std::vector<std::string>{});
}

}  // namespace
}  // namespace maptest
