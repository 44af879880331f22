// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_run.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/batch_chunk.h"
#include "cli/chunk_reader.h"

namespace cli {
namespace {

// Long lines count by their bytes: the chunks in flight hold at most this much
// input, and one line more.
constexpr std::size_t kInFlightBytes = std::size_t{16} << 20;

// Chunks read and not yet written: enough to keep every worker busy while one
// of them writes, few enough to bound memory whatever the machine.
std::size_t MaxChunksInFlight(unsigned workers) { return std::clamp<std::size_t>(2 * workers + 2, 4, 32); }

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Writes the chunk's outcomes, then its messages, and counts it; false when
// the output failed (the messages of its lines are then not written, as
// those lines are not answered).
bool Deliver(const BatchChunk& chunk, int out, int err, BatchSummary& summary) {
  if (!WriteAll(out, chunk.out.view())) {
    summary.writeFailed = true;
    return false;
  }
  WriteAll(err, chunk.err.view());
  summary.lines += chunk.lines;
  summary.badLines += chunk.badLines;
  return true;
}

// One thread reads; workers answer; whichever worker finds the next chunk in
// order answered writes it, and any answered after it.
class ThreadedBatch {
 public:
  ThreadedBatch(int out, int err, const BatchSettings& settings)
      : out_(out), err_(err), settings_(settings), maxChunks_(MaxChunksInFlight(settings.workers)) {}

  BatchSummary Run(int in) {
    // Wakes the reader from a wait for input once the output has failed.
    stop_ = eventfd(0, EFD_CLOEXEC);
    ChunkReader reader(in, settings_.maxLineBytes, stop_);
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < settings_.workers; ++i) workers.emplace_back([this] { Work(); });
    for (;;) {
      BatchChunk* chunk = FreeChunk();
      if (chunk == nullptr || !reader.Next(*chunk)) break;
      const std::lock_guard lock(mutex_);
      ++inFlight_;
      inFlightBytes_ += chunk->length;
      toAnswer_.push_back(chunk);
      work_.notify_one();
    }
    {
      const std::lock_guard lock(mutex_);
      inputEnded_ = true;
    }
    work_.notify_all();
    for (std::thread& worker : workers) worker.join();
    if (stop_ >= 0) close(stop_);
    summary_.readFailed = reader.failed();
    return summary_;
  }

 private:
  // A chunk to read into, once there is room for one; nullptr once the output
  // has failed.
  BatchChunk* FreeChunk() {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [this] { return stopped_ || (inFlight_ < maxChunks_ && inFlightBytes_ < kInFlightBytes); });
    if (stopped_) return nullptr;
    if (free_.empty()) {
      chunks_.push_back(std::make_unique<BatchChunk>());
      return chunks_.back().get();
    }
    BatchChunk* chunk = free_.back();
    free_.pop_back();
    return chunk;
  }

  void Work() {
    BatchLineParser parser;
    std::unique_lock lock(mutex_);
    for (;;) {
      work_.wait(lock, [this] { return stopped_ || inputEnded_ || !toAnswer_.empty(); });
      if (stopped_ || toAnswer_.empty()) return;
      BatchChunk* chunk = toAnswer_.front();
      toAnswer_.pop_front();
      lock.unlock();
      AnswerChunk(*chunk, parser, settings_.maxLineBytes);
      lock.lock();
      answered_.emplace(chunk->firstLine, chunk);
      if (!writing_) WriteInOrder(lock);
    }
  }

  // Writes every answered chunk that is next in order; the lock is let go
  // while a chunk is written, and other workers go on answering meanwhile.
  void WriteInOrder(std::unique_lock<std::mutex>& lock) {
    writing_ = true;
    for (auto next = answered_.find(nextLine_); !stopped_ && next != answered_.end();
         next = answered_.find(nextLine_)) {
      BatchChunk* chunk = next->second;
      answered_.erase(next);
      lock.unlock();
      const bool delivered = Deliver(*chunk, out_, err_, summary_);
      lock.lock();
      nextLine_ = chunk->firstLine + chunk->lines;
      --inFlight_;
      inFlightBytes_ -= chunk->length;
      free_.push_back(chunk);
      if (!delivered) Stop();
      room_.notify_one();
    }
    writing_ = false;
  }

  void Stop() {
    stopped_ = true;
    const std::uint64_t one = 1;
    // An eventfd counter this small always takes one more.
    if (stop_ >= 0) {
      [[maybe_unused]] const ssize_t woken = write(stop_, &one, sizeof one);
    }
    work_.notify_all();
    room_.notify_all();
  }

  const int out_, err_;
  const BatchSettings settings_;
  const std::size_t maxChunks_;
  int stop_ = -1;

  std::mutex mutex_;
  std::condition_variable work_, room_;
  std::vector<std::unique_ptr<BatchChunk>> chunks_;  // every chunk made; they are used again
  std::vector<BatchChunk*> free_;
  std::deque<BatchChunk*> toAnswer_;              // read, in order
  std::map<std::size_t, BatchChunk*> answered_;   // by first line, waiting for their turn
  std::size_t nextLine_ = 1;                      // the first line of the next chunk to write
  std::size_t inFlight_ = 0, inFlightBytes_ = 0;  // chunks read and not yet written
  bool inputEnded_ = false, writing_ = false, stopped_ = false;
  BatchSummary summary_;  // written only by the one worker writing
};

}  // namespace

BatchSummary RunBatch(int in, int out, int err, const BatchSettings& settings) {
  if (settings.workers > 1) return ThreadedBatch(out, err, settings).Run(in);
  BatchSummary summary;
  ChunkReader reader(in, settings.maxLineBytes);
  BatchLineParser parser;
  BatchChunk chunk;
  while (reader.Next(chunk)) {
    AnswerChunk(chunk, parser, settings.maxLineBytes);
    if (!Deliver(chunk, out, err, summary)) break;
  }
  summary.readFailed = reader.failed();
  return summary;
}

}  // namespace cli
