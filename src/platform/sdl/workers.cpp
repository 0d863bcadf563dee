/*
 * Runs queued jobs on a fixed set of threads, which sleep until Enqueue wakes one or they are
 * asked to stop.
 */
#include "platform/sdl/workers.h"

#include <SDL.h>

namespace mervaline {

Workers::Workers(int count) {
  for (int i = 0; i < count; ++i) {
    threads_.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
  }
}

void Workers::Enqueue(std::function<void()> job, Priority priority) {
  // With no threads the job is dropped, and the work waits for Take on its ticket.
  if (threads_.empty()) return;
  const std::scoped_lock lock(mutex_);
  jobs_.insert(priority == Priority::kFirst ? jobs_.begin() : jobs_.end(), std::move(job));
  has_jobs_.notify_one();
}

void Workers::Serve(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (has_jobs_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    const std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Other threads can queue and take jobs while this one runs.
    lock.unlock();
    job();
    lock.lock();
  }
  SDL_TLSCleanup();  // SDL keeps an error message for each thread.
}

}  // namespace mervaline
