#pragma once
// What one self-starting request holds while its routine runs, apart from its reply type: the
// fields sent, the web request, the time limit, the status and the summary line. The routine
// (Run) sends the request, polls it once per frame, judges the reply and writes the summary; the
// typed part (JsonController<T>) maps the reply and hands the record over.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "engine/net/WebRequest.h"
#include "toolkit/json/qm/JsonConnectionStatus.h"
#include "toolkit/json/ReplyParse.h"
#include "toolkit/json/qm/PostValue.h"

namespace QM::Json::detail {

class JsonControllerCore {
 public:
  using Pairs = std::vector<PostValue>;

  // What the typed part made of a JSON-object reply.
  enum class Verdict { Accepted, Rejected, NotMapped };

  JsonControllerCore(std::string url, std::optional<float> timeLimit, std::function<void()> failure, Pairs pairs)
      : url_(std::move(url)), timeLimit_(timeLimit), failure_(std::move(failure)), pairs_(std::move(pairs)) {}
  virtual ~JsonControllerCore() = default;
  JsonControllerCore(const JsonControllerCore&) = delete;
  JsonControllerCore& operator=(const JsonControllerCore&) = delete;

  // The request's routine; `self` keeps the request alive while it runs.
  static engine::Routine Run(std::shared_ptr<JsonControllerCore> self);

  bool IsComplete() const { return isComplete_; }
  JsonConnectionStatus CurrentStatus() const { return status_; }
  const std::string& Log() const { return log_; }
  const std::string& url() const { return url_; }

 protected:
  // Maps a JSON-object reply, parsed, onto the record and checks its eof and error.
  virtual Verdict Judge(const toolkit::json::ReplyParse& reply) = 0;
  // Calls the success callback with the record Judge accepted.
  virtual void DeliverSuccess() = 0;

 private:
  void BuildForm();
  // The reply is done: judge it, call back, write the summary line.
  void Complete();
  void TimeOut();
  // Runs a callback; one that throws is logged and counts as returned.
  void Call(const std::function<void()>& callback, const char* which);
  // "Url : ...", the fields sent, then the error or the reply text; secrets masked.
  std::string RequestText() const;

  std::string url_;
  std::optional<float> timeLimit_;
  std::function<void()> failure_;
  Pairs pairs_;
  bool post_ = false;
  std::vector<std::pair<std::string, std::string>> fields_;
  std::unique_ptr<engine::WebRequest> www_;
  std::unique_ptr<toolkit::json::ReplyParse> parse_;  // of a JSON-object reply
  JsonConnectionStatus status_ = JsonConnectionStatus::Connecting;
  bool isComplete_ = false;
  std::string log_;
};

}  // namespace QM::Json::detail
