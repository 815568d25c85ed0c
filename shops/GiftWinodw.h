/*
 * Declares a window component with one row list per tab, plus the records that the server's JSON
 * replies are read into. The scene builder fills the references, and its buttons reach the
 * component by message name, so the strings GetList, GetHistory and ClickOpenButton used there
 * must agree with what Messages offers here. Replies come back through the two success methods.
 * Row creation and hiding take the list as a parameter, so both tabs can share that code.
 */
#pragma once
// The present box: presents the server keeps for the player, with a tab of those waiting and a
// tab of those taken. The list is fetched when the window's component starts; the new-presents
// label shows while a present waits untaken.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Messages.h"
#include "engine/Ref.h"
#include "engine/json/Record.h"
#include "shell/MessageWindow.h"
#include "shops/GiftIndex.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"

namespace Quillmarsh::Json {
class JsonOperation;
}

class GiftWinodw : public engine::Component {
 public:
  // The reply of "/user/requestPresentList" and "/user/requestPresentHistory".
  struct Data {
    struct Present {
      int32_t id = 0;
      int32_t userId = 0;
      int32_t senderId = 0;
      int32_t presentType = 0;
      int32_t elementId = 0;
      int32_t elementVolume = 0;
      int32_t isPending = 0;
      std::string insertDatetime;
      std::string presentGetTime;
      std::string userMessage;
    };
    int32_t page_max = 0;
    std::vector<Present> present_list;
  };

  static constexpr float indexHeight = 105.0f;
  static constexpr const char* PresentIconActiveKey = "plesentIconActive";

  engine::Ref<ui::Panel> draggablePanel;
  engine::Ref<ui::Sprite> giftTabSprite;
  engine::Ref<ui::Label> giftTabLabel;
  engine::Ref<ui::Sprite> recordTabSprite;
  engine::Ref<ui::Label> recordTabLabel;
  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<GiftIndex> indexOriginal;
  engine::Ref<engine::GameObject> openButton;
  engine::Ref<engine::GameObject> newLabel;
  engine::Vector3 draggablePanelDefaultPosition;
  engine::Vector2 draggablePanelDefaultClipOffset;
  std::vector<engine::Ref<GiftIndex>> indexList;
  std::vector<engine::Ref<GiftIndex>> indexHistoryList;
  // JsonOperation is only forward declared above; shared_ptr accepts an incomplete type here, so
  // users of this header need not include the JSON code.
  std::shared_ptr<Quillmarsh::Json::JsonOperation> jsonOperation;
  bool historyFlag = true;

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  void ClickOpenButton();
  void GetList();
  void GetHistory();
  void GetListSuccess(Quillmarsh::Json::JsonOperation& request);
  void GetHistorySuccess(Quillmarsh::Json::JsonOperation& request);
  void CreateIndex(const Data* data, std::vector<engine::Ref<GiftIndex>>& list);
  void ChangeTabColor();
  void HideIndexList(std::vector<engine::Ref<GiftIndex>>& list);

 private:
  // The success handler is a member pointer, so one request path can serve both GetListSuccess and
  // GetHistorySuccess, whose signatures must stay the same as this one.
  void Request(const std::string& url, void (GiftWinodw::*success)(Quillmarsh::Json::JsonOperation&));
  void ResetPanel();
  static void DestroyRows(std::vector<engine::Ref<GiftIndex>>& list);
};

// A field added to the struct must be named here as well to belong to the record.
HAMSTER_RECORD(GiftWinodw::Data::Present, id, userId, senderId, presentType, elementId, elementVolume, isPending,
               insertDatetime, presentGetTime, userMessage)
HAMSTER_RECORD(GiftWinodw::Data, page_max, present_list)
