#pragma once
// By-name messages. A component class that receives messages declares its table once:
//
//   const engine::MessageTable& Messages() const override {
//     static const engine::MessageTable table(
//         {{"OnTap", &Foo::OnTap}, {"SetText", &Foo::SetText}}, Base::Messages());
//     return table;
//   }
//
// A handler takes nothing or one value: bool, int, float, text or an object handle. A handler
// without a parameter still receives a message that carries a value (it ignores the value).

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "engine/Log.h"
#include "engine/Ref.h"

namespace engine {

class Component;
class GameObject;

using MessageValue = std::variant<std::monostate, bool, int32_t, float, std::string, Ref<Object>>;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

namespace detail {
template <class P>
bool ConvertMessageValue(const MessageValue& v, P& out);
}  // namespace detail

class MessageTable {
 public:
  using Handler = std::function<void(Component&, const MessageValue&)>;

  struct Entry {
    std::string name;
    Handler handler;

    template <class C, class R>
    Entry(std::string n, R (C::*fn)()) : name(std::move(n)) {
      handler = [fn](Component& c, const MessageValue&) { (static_cast<C&>(c).*fn)(); };
    }
    template <class C, class R, class A>
    Entry(std::string n, R (C::*fn)(A)) : name(std::move(n)) {
      using P = std::remove_cvref_t<A>;
      handler = [fn, label = name](Component& c, const MessageValue& v) {
        P arg{};
        if (!detail::ConvertMessageValue(v, arg)) {
          Log::Warning("message " + label + ": the value does not fit the receiver's parameter");
          return;
        }
        (static_cast<C&>(c).*fn)(arg);
      };
    }
  };

  MessageTable() = default;
  // `inherit` is the parent class's table (call `Base::Messages()` inside the override); its
  // entries stay unless this table names them again.
  MessageTable(std::initializer_list<Entry> entries, const MessageTable& inherit = Empty())
      : handlers_(inherit.handlers_) {
    for (const auto& e : entries) handlers_[e.name] = e.handler;
  }

  const Handler* Find(const std::string& name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
  }
  static const MessageTable& Empty() {
    static const MessageTable empty;
    return empty;
  }

 private:
  std::unordered_map<std::string, Handler> handlers_;
};

namespace detail {

template <class P>
bool ConvertMessageValue(const MessageValue& v, P& out) {
  if constexpr (std::is_same_v<P, bool> || std::is_same_v<P, int32_t> || std::is_same_v<P, float> ||
                std::is_same_v<P, std::string>) {
    if (auto* p = std::get_if<P>(&v)) {
      out = *p;
      return true;
    }
    if constexpr (std::is_same_v<P, float>) {
      if (auto* i = std::get_if<int32_t>(&v)) {
        out = static_cast<float>(*i);
        return true;
      }
    }
    return false;
  } else if constexpr (std::is_pointer_v<P>) {
    // An object parameter: the handle's target cast to the receiver's type.
    if (auto* r = std::get_if<Ref<Object>>(&v)) {
      out = dynamic_cast<P>(r->get());
      return out != nullptr || r->get() == nullptr;
    }
    if (std::holds_alternative<std::monostate>(v)) {
      out = nullptr;
      return true;
    }
    return false;
  } else {
    static_assert(sizeof(P) == 0, "message parameters are bool, int32_t, float, std::string or an object pointer");
    return false;
  }
}

}  // namespace detail

}  // namespace engine
