/*
 * Carries one request from its pairs to its callback as a routine that looks at the transfer once
 * a frame. Run builds the form, sends it and waits, then ends in either Complete or TimeOut, so
 * one outcome is reported. The reply type stays out of this code: Judge maps and checks the parsed
 * reply, and DeliverSuccess hands over what Judge accepted, so Judge must run first.
 */
#include "toolkit/json/qm/JsonControllerCore.h"

#include <exception>

#include "engine/Clock.h"
#include "engine/net/LogMask.h"
#include "engine/net/WebForm.h"
#include "toolkit/Debug.h"
#include "toolkit/json/JsonObjectText.h"
#include "toolkit/json/ReplyLogMask.h"

namespace QM::Json::detail {

// The pointer is taken by value so that the coroutine's own copy keeps the request alive across
// each wait; a reference could dangle once the caller is gone.
engine::Routine JsonControllerCore::Run(std::shared_ptr<JsonControllerCore> self) {
  JsonControllerCore& request = *self;
  request.BuildForm();
  if (request.post_) {
    engine::WebForm form;
    for (const auto& [key, value] : request.fields_) form.AddField(key, value);
    request.www_ =
        std::make_unique<engine::WebRequest>(request.url_, form, toolkit::json::ReplyParse::RequestOptions());
  } else {
    request.www_ = std::make_unique<engine::WebRequest>(request.url_, toolkit::json::ReplyParse::RequestOptions());
  }
  request.status_ = JsonConnectionStatus::Connecting;
  const double startTime = engine::Clocks::Monotonic();
  while (true) {
    // Tested before the time limit, so a transfer found finished in the frame the limit passes
    // still counts. The wait for the parse below is not timed.
    if (request.www_->isDone()) {
      // Complete repeats these two tests before it reads parse_, so both places must agree or
      // Judge would be given a null parse.
      if (request.www_->error().empty() && Quillmarsh::Json::IsJsonObjectText(request.www_->text())) {
        request.parse_ = std::make_unique<toolkit::json::ReplyParse>(request.www_->text());
        while (!request.parse_->done()) co_await engine::NextFrame{};
      }
      request.Complete();
      co_return;
    }
    // With a limit of 30 and a start at 100.0, the first frame at 130.0 or later times out.
    if (request.timeLimit_ && engine::Clocks::Monotonic() - startTime >= *request.timeLimit_) {
      request.TimeOut();
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

void JsonControllerCore::BuildForm() {
  if (pairs_.empty()) return;
  if (pairs_.size() % 2 != 0) {
    Debug::LogError("Postするkeyとobjectの数が一致していません");
    return;
  }
  // Set before the pairs are looked at, so a request whose pairs are all left out is still a POST,
  // with an empty form.
  post_ = true;
  for (std::size_t i = 0; i < pairs_.size(); i += 2) {
    const PostValue& key = pairs_[i];
    if (key.isAbsent() || key.isArray()) {
      Debug::LogWarning("JsonController : the key of pair " + std::to_string(i / 2) + " for " + url_ +
                        " is not a text; the pair is left out");
      continue;
    }
    pairs_[i + 1].AppendFields(*key.value().text(), fields_);
  }
}

// The status is set before the callback runs, but the log and the complete flag only after it, so
// a callback sees the final status while IsComplete is still false.
void JsonControllerCore::Complete() {
  bool failed = true;
  const std::string error = www_->error();
  const std::string& text = www_->text();
  if (!error.empty()) {
    status_ = JsonConnectionStatus::WWWError;
    Call(failure_, "failure");
  } else if (!Quillmarsh::Json::IsJsonObjectText(text)) {
    status_ = JsonConnectionStatus::JsonLack;
    Call(failure_, "failure");
  } else {
    const Verdict verdict = Judge(*parse_);
    if (verdict == Verdict::NotMapped) {
      status_ = JsonConnectionStatus::JsonDeserializationFailure;
      Debug::LogError("Jsonのデシリアライズに失敗 : \n" + Quillmarsh::Json::MaskReplyForLog(text));
    }
    if (verdict == Verdict::Accepted) {
      status_ = JsonConnectionStatus::Success;
      failed = false;
      // An exception in the success callback is logged by Call; the status stays Success and the
      // failure callback is not run.
      Call([this] { DeliverSuccess(); }, "success");
    } else {
      status_ = JsonConnectionStatus::Failure;
      Call(failure_, "failure");
    }
  }
  log_ = "JsonController : " + toolkit::EnumToString(status_) + "\n" + RequestText();
  if (failed) Debug::LogError(log_);
  else Debug::Log(log_);
  isComplete_ = true;
}

void JsonControllerCore::TimeOut() {
  status_ = JsonConnectionStatus::TimeOut;
  Debug::Log("JsonController : TimeOut\n" + RequestText());
  www_->Abort();  // a late reply must run nothing
  Call(failure_, "failure");
  isComplete_ = true;
}

// Exceptions stop here so that the caller goes on to mark the request complete.
void JsonControllerCore::Call(const std::function<void()>& callback, const char* which) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Debug::LogError(std::string("JsonController : the ") + which + " callback of " + url_ + " failed: " + e.what());
  } catch (...) {
    Debug::LogError(std::string("JsonController : the ") + which + " callback of " + url_ + " failed");
  }
}

std::string JsonControllerCore::RequestText() const {
  std::string text = "Url : " + url_;
  // Lists the fields built for the form, not the pairs given, so a pair that was left out does not
  // appear.
  for (const auto& [key, value] : fields_) text += "\nPost " + key + " : " + engine::net::LogMask::Value(key, value);
  const std::string error = www_ ? www_->error() : std::string();
  if (!error.empty()) text += "\nerorr : " + error;
  else text += "\ntext : " + (www_ ? Quillmarsh::Json::MaskReplyForLog(www_->text()) : std::string());
  return text;
}

}  // namespace QM::Json::detail
