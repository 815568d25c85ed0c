/*
 * Holds only compile-time strings, with no state or behaviour; compare them by content, since
 * equal literals need not share an address.
 */
#pragma once
// Event names shared by the scene bindings.

class BaseEvent {
 public:
  static constexpr const char* READY = "ready";
  static constexpr const char* LOADED = "loaded";
  static constexpr const char* FAILED = "failed";
  static constexpr const char* CHANGED = "changed";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* INITIALIZED = "initialized";
  static constexpr const char* NO = "no";
  static constexpr const char* YES = "yes";
  static constexpr const char* OPEN = "open";
  // The text is "close", without the final d, so code that spells the string out must match that.
  static constexpr const char* CLOSED = "close";
  static constexpr const char* CLICK = "click";
  static constexpr const char* DOUBLE_CLICK = "double_click";
  static constexpr const char* ANIMATION_STARTED = "animation_started";
  static constexpr const char* ANIMATION_COMPLETE = "animation_complete";
};
