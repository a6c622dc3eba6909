// Callbacks that name an owner and die with it: a signal for events, a completion for answers.
#pragma once

#include <algorithm>
#include <concepts>

#include "runtime/scheduler.h"

namespace qelvar {

// Lets a handler leave out the arguments when it has no use for them.
template <typename... Args, typename Handler>
std::function<void(Args...)> adaptHandler(Handler handler) {
  if constexpr (std::invocable<Handler&, Args...>) {
    return handler;
  } else {
    return [handler = std::move(handler)](Args...) mutable { handler(); };
  }
}

// Calls its listeners at once, in the order in which they connected.
template <typename... Args>
class Signal {
 public:
  template <typename Handler>
  void connect(QObject* owner, Handler handler) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
    listeners_.push_back(
        std::make_shared<Listener>(Listener{owner, adaptHandler<Args...>(std::move(handler))}));
  }

  // Drops every handler of that owner, even from an emission that is under way.
  void disconnect(const QObject* owner) {
    for (const auto& listener : listeners_) {
      if (listener->owner == owner) listener->owner = nullptr;
    }
  }

  bool isConnected() const {
    return std::ranges::any_of(listeners_, [](const auto& listener) { return !listener->owner.isNull(); });
  }

  void operator()(Args... args) const {
    const auto listeners = listeners_;  // a handler may connect another
    for (const auto& listener : listeners) {
      if (listener->owner) listener->handler(args...);
    }
  }

 private:
  struct Listener {
    QPointer<QObject> owner;
    std::function<void(Args...)> handler;
  };

  std::vector<std::shared_ptr<Listener>> listeners_;
};

// How a service answers: never inside the call that asked, but in its turn on the scheduler. An empty
// completion is for an answer that nobody reads.
template <typename... Args>
class Completion {
 public:
  Completion() = default;

  template <typename Handler>
  Completion(QObject* owner, Handler handler)
      : owner_(owner), handler_(adaptHandler<Args...>(std::move(handler))) {}

  // False once nobody waits for the answer.
  explicit operator bool() const { return !owner_.isNull(); }
  QObject* owner() const { return owner_; }

  void operator()(Args... args) const {
    if (!owner_) return;
    scheduler().after(owner_, 0ms, [handler = handler_, ... args = std::move(args)] { handler(args...); });
  }

 private:
  QPointer<QObject> owner_;
  std::function<void(Args...)> handler_;
};

}  // namespace qelvar
