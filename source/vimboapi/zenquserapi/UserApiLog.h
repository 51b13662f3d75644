// Internal to the engine. The request and response log lines: the engine opens each log
// with OpenUserApiLog and writes its lines through WriteRequestLogLine and
// WriteResponseLogLine. Any thread: a line leaves in one write(2) on a file opened for
// appending, so lines written at the same time (requests on application threads,
// responses on the reactor thread, even through two handles on one file) never
// interleave. Owns nothing: the caller owns the open file and closes it with fclose.
#pragma once

#include <cstdio>
#include <ctime>

struct CFTDZenqRspInfoField;

namespace tavir_wux {

struct CFieldDescribe;

// Members that hold a password or a key; both logs write them with an empty value,
// wherever they occur in a logged record. Null-terminated.
extern const char* const g_UserApiLogBlankedMembers[];

// Opens fileName for appending, without line-end translation; null when it cannot be
// opened or is a FIFO (nothing is printed).
FILE* OpenUserApiLog(const char* fileName);

// "%s, %s,%d,%d," (time stamp, operation, request id, result), the record dumped through
// describe with password members empty, then LF. clockSeconds is the reactor's clock,
// written as local time "%Y%m%d %H:%M:%S". Does nothing when file is null; write errors
// are ignored.
void WriteRequestLogLine(FILE* file, time_t clockSeconds, const char* operation,
                         const void* record, const CFieldDescribe* describe, int requestId,
                         int result);

// "%s,%s,%d,IsLast[%d]," (time stamp, operation, request id, last as 0 or 1); then
// "%d,%s," with the response information's ErrorID and ErrorMsg, or ",RspInfo is NULL,"
// without one; then the record dumped through describe with password members empty, or,
// when describe is null, recordOrName taken as the record parameter's name and written
// followed by " NULL"; then LF. Does nothing when file is null; write errors are ignored.
void WriteResponseLogLine(FILE* file, time_t clockSeconds, const char* operation,
                          const CFTDZenqRspInfoField* rspInfo, const void* recordOrName,
                          const CFieldDescribe* describe, int requestId, bool isLast);

}  // namespace tavir_wux
