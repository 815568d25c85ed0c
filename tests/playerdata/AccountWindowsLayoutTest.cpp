// The transfer and code windows as the 640 × 1136 screen shows them, with texts as long as the
// game's own: every text, field and button of a window inside its panel and none over another.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "playerdata/AccountWindowsPrefab.h"
#include "playerdata/DeviceChangeCode.h"
#include "shell/ScenePrefab.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScreenBoxes.h"
#include "ui/Label.h"

namespace {

using testsupport::ScreenBox;

// Builds the account windows once for each test, and the tests then fill the labels with long
// texts, activate one window, step a frame and measure its boxes. Text and activation must come
// before that step, because ExpectPartsApart reads the boxes as they stand when it is called.
class AccountWindowsLayout : public testsupport::EngineTest {
 protected:
  AccountWindowsLayout() {
    engine::Screen::SetSize(640, 1136);
    transfer =
        playerdata::BuildAccountWindows(shell::MakeUiRoot("UI Root", 0, shell::kScreenCameraSize), nullptr).transfer;
    Step();
  }

  // The window's own box and those of its parts (not the parts' own captions).
  void ExpectPartsApart(const std::string& window) {
    const std::string path = "UI Root/" + window;
    const ScreenBox* panel = nullptr;
    std::vector<ScreenBox> parts;
    const std::vector<ScreenBox> boxes = testsupport::ScreenBoxes();
    for (const ScreenBox& box : boxes) {
      if (box.path == path) panel = &box;
      // Only direct children count: under UI Root/CodeWindow, a path with one more name is a part,
      // while one with a further slash after that name is a part's own caption and is skipped.
      const bool part = box.path.rfind(path + "/", 0) == 0 && box.path.find('/', path.size() + 1) == std::string::npos;
      if (part) parts.push_back(box);
    }
    ASSERT_NE(panel, nullptr) << window << " shows no panel";
    // At least five parts are required, so that a window showing almost nothing cannot pass the
    // loops below with hardly a comparison.
    EXPECT_GT(parts.size(), 4u);
    for (size_t i = 0; i < parts.size(); ++i) {
      EXPECT_TRUE(parts[i].Inside(*panel)) << parts[i].path << " lies outside its window";
      // Starting at i + 1 compares each pair once and never a part with itself; five parts give
      // ten comparisons.
      for (size_t j = i + 1; j < parts.size(); ++j) {
        EXPECT_FALSE(parts[i].Overlaps(parts[j])) << parts[i].path << " overlaps " << parts[j].path;
      }
    }
  }

  DeviceChangeCode* transfer = nullptr;
};

const std::string kLongExplanation =
    "引き継ぎコードは、データを新しい端末に移すためのコードです。他の人には絶対に教えないでね。";

TEST_F(AccountWindowsLayout, TheTransferWindowsTextsFieldsAndButtonsStandApart) {
  for (const auto& label : transfer->changeDesLabelList) label->SetText(kLongExplanation);
  // The invitation texts get the explanation twice over, a harder fit than the change texts above.
  for (const auto& label : transfer->invitaionDesLabelList) label->SetText(kLongExplanation + kLongExplanation);
  transfer->exampleChangeLabel->SetText("例：123456789");
  transfer->exampleInvitationLabel->SetText("例：987654321");
  transfer->changeWindow->gameObject()->SetActive(true);
  Step();
  ExpectPartsApart("ChangeWindow");
}

TEST_F(AccountWindowsLayout, TheCodeWindowsTextsStandApart) {
  transfer->changeCodeLabel->SetText("123456789");
  transfer->invitationCodeLabel->SetText("987654321");
  transfer->expirationDateDesLabel->SetText(kLongExplanation);
  transfer->expirationDateLabel->SetText("2026/01/08 09:00");
  transfer->codeWindow->gameObject()->SetActive(true);
  Step();
  ExpectPartsApart("CodeWindow");
}

}  // namespace
