// Internal to the terminal-information component. Any thread; no state. The text form of
// terminal records: each field trimmed, '@' escaped as "&at" and followed by '@'.
#pragma once

#include "deepsupervise/DeepSuperviseUserApi.h"

namespace tavir_deep_supervise {

// Replaces every '@' of the NUL-terminated text by "&at" in place. 0, or -1 (text
// unchanged) when the result and its terminator exceed capacity.
int EscapeAt(char* text, int capacity, int* newLength);

// Appends one field to the NUL-terminated text in a buffer of bufferLength bytes: at most
// valueLength bytes of value (up to a NUL), without leading and trailing blanks, inner
// blank runs made one blank, '@' escaped, then '@'. 0; -2 (text unchanged) when the
// field, its separator and the terminator do not fit; -1 for a negative valueLength.
int AppendStreamField(char* text, int bufferLength, const char* value, int valueLength);

// Append a record's fields in its text-form order; a text field is read up to its width.
// The first non-zero result of an append ends the record with that result.
int SerializeRecord(char* text, int bufferLength, const DS_WIN_LOCAL_SYSTEM_INFO* record);
int SerializeRecord(char* text, int bufferLength, const DS_OFFLINE_INFO* record);
int SerializeRecord(char* text, int bufferLength, const DS_SYSTEM_INFO_A* record);
int SerializeRecord(char* text, int bufferLength, const DS_SYSTEM_INFO_B* record);
int SerializeRecord(char* text, int bufferLength, const DS_SYSTEM_INFO_C* record);
int SerializeRecord(char* text, int bufferLength, const DS_SYSTEM_INFO_D* record);
int SerializeRecord(char* text, int bufferLength, const DS_ADDITIONAL_INFO* record);

}  // namespace tavir_deep_supervise
