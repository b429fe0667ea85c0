#pragma once
// A user-interface event (a click, a value change): the calls wired in the scene run first,
// then the listeners added in code, in the order they were added.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/FieldCodec.h"
#include "engine/Signal.h"
#include "engine/ui/PersistentCall.h"

namespace engine {

template <class... Args>
class UiEvent {
 public:
  std::vector<PersistentCall> persistent;

  Connection AddListener(std::function<void(Args...)> fn) { return listeners_.Connect(std::move(fn)); }
  // Ends when `owner` is removed.
  Connection AddListener(const Object& owner, std::function<void(Args...)> fn) {
    return listeners_.Connect(owner, std::move(fn));
  }
  // Listeners added in code; wired calls stay.
  void RemoveAllListeners() { listeners_.DisconnectAll(); }
  size_t ListenerCount() const { return listeners_.Count(); }

  void Invoke(Args... args) {
    const MethodArg value = AsArg(args...);
    const std::vector<PersistentCall> calls = persistent;  // a call may rewire the event
    for (const auto& call : calls) call.Invoke(value);
    listeners_.Emit(args...);
  }

 private:
  static MethodArg AsArg() { return {}; }
  template <class A>
  static MethodArg AsArg(const A& a) {
    using V = std::decay_t<A>;
    if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string>) return a;
    else if constexpr (std::is_integral_v<V>) return static_cast<int32_t>(a);
    else if constexpr (std::is_floating_point_v<V>) return static_cast<float>(a);
    else return {};
  }
  template <class A, class B, class... Rest>
  static MethodArg AsArg(const A&, const B&, const Rest&...) {
    return {};
  }

  Signal<Args...> listeners_;
};

template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
  static bool Read(const Json& j, UiEvent<Args...>& out, ReferenceResolver& r) {
    return FieldCodec<std::vector<PersistentCall>>::Read(j, out.persistent, r);
  }
  static Json Write(const UiEvent<Args...>& e, ReferenceResolver& r) {
    return FieldCodec<std::vector<PersistentCall>>::Write(e.persistent, r);
  }
};

}  // namespace engine
