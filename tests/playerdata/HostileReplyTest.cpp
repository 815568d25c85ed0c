// Replies a hostile or broken server could send to every request whose reply writes the player's
// identity or progress. Each case runs on a device that already holds an account and some play;
// afterwards the stored record (every row of the save database, the stored states of the
// download and the deletion, the device id in use, the store purchases confirmed as granted and
// the monthly pass's days the server told) is what it was, except for what a valid reply sets.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "device/PurchaseService.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/net/WebRequest.h"
#include "engine/sql/Connection.h"
#include "playerdata/DeleteAccountController.h"
#include "playerdata/DeviceChangeCode.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveRows.h"
#include "playerdata/Service.h"
#include "services/purchase/PurchaseManager.h"
#include "shell/MainManager.h"
#include "shell/TitleManager.h"
#include "shops/GiftIndex.h"
#include "shops/LoginBonus.h"
#include "shops/ShopEnums.h"
#include "shops/ShopPrefabs.h"
#include "tests/playerdata/PlayerDataFixture.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/URL.h"

namespace {

using engine::net::ScriptedTransport;
using Quillmarsh::Json::JsonOperation;
using Quillmarsh::Json::URL;
using Stored = std::map<std::string, std::string>;

// The play time, the timers and the save moment move with the run's own clock at every save.
const std::set<int32_t> kHostileClockRows = {2, 3, 4, 6, 7, 12, 13, 14, 15, 18};
// The store transactions granted: their ids hold the moment of the order, so only their number counts.
constexpr int32_t kGrantedTransactionsRow = static_cast<int32_t>(SaveData::tbl_data_str_index::grantedTransactionIds);
constexpr const char* kHostileHost = "game.example";
constexpr const char* kHostileDevice = "0123456789abcdef0123456789abcdef";
constexpr const char* kIssuedDevice = "fedcba9876543210fedcba9876543210";  // a new id the server issues

struct HostileBody {
  const char* name;
  ScriptedTransport::Reply reply;
};

std::string HostileNesting(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

// The replies no request may take for a valid one.
std::vector<HostileBody> HostileBodies() {
  static constexpr char kNul[] = "{\"deviceId\":\"\0\0\",\"user_name\":\"\0\",\"eof\":true}";
  const std::string nul(kNul, sizeof kNul - 1);
  return {
      {"an object without members", ScriptedTransport::Reply::Text("{}")},
      {"members of the wrong type",
       ScriptedTransport::Reply::Text(
           R"({"deviceId":7,"user_id":"seven","user_name":[],"status":"yes","userItems":5,"isComplete":"1",)"
           R"("eof":"true","error":0})")},
      {"an error object", ScriptedTransport::Reply::Text(R"({"eof":true,"error":"maintenance"})")},
      {"nesting 100000 deep", ScriptedTransport::Reply::Text("{\"a\":" + HostileNesting(100000) + "}")},
      {"a 15 MB valid body", ScriptedTransport::Reply::Text("{\"pad\":\"" + std::string(15u << 20, 'x') + "\"}")},
      {"invalid UTF-8", ScriptedTransport::Reply::Text(
                            "{\"deviceId\":\"\xff\xfe\",\"user_name\":\"\xc3\",\"eof\":true,\"error\":\"\"}")},
      {"NUL bytes", ScriptedTransport::Reply::Text(nul)},
      {"a cut body", ScriptedTransport::Reply::Text(std::string("{\"deviceId\":\"ffff") + "\",\"user_name\":\"Cut")},
      {"a redirect loop", ScriptedTransport::Reply::TransportError("Maximum (5) redirects followed")},
      {"a hang", ScriptedTransport::Reply::Never()},
  };
}

class HostileReply;

// One request whose reply writes identity or progress: its name in the test list, where its reply
// comes from, how it is sent (true once it has finished), the reply a valid server gives and what
// that reply sets.
struct HostileRequest {
  const char* name;
  std::string url;
  std::function<std::string(HostileReply&)> validBody;
  std::function<bool(HostileReply&)> send;
  std::vector<std::string> validChanges;
  std::function<void()> prepare = [] {};  // the stored state the request acts on
};

// Each request is a test of its own, so that the requests run side by side.
class HostileReply : public playerdatatest::PlayerDataTest, public testing::WithParamInterface<std::size_t> {
 public:
  static std::vector<HostileRequest> Requests();

 protected:
  HostileReply() { URL::SetServerHost(kHostileHost); }
  ~HostileReply() override { engine::WebRequest::ResetSettings(); }

  // A device with an account, a name, badges, coins and stars, the first download long done.
  void Played() {
    if (save == nullptr) {
      Start();
    } else {
      Restart();
    }
    save->data = SaveData::Data{};
    access->DeleteStage();
    SaveData::SetAccountDeleteStatus(0);
    save->data.deviceId = kHostileDevice;
    save->data.userName = "Mika";
    save->data.user_id = 7;
    save->data.resisteredId = "123456789";
    save->data.badgeNum = 3;
    save->data.coinNum = 261;
    save->data.diamondPoint = 12;
    save->data.stageStars = {3, 1};
    save->StageSave(0, 1, 3);
    save->StageSave(0, 2, 1);
    ASSERT_TRUE(save->Save());
    engine::Prefs::SetInt(MainManager::loadUserStatusPebble12Key, 1);
    engine::Prefs::Save();
  }

  // A new run on the played device with the scripted server; the start-up's own requests have
  // failed by the time this returns, so the script is the case's alone.
  void Run(const std::function<void()>& prepare) {
    Restart();
    transport = std::make_shared<ScriptedTransport>();
    URL::SetServerHost(kHostileHost);  // a world reset forgets it
    engine::WebRequest::SetTransport(transport);
    engine::GameObject::Create("JsonManager")->AddComponent<Quillmarsh::Json::JsonManager>();
    manager = engine::GameObject::Create("MainManager")->AddComponent<MainManager>();
    save->mainManager = manager;
    ASSERT_TRUE(StepUntil([this] { return transport->liveTransfers() == 0; }));
    Step(3);
    prepare();
    ASSERT_TRUE(save->Save());  // what the run counted itself (this start's login) is stored before
    before = StoredRecord();
  }

  // Every row of the save database but the save moment, the stored states and the id in use.
  Stored StoredRecord() {
    Stored stored;
    engine::sql::Connection db;
    EXPECT_TRUE(db.Open(SaveFile(), {.create = false, .readOnly = true}));
    for (const auto& row : db.Query<Tbl_Data_Int>("SELECT Id, Data FROM Tbl_Data_Int").rows)
      stored["int " + std::to_string(row.Id)] = std::to_string(row.Data);
    for (const auto& row : db.Query<Tbl_Data_Str>("SELECT Id, Data FROM Tbl_Data_Str").rows) {
      const std::string text = row.Data.value_or("(null)");
      if (row.Id == kGrantedTransactionsRow) {
        stored["granted store transactions"] =
            std::to_string(text.empty() ? 0 : std::count(text.begin(), text.end(), ',') + 1);
      } else if (!kHostileClockRows.contains(row.Id)) {
        stored["str " + std::to_string(row.Id)] = text;
      }
    }
    for (const auto& row : db.Query<Tbl_Stage>("SELECT * FROM Tbl_Stage").rows)
      stored["stage " + std::to_string(row.Game_Mode) + "/" + std::to_string(row.Stage_Id)] =
          std::to_string(row.Stage_Data);
    stored["download state"] = std::to_string(engine::Prefs::GetInt(MainManager::loadUserStatusPebble12Key, -1));
    stored["deletion state"] = std::to_string(SaveData::AccountDeleteStatus());
    stored["device id in use"] = Global::deviceId;
    stored["store purchases confirmed"] = std::to_string(device::PurchaseService::confirmedTransactions().size());
    stored["monthly pass days"] = std::to_string(save->monthlyBonusRestDay);
    return stored;
  }

  // What changed since the run began, as "key: before -> after".
  std::vector<std::string> Changes() {
    const Stored after = StoredRecord();
    std::vector<std::string> changes;
    for (const auto& [key, value] : after) {
      const auto was = before.find(key);
      const std::string old = was == before.end() ? "(none)" : was->second;
      if (old != value) changes.push_back(key + ": " + old + " -> " + value);
    }
    for (const auto& [key, value] : before)
      if (!after.contains(key)) changes.push_back(key + ": " + value + " -> (none)");
    std::sort(changes.begin(), changes.end());
    return changes;
  }

  // Steps frames, with short real pauses for a large reply's parse off the frame, until done.
  // A busy machine may take seconds for it, so the limit is real time.
  bool WaitUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!done() && std::chrono::steady_clock::now() < until) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  std::shared_ptr<ScriptedTransport> transport;
  MainManager* manager = nullptr;
  Stored before;
};

std::vector<HostileRequest> HostileReply::Requests() {
  const auto upload = [](HostileReply& t) {
    bool done = false;
    engine::Ref<MainManager> live(t.manager);
    const bool sent = t.manager->SaveUserStatus(
        [live, &done](JsonOperation& jo) {
          if (live) live->SaveUserStatusFinish(jo);
          done = true;
        },
        [&done](JsonOperation&) { done = true; });
    return sent && t.WaitUntil([&] { return done; });
  };
  const auto download = [](bool overwrite) {
    return [overwrite](HostileReply& t) {
      bool done = false;
      t.manager->overwrite = overwrite;
      engine::Ref<MainManager> live(t.manager);
      auto request = Service::LoadUserStatusPebble12(
          [live](JsonOperation& jo) {
            if (live) live->LoadUserStatusSuccess(jo);
          },
          nullptr, [&done](JsonOperation&) { done = true; }, Global::deviceId);
      return request && t.WaitUntil([&] { return done; });
    };
  };
  const auto transfer = [](HostileReply& t) {
    auto* change = engine::GameObject::Create("DeviceChangeCode")->AddComponent<DeviceChangeCode>();
    auto input = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<ui::Input>(); };
    change->uiInputChangeCode = input("ChangeCodeInput");
    change->uiInputInvitationCode = input("InvitationCodeInput");
    change->errorWindow = engine::GameObject::Create("ErrorWindow")->AddComponent<MessageWindow>();
    change->errorLabel = engine::GameObject::Create("Error")->AddComponent<ui::Label>();
    t.Step();
    change->uiInputInvitationCode->SetValue("987654321");
    change->uiInputChangeCode->SetValue("123456789");
    change->DeviceExecuteDeviceChange();
    return change->execute && t.WaitUntil([&] { return !change->execute; });
  };
  const auto deletion = [](HostileReply& t) {
    auto* controller = engine::GameObject::Create("DeleteAccount")->AddComponent<DeleteAccountController>();
    t.Step();
    controller->ApplyDeleteAccount();
    return controller->connectingServer && t.WaitUntil([&] { return !controller->connectingServer; });
  };
  const auto deletionStatus = [](HostileReply& t) {
    auto* title = engine::GameObject::Create("TitleManager")->AddComponent<TitleManager>();
    t.Step();
    title->CheckAccountDeleteStatus();
    return title->checkingDeleteStatus && t.WaitUntil([&] { return !title->checkingDeleteStatus; });
  };
  const auto present = [](HostileReply& t) {
    auto* gift = engine::GameObject::Create("Gift")->AddComponent<GiftIndex>();
    gift->id = 5;
    gift->presentType = static_cast<int32_t>(shops::Category::Coin);
    gift->elementVolume = 100;
    t.Step();
    gift->GetGift();
    return gift->taking && t.WaitUntil([&] { return !gift->taking; });
  };
  // The sale window's road to a diamond pack: the store catalogue, then the store purchase of the
  // pack it lists, confirmed on the phone's sheet.
  const auto storePurchase = [](HostileReply& t) {
    t.transport->Script(
        URL::Purchase("GetProductList"),
        ScriptedTransport::Reply::Text(
            R"({"eof":true,"error":"","productList":[{"id":1,"productId":"diamond1","productType":0}]})"));
    auto* store = engine::GameObject::Create("DiamondShop")->AddComponent<DiamondShop>();
    t.Step();
    store->ConnectSelect(false, [] { MainManager::instance->Purchase("diamond1", true, nullptr); });
    using QM::Purchase::PurchaseManager;
    const auto settled = [] {
      device::PurchaseService::ConfirmPurchaseSheet();
      return PurchaseManager::IsInitialized != PurchaseManager::InitializeStatus::Loading &&
             !PurchaseManager::IsLoading && device::PurchaseService::purchaseSheet().empty();
    };
    return store->connect && t.WaitUntil([&] { return !store->connect; }) && t.WaitUntil(settled);
  };
  const auto loginBonus = [](HostileReply& t) {
    LoginBonus* bonus = shops::BuildLoginBonus(engine::GameObject::Create("UI Root"), false);
    t.Step();
    return bonus->askingServer && t.WaitUntil([&] { return !bonus->askingServer; });
  };
  return {
      {"StatusUpload",
       URL::UpdateUserStatus(),
       [](HostileReply&) {
         return std::string(R"({"user_id":7,"deviceId":")") + kIssuedDevice +
                R"(","user_name":"Mika","user_state09":4,"resistered_id":"123456789","delete_flg":0,)"
                R"("isFirst":0,"isSpAd":0,"eof":true,"error":""})";
       },
       upload,
       {"device id in use: " + std::string(kHostileDevice) + " -> " + kIssuedDevice, "int 46: 3 -> 4",
        "str 0: " + std::string(kHostileDevice) + " -> " + kIssuedDevice}},
      {"DownloadAndMerge",
       URL::LoadUserStatusJoin(),
       [](HostileReply&) { return std::string(R"({"status":true,"eof":true,"error":"","userAchieve":"33"})"); },
       download(false),
       {"int 17: 1 -> 2", "stage 0/2: 1 -> 3"}},
      {"DownloadThatReplacesTheLocalState",
       URL::LoadUserStatusJoin(),
       [](HostileReply& t) {
         return R"({"status":true,"eof":true,"error":"","userAchieve":"2","userItems":")" + t.save->JoinUserItems() +
                R"("})";
       },
       download(true),
       {"stage 0/1: 3 -> 2", "stage 0/2: 1 -> (none)", "str 0: " + std::string(kHostileDevice) + " -> "}},
      {"Transfer",
       URL::DeviceExecuteDeviceChange(),
       [](HostileReply&) { return std::string(R"({"isComplete":true,"errorCode":0,"eof":true})"); },
       transfer,
       {"download state: 1 -> 0"}},
      {"Deletion",
       URL::ApplyDeleteAccount(),
       [](HostileReply&) { return std::string(R"({"eof":true,"error":""})"); },
       deletion,
       {"deletion state: 0 -> 1", "int 51: 1 -> 0", "int 52: 1 -> 0"}},
      {"DeletionStatusCheck",
       URL::GetDeleteAccountStatus(),
       [](HostileReply&) { return std::string(R"({"delete_account":0,"eof":true,"error":""})"); },
       deletionStatus,
       {"deletion state: 1 -> 0"},
       [] { SaveData::SetAccountDeleteStatus(1); }},
      {"Present",
       URL::RequestPresentItem(),
       [](HostileReply&) { return std::string(R"({"eof":true,"error":"","present_id":5})"); },
       present,
       {"int 58: 261 -> 361"}},
      {"StorePurchaseOfAListedPack",
       URL::Purchase("GetMstProduct"),
       [](HostileReply&) {
         return std::string(R"({"nowTime":"2026-03-02 10:00:00","mstProduct":[{"id":101,"productId":"diamond1",)"
                            R"("productType":0,"needVer":0,"name":"Diamond x10","spriteName":"diamond_1","volume":10,)"
                            R"("priceJp":120,"price":"0.99","descriptionJp":"","description":"","deleteFlg":0}]})");
       },
       storePurchase,
       {"granted store transactions: 0 -> 1", "int 12: 12 -> 22", "int 76: 0 -> 1",
        "store purchases confirmed: 0 -> 1"}},
      {"LoginBonus",
       URL::UtilFlags(),
       [](HostileReply&) {
         return std::string(R"({"bonus_flg":1,"is_renzoku":1,"roulette_list":[],"roulette_haba_type":1,"rest_day":12,)"
                            R"("eof":true})");
       },
       loginBonus,
       {"int 58: 261 -> 361", "int 7: 0 -> 1", "int 8: 0 -> 1", "monthly pass days: -1 -> 12"}},
  };
}

TEST_P(HostileReply, OnlyAValidReplyChangesTheStoredIdentityOrProgress) {
  const HostileRequest request = Requests().at(GetParam());
  Played();
  Run(request.prepare);
  transport->Script(request.url, ScriptedTransport::Reply::Text(request.validBody(*this)));
  ASSERT_TRUE(request.send(*this));
  EXPECT_EQ(Changes(), request.validChanges) << "a valid reply";
  // The next cases start from the record as it was.
  Played();

  for (const HostileBody& body : HostileBodies()) {
    SCOPED_TRACE(body.name);
    Run(request.prepare);
    transport->Script(request.url, body.reply);
    ASSERT_TRUE(request.send(*this));
    EXPECT_EQ(Changes(), std::vector<std::string>{});
    EXPECT_EQ(Global::deviceId, kHostileDevice);
  }
}

INSTANTIATE_TEST_SUITE_P(EachRequest, HostileReply, testing::Range<std::size_t>(0, HostileReply::Requests().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                           return std::string(HostileReply::Requests().at(info.param).name);
                         });

}  // namespace
