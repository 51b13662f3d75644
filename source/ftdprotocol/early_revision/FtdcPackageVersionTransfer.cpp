/*
 * Converts FTDC packages between version 10 and the early revision named in g_FTDCSettings.
 * Upward, ExecUpFtdcPackageChange returns version-10 packages unchanged. It rebuilds newer ones
 * with a 32-byte header, and re-decodes early ones through the matching early package class. Both
 * rebuilt kinds land in the reused m_UpPackage, so the result is valid until the next upward
 * conversion. Downward, ExecDownFtdcPackageChange copies a version-10 package's content and header
 * values into the reused early package of the configured revision. An unknown revision number
 * stops the process.
 */
#include "ftdprotocol/early_revision/FtdcPackageVersionTransfer.h"

#include <cstring>

#include "event/EventMonitor.h"
#include "event/FatalError.h"

namespace tavir_wux {

namespace ploxar_revision = early_revision::ploxar_revision;
namespace stock_revision = early_revision::stock_revision;
namespace md_revision = early_revision::md_revision;

namespace {

// The method name printed in both upward reports.
const char kExecUp[] = "tavir_wux::FtdcPackageVersionTrans::ExecUpFtdcPackageChange";

// The lines by which operators know the three stops on an unknown early revision.
const int kSelectPackageStopLine = 111;
const int kUpStopLine = 239;
const int kDownStopLine = 295;

// The largest package that reaches a converter is one the compression layer expanded:
// at most 8192 bytes. Room for that behind a version-10 header means no allocation per
// package; anything larger still (the length fields allow 64 KiB) grows the buffer
// rather than losing the fields.
const int kPackageSize = 8192 + FTDC_HEADER_LENGTH;
const int kPackageReserve = 1000;

// Never returns, which lets the switch defaults below end without a value.
[[noreturn]] void StopOnRevision(int line) {
  CEventMonitor::ReportEvent(LOG_ERROR, "wux_frame", "Error early revision [%d]!!", g_FTDCSettings.nEarlyRevision);
  FatalEmergencyExit("Error early revision !!", line, WUX_FILE);
}

// Re-opens package for writing with at least room bytes of content room.
void OpenWithRoom(CPackage* package, int room) {
  package->AllocateMax();
  // A buffer opened to its maximum that is still shorter than room is allocated again with room,
  // then reopened. Truncate(0) leaves it empty for appending.
  if (package->Length() < room) {
    package->ConstructAllocate(room, kPackageReserve);
    package->AllocateMax();
  }
  package->Truncate(0);
}

template <class TEarlyPackage>
bool TakeEarly(CFTDCPackage* received, TEarlyPackage* early) {
  // False when the early package reports more bytes needed (-1) or rejection (-2).
  early->BindData(received->Address(), received->Length());
  return early->ValidPackage() >= 0;
}

}  // namespace

// Each of the four buffers starts with room for 8224 bytes, the expanded maximum behind a 32-byte
// header.
FtdcPackageVersionTrans::FtdcPackageVersionTrans() : m_bNewerReported(false), m_bOlderReported(false) {
  m_UpPackage.ConstructAllocate(kPackageSize, kPackageReserve);
  m_PloxarPackage.ConstructAllocate(kPackageSize, kPackageReserve);
  m_StockPackage.ConstructAllocate(kPackageSize, kPackageReserve);
  m_MdPackage.ConstructAllocate(kPackageSize, kPackageReserve);
}

FtdcPackageVersionTrans::~FtdcPackageVersionTrans() {
  m_UpPackage.ReleaseBuffer();
  m_PloxarPackage.ReleaseBuffer();
  m_StockPackage.ReleaseBuffer();
  m_MdPackage.ReleaseBuffer();
}

CFTDCPackage* FtdcPackageVersionTrans::ExecUpFtdcPackageChange(CFTDCPackage* received, int sessionId) {
  TFTDCHeader* header = received->GetFTDCHeader();
  // A package that has not been validated has no header and passes through as it is, like a
  // version-10 one.
  if (header == nullptr || header->Version == FTDC_VERSION) {
    return received;
  }
  if (header->Version > FTDC_VERSION) {
    // Each notice is reported once per converter, not per package.
    if (!m_bNewerReported) {
      m_bNewerReported = true;
      CEventMonitor::ReportEvent(LOG_INFO, "wux_frame",
                                 "%s, receive newer ftdc package. myVersion[%d], pkg version[%d], SessionId[0x%08x], "
                                 "pkg SessionId[0x%08x]",
                                 kExecUp, FTDC_VERSION, header->Version, sessionId, header->GetSessionId());
    }
    return UpFromNewerVersion(received);
  }
  if (!m_bOlderReported) {
    m_bOlderReported = true;
    CEventMonitor::ReportEvent(LOG_INFO, "wux_frame",
                               "%s, receive ploxar ftdc package. myVersion[%d], pkg version[%d], SessionId[0x%08x], "
                               "pkg SessionId[0x%08x]",
                               kExecUp, FTDC_VERSION, header->Version, sessionId, header->GetSessionId());
  }
  return UpFromEarlyRevision(received);
}

// Room is header plus content, for example 32 + 100 = 132 bytes. The returned header lies at the
// head of m_UpPackage.
TFTDCHeader* FtdcPackageVersionTrans::OpenUpPackage(int contentLength) {
  OpenWithRoom(&m_UpPackage, FTDC_HEADER_LENGTH + contentLength);
  return m_UpPackage.EncodeHeader(m_UpPackage.Push(FTDC_HEADER_LENGTH));
}

CFTDCPackage* FtdcPackageVersionTrans::UpFromNewerVersion(CFTDCPackage* received) {
  TFTDCHeader* header = received->GetFTDCHeader();
  // ValidPackage has checked that the content fills the package behind the header.
  int contentLength = header->GetContentLength();
  // Content begins after the declared header. For example, HeaderLength 40 puts it at byte 40, and
  // bytes 32 to 39 are not carried.
  const char* content = reinterpret_cast<const char*>(header) + header->HeaderLength;
  TFTDCHeader* up = OpenUpPackage(contentLength);
  memcpy(up, header, FTDC_HEADER_LENGTH);  // header bytes beyond 32 are dropped
  m_UpPackage.AppendData(content, contentLength);
  up->Version = FTDC_VERSION;
  up->HeaderLength = FTDC_HEADER_LENGTH;
  // MakePackage writes ContentLength, and ValidPackage then sets the header pointer and a header
  // length of 32; its result is not checked.
  m_UpPackage.MakePackage();
  // Decoded like a received version-10 package: header pointer and header length 32.
  m_UpPackage.ValidPackage();
  return &m_UpPackage;
}

CFTDCPackage* FtdcPackageVersionTrans::UpFromEarlyRevision(CFTDCPackage* received) {
  TFTDCHeader* up;
  switch (g_FTDCSettings.nEarlyRevision) {
    case 1: {
      ploxar_revision::CFTDCPackage package;
      // A received package that the early class rejects or finds incomplete yields null rather
      // than a converted package.
      if (!TakeEarly(received, &package)) {
        return nullptr;
      }
      // The early package's Address and Length are passed as the content to copy.
      up = FillUpPackage(package.m_FTDCHeader, package.Address(), package.Length());
      break;
    }
    case 2: {
      stock_revision::CFTDCPackage package;
      if (!TakeEarly(received, &package)) {
        return nullptr;
      }
      up = FillUpPackage(package.m_FTDCHeader, package.Address(), package.Length());
      // In the stock revision the extra word carries the session id.
      up->SetSessionId(package.m_FTDCHeader.ExtraWord);
      break;
    }
    case 3: {
      md_revision::CFTDCPackage package;
      if (!TakeEarly(received, &package)) {
        return nullptr;
      }
      up = FillUpPackage(package.m_FTDCHeader, package.Address(), package.Length());
      // In the md revision the extra word carries the reserved word at offset 24.
      up->SetReserved1(package.m_FTDCHeader.ExtraWord);
      break;
    }
    default:
      StopOnRevision(kUpStopLine);
  }
  // Written and decoded again so that the package looks like a received version-10 one.
  m_UpPackage.MakePackage();
  m_UpPackage.ValidPackage();
  return &m_UpPackage;
}

TFTDCHeader* FtdcPackageVersionTrans::FillUpPackage(const early_revision::TFTDCHeader& early, const char* content,
                                                    int contentLength) {
  // Version 10 and header length 32 come from EncodeHeader; the session and reserved words stay 0
  // unless the caller sets them.
  TFTDCHeader* up = OpenUpPackage(contentLength);
  m_UpPackage.AppendData(content, contentLength);
  // Type 'E' tells the session that the peer speaks the older interface.
  up->Type = FTDC_TYPE_EARLY_CLIENT;
  up->Chain = early.Chain;
  up->SetSequenceSeries(early.SequenceSeries);
  up->SetTransactionId(early.TransactionId);
  up->SetSequenceNumber(early.SequenceNumber);
  up->SetRequestId(early.RequestId);
  return up;
}

CFieldSet* FtdcPackageVersionTrans::ExecDownFtdcPackageChange(CFTDCPackage* package) {
  // The result holds the content, with the early header only decoded in the package's m_FTDCHeader
  // and not yet written in front of it.
  DownToEarlyRevision(package);
  return GetEarlyRevisionPackage();
}

CFieldSet* FtdcPackageVersionTrans::GetEarlyRevisionPackage() {
  switch (g_FTDCSettings.nEarlyRevision) {
    case 1:
      return &m_PloxarPackage;
    case 2:
      return &m_StockPackage;
    case 3:
      return &m_MdPackage;
    default:
      StopOnRevision(kSelectPackageStopLine);
  }
}

void FtdcPackageVersionTrans::DownToEarlyRevision(CFTDCPackage* package) {
  early_revision::TFTDCHeader* early;
  CFieldSet* target;
  switch (g_FTDCSettings.nEarlyRevision) {
    case 1:
      early = &m_PloxarPackage.m_FTDCHeader;
      target = &m_PloxarPackage;
      break;
    case 2:
      early = &m_StockPackage.m_FTDCHeader;
      target = &m_StockPackage;
      break;
    case 3:
      early = &m_MdPackage.m_FTDCHeader;
      target = &m_MdPackage;
      break;
    default:
      StopOnRevision(kDownStopLine);
  }
  const TFTDCHeader* header = package->GetFTDCHeader();
  // As in MakePackage, the first 32 bytes serve as the header when no header pointer is set.
  if (header == nullptr && package->Length() >= FTDC_HEADER_LENGTH) {
    header = reinterpret_cast<const TFTDCHeader*>(package->Address());
  }
  // Content is everything past 32 bytes. A package shorter than that, for example 20 bytes, gives
  // 0 and copies nothing.
  int contentLength = package->Length() - FTDC_HEADER_LENGTH;
  if (contentLength < 0) {
    contentLength = 0;
  }
  OpenWithRoom(target, contentLength);
  *early = early_revision::TFTDCHeader();
  early->Version = g_FTDCSettings.cEarlyVersion;
  // Chain stays 'L' when there is no header to copy it from.
  early->Chain = FTDC_CHAIN_LAST;
  if (header != nullptr) {
    early->Chain = header->Chain;
    early->SequenceSeries = header->GetSequenceSeries();
    early->TransactionId = header->GetTransactionId();
    early->SequenceNumber = header->GetSequenceNumber();
    early->RequestId = header->GetRequestId();
    // Revision 2 carries the session id and the others the reserved word. A 20-byte ploxar header
    // does not write this word.
    early->ExtraWord = g_FTDCSettings.nEarlyRevision == 2 ? header->GetSessionId() : header->GetReserved1();
  }
  if (contentLength > 0) {
    target->AppendData(package->Address() + FTDC_HEADER_LENGTH, contentLength);
  }
}

}  // namespace tavir_wux
