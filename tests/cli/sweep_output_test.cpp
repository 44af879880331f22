// SPDX-License-Identifier: GPL-3.0-or-later
// resonax-calc sweep --output: the file is the complete new CSV or what it was
// before, whatever stops the sweep (a signal, a full disk, another run), and
// arguments that would lose an output are refused before anything is written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "tests/cli/calc_process.h"
#include "tests/support/run_process.h"

namespace {

using cli_test::CalcProcess;
using cli_test::OpenFile;
using cli_test::ProcessStreams;
using cli_test::ReadWholeFile;
using cli_test::RunCalc;
using cli_test::TempDirectory;
using cli_test::TempFile;
using Args = std::vector<std::string>;

// Runs the calculator as a child process and checks what a sweep leaves on disk, on its streams
// and in its exit status. Argument lists are built by Sweep; RunCalc takes one to its end, while
// CalcProcess leaves it running so that a test can signal it or start another beside it.
// EarlierFile plants known text with a known mode. Tests that write into a directory then compare
// the names in it too, so a leftover temporary file fails them as surely as damaged contents.
const Args kForce = {"sweep", "force", "--q", "10", "--fn", "10", "--force", "1", "--mass", "1"};

// The extra arguments go last, after --points, and kForce itself is copied, not changed. Since
// kForce comes first, its positions hold in the result too.
Args Sweep(const std::string& points, const Args& more = {}) {
  Args args = kForce;
  args.insert(args.end(), {"--from", "1", "--to", "100", "--points", points});
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

const std::string kEarlier = "the earlier file\n";

// The earlier file, with a mode of its own that a replacement must keep.
std::string EarlierFile(const TempDirectory& dir, const std::string& name = "response.csv") {
  const std::string path = dir.path() + "/" + name;
  cli_test::WriteWholeFile(path, kEarlier);
  // chmod sets these bits whatever the umask is, so a later check can compare with 0640 itself.
  chmod(path.c_str(), 0640);
  return path;
}

mode_t ModeOf(const std::string& path) {
  // Zeroed so that a failed stat gives mode 0, which cannot pass for 0640.
  struct stat info {};
  stat(path.c_str(), &info);
  // Drops the file type and keeps the permission, set-id and sticky bits: 0100640 becomes 0640.
  return info.st_mode & 07777;
}

TEST(SweepOutput, ASignalWhileWritingLeavesTheEarlierFileAndExits128PlusTheSignal) {
  struct Case {
    int signal, status;
  };
  // The statuses are 128 plus the signal's number: 2 for SIGINT, 15 for SIGTERM, 1 for SIGHUP.
  for (const Case c : {Case{SIGINT, 130}, Case{SIGTERM, 143}, Case{SIGHUP, 129}}) {
    SCOPED_TRACE(strsignal(c.signal));
    const TempDirectory dir;
    const std::string path = EarlierFile(dir);
    // Set up after the earlier file is written and before the sweep starts, so that the write it
    // waits for is the sweep's.
    cli_test::WriteWatch watch(dir.path());
    const TempFile err;
    const OpenFile errFile(err.path(), O_WRONLY);
    // Ten million rows take far longer than the signal takes to come.
    CalcProcess sweep(Sweep("10000000", {"--output", path}), ProcessStreams{-1, -1, errFile.fd()});
    // The rows go to a hidden file beside the target. Waiting for its first write puts the signal
    // in the middle of the work, not before it.
    EXPECT_TRUE(watch.AwaitWrite().starts_with(".response.csv."));
    sweep.Signal(c.signal);
    EXPECT_EQ(sweep.Wait(), c.status);
    // The hidden file must be gone as well; the earlier one alone remains.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"response.csv"});
    EXPECT_EQ(ReadWholeFile(path), kEarlier);
    EXPECT_EQ(err.Read(), "");
  }
}

TEST(SweepOutput, ACompleteSweepReplacesTheFileKeepingItsModeAndALinkLeadsToTheNewFile) {
  const TempDirectory dir;
  const std::string path = EarlierFile(dir), link = dir.path() + "/link.csv";
  ASSERT_EQ(symlink(path.c_str(), link.c_str()), 0);
  // The same sweep to standard output gives the bytes that the file must hold.
  const std::string expected = RunCalc(Sweep("50")).out;
  const auto result = RunCalc(Sweep("50", {"--output", link}));
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.out, "");
  // Read by its own path, not through the link: had the link been replaced instead of its target,
  // this would still be the earlier text.
  EXPECT_EQ(ReadWholeFile(path), expected);
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"link.csv", "response.csv"}));
}

// Two runs naming one file: the last to finish owns it, whole; nothing mixes.
TEST(SweepOutput, TwoRunsAtOnceLeaveOneWholeSweep) {
  const TempDirectory dir;
  const std::string path = dir.path() + "/response.csv";
  const Args first = Sweep("100000");
  Args second = first;
  // Position 3 is the value after --q, following sweep, force and --q.
  second[3] = "20";  // another Q
  const std::string firstCsv = RunCalc(first).out, secondCsv = RunCalc(second).out;
  // With equal outputs the comparison at the end could not tell one run's file from the other's.
  ASSERT_NE(firstCsv, secondCsv);
  Args firstToFile = first, secondToFile = second;
  for (Args* args : {&firstToFile, &secondToFile}) args->insert(args->end(), {"--output", path});
  // Both are started before either is waited for, so that their writing can overlap.
  CalcProcess a(firstToFile, {}), b(secondToFile, {});
  EXPECT_EQ(a.Wait(), 0);
  EXPECT_EQ(b.Wait(), 0);
  const std::string written = ReadWholeFile(path);
  // On failure the size is printed instead of the rows, which are far too many to read.
  EXPECT_TRUE(written == firstCsv || written == secondCsv) << written.size() << " bytes";
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"response.csv"});
}

// A small file system of the test's own, mounted over a fresh directory.
class SmallFileSystem {
 public:
  // Members are initialized in the order they are declared, so dir_ exists by the time its path is
  // mounted on.
  SmallFileSystem() : mounted_(mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, "size=256k") == 0) {
    if (!mounted_) error_ = std::strerror(errno);
  }
  // This body runs before dir_ is destroyed, so the mount is gone before the directory's own
  // cleanup.
  ~SmallFileSystem() {
    if (mounted_) umount(dir_.path().c_str());
  }
  // A copy would unmount the same directory a second time.
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  bool mounted() const { return mounted_; }
  const std::string& error() const { return error_; }
  const TempDirectory& dir() const { return dir_; }

 private:
  TempDirectory dir_;
  bool mounted_;
  std::string error_;
};

TEST(SweepOutput, AFullDiskLeavesTheEarlierFileAndSaysSo) {
  // Linux fails writes to /dev/full with ENOSPC. This half needs no mount, so it has already run
  // when the test skips below.
  const auto device = RunCalc(Sweep("100000", {"--output", "/dev/full"}));
  EXPECT_EQ(device.exitStatus, 2);
  EXPECT_EQ(device.err, "resonax-calc: error writing '/dev/full': No space left on device\n");

  const SmallFileSystem small;
  if (!small.mounted()) GTEST_SKIP() << "a tmpfs cannot be mounted here (" << small.error() << "); needs root";
  const std::string path = EarlierFile(small.dir());
  // About 17 MB of rows into 256 kB.
  const auto result = RunCalc(Sweep("100000", {"--output", path}));
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.err, "resonax-calc: error writing '" + path + "': No space left on device\n");
  EXPECT_EQ(ReadWholeFile(path), kEarlier);
  EXPECT_EQ(small.dir().Names(), std::vector<std::string>{"response.csv"});
}

TEST(SweepOutput, OutputAndPlotNamingOneFileIsAUsageError) {
  const TempDirectory dir;
  const std::string earlier = EarlierFile(dir, "figure.svg"), link = dir.path() + "/link.svg";
  ASSERT_EQ(symlink(earlier.c_str(), link.c_str()), 0);
  // This file is never created, so that two names for it must be found equal without a file to
  // compare.
  const std::string fresh = dir.path() + "/new.svg";
  // For a directory /tmp/abc this gives /tmp/abc/../abc/new.svg, another spelling of the path in
  // fresh.
  const std::string roundabout = dir.path() + "/../" + dir.path().substr(dir.path().rfind('/') + 1) + "/new.svg";
  struct Case {
    std::string output, plot;
  };
  const Case cases[] = {{earlier, earlier}, {link, earlier}, {earlier, link}, {fresh, fresh}, {fresh, roundabout}};
  for (const Case& c : cases) {
    const auto result = RunCalc(Sweep("50", {"--output", c.output, "--plot", c.plot}));
    EXPECT_EQ(result.exitStatus, 2) << c.output << " " << c.plot;
    EXPECT_EQ(result.err, "--output and --plot name the same file\nRun with --help for more information.\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(ReadWholeFile(earlier), kEarlier);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"figure.svg", "link.svg"}));
  }
}

TEST(SweepUsage, OneKindOfExcitationOnly) {
  Args args = Sweep("5");
  // Both excitations come with their own values, so the error is about there being two and not
  // about a missing option.
  args.insert(args.end(), {"base", "--q", "10", "--fn", "10", "--accel", "1"});
  const auto result = RunCalc(args);
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.err,
            "sweep: only one kind of excitation can be given, force or base\nRun with --help for more information.\n");
  EXPECT_EQ(result.out, "");
}

TEST(SweepUsage, PointsIsADecimalInteger) {
  // Read as octal, 010 would be 8 and give nine lines; eleven lines show it was read as ten.
  const auto padded = RunCalc(Sweep("010"));
  EXPECT_EQ(padded.exitStatus, 0);
  EXPECT_EQ(std::count(padded.out.begin(), padded.out.end(), '\n'), 11);  // the header and ten rows

  // Forms that strtol would accept whole or in part: a base prefix, a leading blank or sign, or
  // digits followed by something else.
  for (const std::string points : {"0x100", " 7", "7 ", "+7", "-7", "1e3", "7.0", ""}) {
    const auto result = RunCalc(Sweep(points));
    EXPECT_EQ(result.exitStatus, 2) << "'" << points << "'";
    EXPECT_EQ(result.err,
              "--points: '" + points + "' is not a decimal integer\nRun with --help for more information.\n");
  }
  // Too large for 64 bits, yet made of digits alone, so the range is reported and not the form.
  const auto huge = RunCalc(Sweep("99999999999999999999"));
  EXPECT_EQ(huge.exitStatus, 2);
  EXPECT_EQ(huge.err, "--points must be from 2 to 10000000\nRun with --help for more information.\n");
}

}  // namespace
