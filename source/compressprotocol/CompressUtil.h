// Any thread; pure functions over caller buffers, no state. The two zero-run codes of
// the compression layer: E0 (method 3) and FF (method 6).
//
// Each takes (input, input length, output, in/out length): the in/out length holds the
// output capacity on entry and the output length on success. Compressors always return 0
// and need at most twice the input length; they stop the process on a capacity too small
// for a step. Expanders return -1 on input that does not fit the capacity or ends inside
// an escape, and then leave the in/out length at the capacity. Neither reads past the
// input nor writes past the capacity.
#pragma once

namespace tavir_wux {

namespace CompressUtil {

int CompressZeroRunE0(const char* input, unsigned int inputLength, char* output, unsigned int* length);
int DecompressZeroRunE0(const char* input, unsigned int inputLength, char* output, unsigned int* length);
int CompressZeroRunFF(const char* input, unsigned int inputLength, char* output, unsigned int* length);
int DecompressZeroRunFF(const char* input, unsigned int inputLength, char* output, unsigned int* length);

}  // namespace CompressUtil

}  // namespace tavir_wux
