#pragma once
// The parse of a server reply, kept off the frame: a text above InlineBytes is parsed on a worker
// thread of its own while the frames go on, a smaller one at once. The request clients wait a
// frame at a time until it is done, then map the parsed value onto their records, so no reply up
// to the clients' size cap holds a frame past its budget (bench/large_reply.cpp).
//
// The clients ask for at most MaxReplyBytes (ReplyParse::RequestOptions); the game's largest reply, the
// status download of a full cage, is about 200 KB. A larger reply fails as a transport error with
// a warning naming the cap.

#include <cstddef>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/JsonMapper.h"
#include "engine/net/WebRequest.h"

namespace toolkit::json {

class ReplyParse {
 public:
  static constexpr std::size_t InlineBytes = 64u << 10;
  static constexpr std::size_t MaxReplyBytes = 1u << 20;

  // The request settings of the clients: WebRequest::Limits() with the reply cap lowered to
  // MaxReplyBytes.
  static engine::WebRequestOptions RequestOptions();

  // Starts the parse of a copy of `text`.
  explicit ReplyParse(const std::string& text);
  ~ReplyParse();
  ReplyParse(const ReplyParse&) = delete;
  ReplyParse& operator=(const ReplyParse&) = delete;

  bool done() const;
  // How many parses are running on workers (a headless run waits for them between frames).
  static std::size_t Running();
  // Once done: the parsed value, or null with error() saying why the text does not parse.
  const nlohmann::json* value() const;
  const std::string& error() const;
  // The parsed value mapped onto a T; a failure naming the parse error when the text did not parse.
  template <engine::record::Record T>
  engine::json::Result<T> Map() const {
    if (const nlohmann::json* parsed = value()) return engine::json::FromJsonValue<T>(*parsed);
    engine::json::Result<T> failed;
    failed.error = error();
    return failed;
  }

 private:
  struct Job;
  std::shared_ptr<Job> job_;  // shared with the worker, which may outlive this parse
  bool large_ = false;
};

}  // namespace toolkit::json
