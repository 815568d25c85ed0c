#pragma once
// The request manager: one is placed in a start-up scene, found by the scene search on first use,
// and kept through every scene load; a later copy destroys itself with its object. It makes
// requests and hosts their polling. The static Create forms find the manager; without one they
// log and return an empty operation whose Start does nothing.
//
//   auto op = JsonManager::Create(URL::InsertUserLogin(), onSuccess, onFailure, nullptr,
//                                 {Post::DeviceID, Global::deviceId, Post::AppVerStr, Post::AppVer});
//   if (op) op->Start();

#include <memory>
#include <string>

#include "toolkit/json/JsonOperation.h"
#include "toolkit/singleton/DontDestroySingleton.h"

namespace Quillmarsh::Json {

class JsonManager : public Quillmarsh::Singleton::DontDestroySingleton<JsonManager> {
 public:
  using Callback = JsonOperation::Callback;
  using Pairs = JsonOperation::Pairs;

  // An unstarted request; null for an empty URL or a refused pair list.
  static std::shared_ptr<JsonOperation> Create(const std::string& url, Callback success, Callback failure,
                                               Callback finally, const Pairs& pairs = {});
  static std::shared_ptr<JsonOperation> Create(const std::string& url, Callback success, const Pairs& pairs = {});
  static std::shared_ptr<JsonOperation> Create(const std::string& url, const Pairs& pairs = {});

  std::shared_ptr<JsonOperation> Connect(const std::string& url, Callback success, Callback failure, Callback finally,
                                         const Pairs& pairs = {});
  std::shared_ptr<JsonOperation> Connect(const std::string& url, Callback success, const Pairs& pairs = {});
  std::shared_ptr<JsonOperation> Connect(const std::string& url, const Pairs& pairs = {});
};

}  // namespace Quillmarsh::Json
