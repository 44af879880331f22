// SPDX-License-Identifier: GPL-3.0-or-later
// resonax-calc batch when things go wrong around it: an output that fails, an
// output that is its own input, lines too long to hold. Every outcome before
// the fault is written; nothing after a failed output is computed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>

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
using cli_test::ProcessStreams;
using cli_test::TempFile;

const std::string kRequestLine =
    R"({"qText":"10","naturalFrequencyText":"10","excitationFrequencyText":"5","amplitudeText":"1","massText":"1"})";

std::string OutcomeOf(const calc::ResponseRequest& request) {
  return cli_test::ExpectedJson(calc::CalculateResponse(request));
}

const std::string kOutcomeLine = OutcomeOf(calc::testing::AppliedForce("10", "10", "5", "1", "1"));

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// SIGPIPE ignored, as a shell or a server may leave it: a write to a closed
// pipe then fails with EPIPE instead of ending the process.
class PipeSignalIgnored {
 public:
  PipeSignalIgnored() : previous_(signal(SIGPIPE, SIG_IGN)) {}
  ~PipeSignalIgnored() { signal(SIGPIPE, previous_); }

 private:
  sighandler_t previous_;
};

// 100,000 bad lines, each of which would put a message on standard error if it
// were still read after the output failed.
TEST(BatchOutput, StopsAtTheFirstFailedWriteWithOneMessage) {
  std::string input;
  for (int i = 0; i < 100000; ++i) input += "x\n";
  const TempFile requests(input);
  const PipeSignalIgnored ignored;
  for (const std::string output : {"/dev/full", "closed pipe"}) {
    SCOPED_TRACE(output);
    cli_test::Pipe pipe;
    const TempFile err;
    const OpenFile in(requests.path(), O_RDONLY), errFile(err.path(), O_WRONLY);
    const OpenFile full("/dev/full", O_WRONLY);
    if (output != "/dev/full") pipe.CloseRead();
    CalcProcess batch({"batch"},
                      ProcessStreams{in.fd(), output == "/dev/full" ? full.fd() : pipe.write(), errFile.fd()});
    pipe.CloseWrite();
    EXPECT_EQ(batch.Wait(), 2);
    const std::string messages = err.Read();
    EXPECT_EQ(Count(messages, "resonax-calc: error writing standard output\n"), 1u) << messages.substr(0, 200);
    EXPECT_TRUE(messages.ends_with("resonax-calc: error writing standard output\n"));
    // Only the lines of the first buffer that failed were read.
    EXPECT_LT(Count(messages, ": not valid JSON"), 5000u);
  }
}

// `batch FILE >> FILE` would read its outcomes back for ever.
TEST(BatchOutput, RefusesAnInputThatIsItsOwnOutput) {
  const std::string content = kRequestLine + "\n" + kRequestLine + "\n";
  struct Case {
    std::vector<std::string> args;
    bool fromStandardInput;
    std::string named;
  };
  const TempFile file(content);
  const Case cases[] = {
      {{"batch", file.path()}, false, "'" + file.path() + "'"},
      {{"batch"}, true, "standard input"},
      {{"batch", "-"}, true, "standard input"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    const TempFile err;
    const OpenFile in(file.path(), O_RDONLY), out(file.path(), O_WRONLY | O_APPEND), errFile(err.path(), O_WRONLY);
    CalcProcess batch(c.args, ProcessStreams{c.fromStandardInput ? in.fd() : -1, out.fd(), errFile.fd()});
    EXPECT_EQ(batch.Wait(), 2);
    EXPECT_EQ(err.Read(),
              "resonax-calc: " + c.named + " is also standard output; the outcomes would be read back as requests\n");
    EXPECT_EQ(file.Read(), content);
  }
  // Another file, or the same file only read, is fine.
  const TempFile other;
  const cli_test::ProcessInput toOther{"", {}, other.path()};
  EXPECT_EQ(cli_test::RunCalc({"batch", file.path()}, toOther).exitStatus, 0);
  EXPECT_EQ(other.Read(), kOutcomeLine + "\n" + kOutcomeLine + "\n");
}

// A line beyond the limit is an input error of its own, in its place; the
// lines around it are answered, and the limit can be raised.
TEST(BatchOutput, ALineBeyondTheLimitIsAnInputErrorAndTheOthersRun) {
  const std::string blanks(9 << 20, ' ');  // past the 8 MiB default
  const std::string longLine = R"({"qText":")" + blanks +
                               R"(10","naturalFrequencyText":"10",)"
                               R"("excitationFrequencyText":"5","amplitudeText":"1","massText":"1"})";
  const TempFile requests(kRequestLine + "\n" + longLine + "\n" + kRequestLine + "\n");
  const std::string message = "line 2: longer than 8388608 bytes (see --max-line-bytes)";

  const auto limited = cli_test::RunCalc({"batch", requests.path()});
  EXPECT_EQ(limited.exitStatus, 1);
  EXPECT_EQ(limited.out,
            kOutcomeLine + "\n" + R"({"succeeded":false,"inputError":")" + message + "\"}\n" + kOutcomeLine + "\n");
  EXPECT_EQ(limited.err, message + "\n");

  const auto raised = cli_test::RunCalc({"batch", "--max-line-bytes", "10000000", requests.path()});
  EXPECT_EQ(raised.exitStatus, 0) << raised.err.substr(0, 200);
  EXPECT_EQ(raised.out, kOutcomeLine + "\n" +
                            OutcomeOf(calc::testing::AppliedForce((blanks + "10").c_str(), "10", "5", "1", "1")) +
                            "\n" + kOutcomeLine + "\n");

  const auto zeroPadded = cli_test::RunCalc({"batch", "--max-line-bytes", "0x100", requests.path()});
  EXPECT_EQ(zeroPadded.exitStatus, 2);
  EXPECT_EQ(zeroPadded.out, "");
}

}  // namespace
