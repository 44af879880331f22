// SPDX-License-Identifier: GPL-3.0-or-later
// A run of consecutive batch lines and their answers: the unit that the batch
// reads, answers on a worker thread and writes, in input order.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/batch_request.h"
#include "cli/text_buffer.h"

namespace cli {

struct BatchChunk {
  std::size_t firstLine = 1;  // the number of its first line, counting from 1
  // The lines, each ended by "\n", then kBatchLinePadding bytes.
  std::string bytes;
  std::size_t length = 0;            // of the lines, without the padding
  std::size_t lines = 0;             // how many
  std::vector<std::size_t> tooLong;  // the lines (from 0) over the limit, held as empty lines

  // The answers: an outcome per line, and each bad line's message.
  TextBuffer out, err;
  std::size_t badLines = 0;
};

// Answers every line of the chunk into its out and err: the outcome, or for a
// line that is not a request (a NUL byte, bad JSON, more bytes than
// maxLineBytes, anything that cannot be processed)
// {"succeeded":false,"inputError":"line N: …"}, with the message alone in err.
// Whatever the line holds, it gets its answer.
void AnswerChunk(BatchChunk& chunk, BatchLineParser& parser, std::size_t maxLineBytes);

}  // namespace cli
