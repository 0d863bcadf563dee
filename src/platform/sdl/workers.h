#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace mervaline {

// Threads that decode files ahead of their use, so that no frame waits for one.
class Workers {
 public:
  // A result that the workers may still be making. Dropping it cancels work that has not begun.
  template <typename Result>
  class Ticket {
   public:
    // Does the work on this thread if no worker has begun it.
    Result Take() {
      Work();
      return result_.get();
    }

   private:
    friend class Workers;

    void Work() {
      if (!begun_.test_and_set()) task_();
    }

    std::packaged_task<Result()> task_;
    std::future<Result> result_;
    std::atomic_flag begun_;
  };

  explicit Workers(int count);

  enum class Priority { kFirst, kLast };

  // The ticket is in no queue yet.
  template <typename Result>
  static std::shared_ptr<Ticket<Result>> Plan(std::function<Result()> work) {
    auto ticket = std::make_shared<Ticket<Result>>();
    ticket->task_ = std::packaged_task<Result()>(std::move(work));
    ticket->result_ = ticket->task_.get_future();
    return ticket;
  }

  // A ticket may be submitted again, to hurry it.
  template <typename Result>
  void Submit(const std::shared_ptr<Ticket<Result>>& ticket, Priority priority = Priority::kLast) {
    const auto job = [weak = std::weak_ptr(ticket)] {
      if (const auto wanted = weak.lock()) wanted->Work();
    };
    Enqueue(job, priority);
  }

 private:
  void Enqueue(std::function<void()> job, Priority priority);
  void Serve(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any has_jobs_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::jthread> threads_;  // Last, so that they are joined first.
};

}  // namespace mervaline
