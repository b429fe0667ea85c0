#pragma once
// The typed broadcast messenger: messages are names with a fixed list of argument types.
// A broadcast calls the listeners of its name at once, in subscription order. Listeners and
// broadcasts of one name must agree on the argument types; a mismatch is logged and nothing is
// called. Text arguments travel as std::string (literals and views are converted).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/ListenerList.h"
#include "platform/Log.h"
#include "platform/Subscription.h"

namespace platform {

enum class MessengerMode {
  DontRequireListener,  // nobody listening: dropped silently
  RequireListener,      // nobody listening: logged as an error
};

namespace detail {
template <class T>
struct MessageArgument {
  using type = std::decay_t<T>;
};
template <>
struct MessageArgument<const char*> {
  using type = std::string;
};
template <>
struct MessageArgument<char*> {
  using type = std::string;
};
template <>
struct MessageArgument<std::string_view> {
  using type = std::string;
};
template <class T>
using MessageArgumentT = typename MessageArgument<std::decay_t<T>>::type;
}  // namespace detail

class Messenger {
 public:
  explicit Messenger(Log& log) : log_(log) {}

  template <class... Args>
  Subscription AddListener(std::string_view name,
                           std::type_identity_t<std::function<void(Args...)>> listener) {
    using List = ListenerList<Args...>;
    Channel& channel = channels_[std::string(name)];
    const std::type_index signature = typeid(List);
    if (channel.list && channel.signature != signature && !channel.empty()) {
      log_.Error("Messenger: listener for \"" + std::string(name) +
                 "\" has other argument types than the ones already listening");
      return {};
    }
    if (!channel.list || channel.signature != signature) {
      auto list = std::make_shared<List>();
      channel.signature = signature;
      channel.empty = [raw = list.get()] { return raw->Empty(); };
      channel.list = std::move(list);
    }
    return std::static_pointer_cast<List>(channel.list)->Add(std::move(listener));
  }

  template <class... Args>
  void Broadcast(MessengerMode mode, std::string_view name, Args&&... args) {
    using List = ListenerList<detail::MessageArgumentT<Args>...>;
    const auto found = channels_.find(name);
    if (found == channels_.end() || !found->second.list || found->second.empty()) {
      if (mode == MessengerMode::RequireListener) {
        log_.Error("Messenger: broadcasting \"" + std::string(name) + "\" but nobody listens");
      }
      return;
    }
    if (found->second.signature != std::type_index(typeid(List))) {
      log_.Error("Messenger: broadcasting \"" + std::string(name) +
                 "\" with other argument types than its listeners take");
      return;
    }
    // Held while dispatching: a listener may remove the last subscription of this name.
    const auto list = std::static_pointer_cast<List>(found->second.list);
    list->Dispatch(detail::MessageArgumentT<Args>(std::forward<Args>(args))...);
  }

 private:
  struct Channel {
    std::type_index signature = typeid(void);
    std::shared_ptr<void> list;
    std::function<bool()> empty;
  };
  Log& log_;
  std::map<std::string, Channel, std::less<>> channels_;
};

}  // namespace platform
