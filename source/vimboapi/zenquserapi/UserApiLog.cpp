#include "vimboapi/zenquserapi/UserApiLog.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "datastruct/OpenFile.h"
#include "ftdfield/FtdData.h"
#include "ftdprotocol/FieldDescribe.h"

namespace tavir_wux {

const char* const g_UserApiLogBlankedMembers[] = {
    "OldPassword",        "NewPassword",        "BankAccountPwd1",    "BankAccountPwd2",
    "AccountPwd1",        "AccountPwd2",        "OldBankAccountPwd1", "OldBankAccountPwd2",
    "NewBankAccountPwd1", "NewBankAccountPwd2", "PassWord",           "Password",
    "Authenticate2Password",
    // Secrets of response records that a name list of request members alone would miss.
    "DelegatePassword",   "TradePassword",      "CurrentKey",
    // The application's authorisation code: only its digest ever leaves the terminal
    // component, so the certification request's line must not show it either.
    "AuthCode",
    nullptr};

namespace {

const int TIME_STAMP_SIZE = 32;

void FormatTimeStamp(time_t clockSeconds, char* out) {
  struct tm local;
  if (localtime_r(&clockSeconds, &local) == nullptr ||
      strftime(out, TIME_STAMP_SIZE, "%Y%m%d %H:%M:%S", &local) == 0) {
    out[0] = '\0';
  }
}

// The file is opened for appending, so one write(2) puts the whole line at its end,
// whoever else appends to the same file at the same moment.
void WriteWhole(FILE* file, const char* data, size_t size) {
  flockfile(file);
  fflush(file);  // nothing of these writers waits there; keeps any other bytes ahead
  const int fd = fileno(file);
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      break;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  funlockfile(file);
}

// Formats the line into memory first, then writes it whole.
template <class Format>
void WriteLine(FILE* file, Format format) {
  char* data = nullptr;
  size_t size = 0;
  FILE* line = open_memstream(&data, &size);
  if (line == nullptr) {
    // No memory for the line: write through the file's own buffer, still under its lock.
    flockfile(file);
    format(file);
    fflush(file);
    funlockfile(file);
    return;
  }
  format(line);
  if (fclose(line) == 0) {
    WriteWhole(file, data, size);
  }
  free(data);
}

}  // namespace

FILE* OpenUserApiLog(const char* fileName) {
  // The name is used as given, without the flow files' separator rewriting.
  return OpenFileNoFifo(fileName, "ab");
}

void WriteRequestLogLine(FILE* file, time_t clockSeconds, const char* operation,
                         const void* record, const CFieldDescribe* describe, int requestId,
                         int result) {
  if (file == nullptr) {
    return;
  }
  char timeStamp[TIME_STAMP_SIZE];
  FormatTimeStamp(clockSeconds, timeStamp);
  WriteLine(file, [&](FILE* out) {
    fprintf(out, "%s, %s,%d,%d,", timeStamp, operation, requestId, result);
    CFieldDescribe::DumpField(record, describe, out, g_UserApiLogBlankedMembers);
    fputc('\n', out);
  });
}

void WriteResponseLogLine(FILE* file, time_t clockSeconds, const char* operation,
                          const CFTDZenqRspInfoField* rspInfo, const void* recordOrName,
                          const CFieldDescribe* describe, int requestId, bool isLast) {
  if (file == nullptr) {
    return;
  }
  char timeStamp[TIME_STAMP_SIZE];
  FormatTimeStamp(clockSeconds, timeStamp);
  WriteLine(file, [&](FILE* out) {
    fprintf(out, "%s,%s,%d,IsLast[%d],", timeStamp, operation, requestId, isLast ? 1 : 0);
    if (rspInfo != nullptr) {
      // The message comes from the wire and may fill its member without a NUL.
      fprintf(out, "%d,%.*s,", rspInfo->ErrorID,
              static_cast<int>(strnlen(rspInfo->ErrorMsg, sizeof(rspInfo->ErrorMsg))),
              rspInfo->ErrorMsg);
    } else {
      fputs(",RspInfo is NULL,", out);
    }
    if (describe != nullptr) {
      CFieldDescribe::DumpField(recordOrName, describe, out, g_UserApiLogBlankedMembers);
    } else {
      fprintf(out, "%s NULL", static_cast<const char*>(recordOrName));
    }
    fputc('\n', out);
  });
}

}  // namespace tavir_wux
