// SPDX-License-Identifier: GPL-3.0-or-later
// resonax-calc batch with its lines answered on worker threads: outcomes in
// input order across many chunks, with one CPU as with all; a write that
// fails halfway through; a pipe that brings lines one at a time, each
// answered before the next is sent.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/response.h"
#include "tests/cli/calc_process.h"
#include "tests/cli/expected_output.h"
#include "tests/support/request_builder.h"
#include "tests/support/run_process.h"

namespace {

using cli_test::CalcProcess;
using cli_test::OpenFile;
using cli_test::Pipe;
using cli_test::ProcessStreams;
using cli_test::TempFile;

struct Batch {
  std::string input, out, err;  // the lines, and what they must give
};

// Lines of every kind in a changing mix, each request with numbers of its own,
// so that two outcomes swapped, lost or doubled would show.
Batch MixedBatch(int lines) {
  Batch batch;
  for (int i = 0; i < lines; ++i) {
    const std::string number = std::to_string(i + 1);
    std::string line, outcome, message;
    if (i % 7 == 3) {
      line = R"({"qText":)" + number;
      message = "line " + number + ": not valid JSON (error at byte " + std::to_string(line.size() + 1) + ")";
    } else if (i % 11 == 5) {
      message = "line " + number + ": blank line";
    } else if (i % 13 == 8) {
      line = R"({"qtext":")" + number + R"("})";
      message = "line " + number + R"(: unknown key "qtext")";
    } else {
      const std::string q = std::to_string(0.5 + (i % 97) * 0.25), f = std::to_string(1 + i % 1000);
      const calc::ResponseRequest request =
          i % 2 == 0 ? calc::testing::AppliedForce(q.c_str(), "10", f.c_str(), "2", "1.5", calc::ForceUnit::Lbf)
                     : calc::testing::BaseExcitation(q.c_str(), "100", f.c_str(), "1", calc::AccelUnit::FeetPerSec2);
      line = R"({"excitation":)" + std::to_string(i % 2) + R"(,"qText":")" + q + R"(","naturalFrequencyText":")" +
             (i % 2 == 0 ? "10" : "100") + R"(","excitationFrequencyText":")" + f + R"(","amplitudeText":")" +
             (i % 2 == 0 ? "2" : "1") + "\"" +
             (i % 2 == 0 ? R"(,"massText":"1.5","amplitudeUnit":1})" : R"(,"amplitudeUnit":2})");
      outcome = cli_test::ExpectedJson(calc::CalculateResponse(request));
    }
    if (!message.empty()) {
      std::string escaped;
      for (char c : message) escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
      outcome = R"({"succeeded":false,"inputError":")" + escaped + "\"}";
      batch.err += message + "\n";
    }
    batch.input += line + "\n";
    batch.out += outcome + "\n";
  }
  return batch;
}

// The process's CPUs limited to one while it starts, as taskset would.
class OneCpu {
 public:
  OneCpu() {
    sched_getaffinity(0, sizeof before_, &before_);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
      if (CPU_ISSET(cpu, &before_)) {
        CPU_SET(cpu, &one);
        break;
      }
    sched_setaffinity(0, sizeof one, &one);
  }
  ~OneCpu() { sched_setaffinity(0, sizeof before_, &before_); }

 private:
  cpu_set_t before_;
};

// About 60 chunks, answered by as many threads as there are CPUs, and by
// the loop alone on one CPU: the same bytes, in input order.
TEST(BatchThreads, OutcomesOfManyChunksComeInInputOrder) {
  const Batch batch = MixedBatch(60000);
  const TempFile requests(batch.input);
  for (const bool oneCpu : {false, true}) {
    SCOPED_TRACE(oneCpu ? "one CPU" : "every CPU");
    const TempFile out, err;
    const OpenFile outFile(out.path(), O_WRONLY), errFile(err.path(), O_WRONLY);
    int status = 0;
    {
      const auto limited = oneCpu ? std::make_unique<OneCpu>() : nullptr;
      CalcProcess run({"batch", requests.path()}, ProcessStreams{-1, outFile.fd(), errFile.fd()});
      status = run.Wait();
    }
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(out.Read() == batch.out) << "the outcomes differ";
    EXPECT_TRUE(err.Read() == batch.err) << "the messages differ";
  }
}

// A reader that goes away in the middle: the outcomes it got are the first
// ones, in order, and the batch stops with one message.
TEST(BatchThreads, AFailedWriteInTheMiddleStopsTheRun) {
  const Batch batch = MixedBatch(60000);
  const TempFile requests(batch.input), err;
  const OpenFile in(requests.path(), O_RDONLY), errFile(err.path(), O_WRONLY);
  const sighandler_t previous = signal(SIGPIPE, SIG_IGN);
  Pipe output;
  CalcProcess run({"batch"}, ProcessStreams{in.fd(), output.write(), errFile.fd()});
  output.CloseWrite();
  std::string got(4 << 20, '\0');
  std::size_t have = 0;
  for (ssize_t n; have < got.size() && (n = read(output.read(), got.data() + have, got.size() - have)) > 0;)
    have += static_cast<std::size_t>(n);
  output.CloseRead();
  EXPECT_EQ(run.Wait(), 2);
  signal(SIGPIPE, previous);
  ASSERT_EQ(have, got.size());
  EXPECT_TRUE(batch.out.starts_with(got)) << "the outcomes read are not the first ones";
  const std::string messages = err.Read();
  EXPECT_TRUE(messages.ends_with("resonax-calc: error writing standard output\n")) << messages.substr(0, 200);
  EXPECT_EQ(messages.find("resonax-calc: error writing"), messages.rfind("resonax-calc: error writing"));
  // Messages only for lines of chunks that were written, in order.
  EXPECT_TRUE(batch.err.starts_with(messages.substr(0, messages.rfind("resonax-calc:"))));
}

std::string ReadLine(int fd) {
  std::string line;
  for (char c; read(fd, &c, 1) == 1;) {
    line += c;
    if (c == '\n') break;
  }
  return line;
}

// Each line sent is answered while the input is still open; the test waits for
// the answer itself, so an outcome held back until the end would hang it.
TEST(BatchThreads, APipeThatBringsLinesSlowlyGetsEachOutcomeAtOnce) {
  const Batch batch = MixedBatch(12);
  std::vector<std::string> lines, outcomes;
  for (std::size_t at = 0, end; (end = batch.input.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(batch.input.substr(at, end + 1 - at));
  for (std::size_t at = 0, end; (end = batch.out.find('\n', at)) != std::string::npos; at = end + 1)
    outcomes.push_back(batch.out.substr(at, end + 1 - at));
  const TempFile err;
  const OpenFile errFile(err.path(), O_WRONLY);
  Pipe input, output;
  CalcProcess run({"batch"}, ProcessStreams{input.read(), output.write(), errFile.fd()});
  input.CloseRead();
  output.CloseWrite();
  std::size_t i = 0;
  for (; i < 8; ++i) {
    ASSERT_EQ(write(input.write(), lines[i].data(), lines[i].size()), static_cast<ssize_t>(lines[i].size()));
    EXPECT_EQ(ReadLine(output.read()), outcomes[i]) << "line " << i + 1;
  }
  // Several lines at once, the last of them without its line break yet.
  const std::string burst = lines[8] + lines[9] + lines[10] + lines[11].substr(0, 5);
  ASSERT_EQ(write(input.write(), burst.data(), burst.size()), static_cast<ssize_t>(burst.size()));
  for (; i < 11; ++i) EXPECT_EQ(ReadLine(output.read()), outcomes[i]) << "line " << i + 1;
  const std::string rest = lines[11].substr(5);
  ASSERT_EQ(write(input.write(), rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
  EXPECT_EQ(ReadLine(output.read()), outcomes[11]);
  input.CloseWrite();
  EXPECT_EQ(cli_test::ReadToEnd(output.read()), "");
  EXPECT_EQ(run.Wait(), 1);
  EXPECT_EQ(err.Read(), batch.err);
}

}  // namespace
