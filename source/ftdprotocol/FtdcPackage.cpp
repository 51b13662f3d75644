/*
 * Builds, completes and validates FTDC packages. PreparePackage opens an empty package behind a
 * fresh header from EncodeHeader, and MakePackage later writes the content length. ValidPackage
 * checks a received buffer and sets the header pointer and the header length to pop. Buffers whose
 * first byte is below 10 go to ValidEarlyRevisionPackage instead. It lets the early package class
 * chosen by g_FTDCSettings decode them, and builds a version-10 header in m_Scratch for routing.
 */
#include "ftdprotocol/FtdcPackage.h"

#include <cstring>

#include "event/EventMonitor.h"
#include "event/FatalError.h"
#include "ftdprotocol/early_revision/MdRevisionPackage.h"
#include "ftdprotocol/early_revision/PloxarRevisionPackage.h"
#include "ftdprotocol/early_revision/StockRevisionPackage.h"

namespace tavir_wux {

// Defaults: newer versions accepted, early revision 1, early version byte 1.
TFTDCSettings g_FTDCSettings = {true, 1, 1};

namespace {

// The lines by which operators know these two stops.
const int kEncodeHeaderStopLine = 174;
const int kDecodeHeaderStopLine = 186;

// The method name printed in the validation reports.
const char kValidPackage[] = "tavir_wux::CFTDCPackage::ValidPackage";

// Validates the early header of bytes with a package of one early revision.
template <class TEarlyPackage>
int ValidEarly(char* bytes, int length, TFTDCHeader* synthesized) {
  // Validates through a separate early package bound to the same bytes. Only its version, series
  // and number are carried into the made header, stored big-endian by the setters.
  TEarlyPackage early;
  early.BindData(bytes, length);
  int result = early.ValidPackage();
  if (result >= 0) {
    synthesized->Version = early.m_FTDCHeader.Version;
    synthesized->HeaderLength = 0;
    synthesized->SetSequenceSeries(early.m_FTDCHeader.SequenceSeries);
    synthesized->SetSequenceNumber(early.m_FTDCHeader.SequenceNumber);
  }
  return result;
}

}  // namespace

// The field list starts 32 bytes in, behind the FTDC header.
CFTDCPackage::CFTDCPackage() : CFieldSet(FTDC_HEADER_LENGTH), m_pFTDCHeader(nullptr) {
  memset(m_Scratch, 0, sizeof(m_Scratch));
}

CFTDCPackage::~CFTDCPackage() = default;

// 0 when no header has been encoded or validated.
int CFTDCPackage::GetUpperId() { return m_pFTDCHeader == nullptr ? 0 : m_pFTDCHeader->GetSequenceSeries(); }

TFTDCHeader* CFTDCPackage::EncodeHeader(char* room) {
  if (room == nullptr) {
    FatalEmergencyExit("[uxw_frame] Error: EncodeHeader, pBuf is NULL !", kEncodeHeaderStopLine, WUX_FILE);
  }
  m_pFTDCHeader = reinterpret_cast<TFTDCHeader*>(room);
  // Clearing all 32 bytes leaves Type, sequence, request and session words 0 unless the caller
  // sets them.
  memset(room, 0, FTDC_HEADER_LENGTH);
  m_pFTDCHeader->Version = FTDC_VERSION;
  m_pFTDCHeader->HeaderLength = FTDC_HEADER_LENGTH;
  return m_pFTDCHeader;
}

TFTDCHeader* CFTDCPackage::PreparePackage(uint32_t transactionId, uint8_t chain) {
  // Re-opens the buffer for writing and empties it, so the pushed header is the package's first 32
  // bytes.
  AllocateMax();
  Truncate(0);
  TFTDCHeader* header = EncodeHeader(Push(FTDC_HEADER_LENGTH));
  header->Chain = chain;
  header->SetTransactionId(transactionId);
  return header;
}

int CFTDCPackage::MakePackage() {
  TFTDCHeader* header = m_pFTDCHeader;
  // Without a header pointer, the first 32 bytes are taken as the header when the package holds
  // that many. Otherwise nothing is written.
  if (header == nullptr && Length() >= FTDC_HEADER_LENGTH) {
    header = reinterpret_cast<TFTDCHeader*>(m_pHead);
  }
  if (header != nullptr) {
    // For example, a package of 100 bytes gets ContentLength 68.
    header->SetContentLength(static_cast<uint16_t>(Length() - FTDC_HEADER_LENGTH));
  }
  return 0;
}

int CFTDCPackage::ValidPackage() {
  // Reset first, so a package that needs more bytes or is rejected carries no stale header.
  m_pFTDCHeader = nullptr;
  if (m_pHead == nullptr) {
    FatalEmergencyExit("[uxw_frame] Error: DecodeHeader, pBuf is NULL !", kDecodeHeaderStopLine, WUX_FILE);
  }
  int length = Length();
  if (length <= 0) {
    return -1;
  }
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(m_pHead);
  // A version byte below 10 marks an early revision, whose header layout differs from the one
  // below.
  if (bytes[0] < FTDC_VERSION) {
    return ValidEarlyRevisionPackage();
  }
  // The header length is the third byte; the members are read at fixed offsets up to 32,
  // so a header declaring fewer bytes would be read beyond the package.
  if (length < 3) {
    return -1;
  }
  int headerLength = bytes[2];
  if (headerLength < FTDC_HEADER_LENGTH) {
    CEventMonitor::ReportEvent(LOG_WARNING, "wux_frame", "FTDCPackage::%s...error header length. HdrLen [%d]",
                               kValidPackage, headerLength);
    return -2;
  }
  // The declared header is not all here yet, so more bytes are needed.
  if (length < headerLength) {
    return -1;
  }
  m_pFTDCHeader = reinterpret_cast<TFTDCHeader*>(m_pHead);
  int contentLength = m_pFTDCHeader->GetContentLength();
  // The content must fill the package exactly. For example, a length of 100 with a header of 32
  // needs ContentLength 68; any other value rejects the package.
  if (contentLength != length - headerLength) {
    CEventMonitor::ReportEvent(LOG_WARNING, "wux_frame",
                               "FTDCPackage::%s...error body length. ContentLen [%d], Len [%d], HdrLen [%d]",
                               kValidPackage, contentLength, length, headerLength);
    return -2;
  }
  // A newer version passes only when the settings allow it. Its extra header bytes are dropped
  // later by the version converter.
  if (m_pFTDCHeader->Version > FTDC_VERSION && !g_FTDCSettings.bAcceptNewerVersion) {
    CEventMonitor::ReportEvent(LOG_CRITICAL, "wux_frame",
                               "FTDCPACKAGE::%s...receive newer package, verson [%d], myVersion [%d]", kValidPackage,
                               m_pFTDCHeader->Version, FTDC_VERSION);
    return -2;
  }
  m_nHeaderLength = headerLength;
  // The whole package length, equal to Length() once the check above has passed.
  return contentLength + headerLength;
}

// Zeroes the scratch header so that fields the early header lacks (request, session, reserved)
// read as 0.
int CFTDCPackage::ValidEarlyRevisionPackage() {
  TFTDCHeader* synthesized = reinterpret_cast<TFTDCHeader*>(m_Scratch);
  memset(synthesized, 0, FTDC_HEADER_LENGTH);
  int result;
  switch (g_FTDCSettings.nEarlyRevision) {
    case 1:
      result = ValidEarly<early_revision::ploxar_revision::CFTDCPackage>(m_pHead, Length(), synthesized);
      break;
    case 2:
      result = ValidEarly<early_revision::stock_revision::CFTDCPackage>(m_pHead, Length(), synthesized);
      break;
    case 3:
      result = ValidEarly<early_revision::md_revision::CFTDCPackage>(m_pHead, Length(), synthesized);
      break;
    // An unknown revision number only rejects the package here, unlike the converter, which stops
    // the process.
    default:
      result = -2;
      break;
  }
  if (result >= 0) {
    // The FTDC layer routes by the series and checks the number of the made header; the
    // early header stays at the head for the conversion up.
    m_pFTDCHeader = synthesized;
  }
  // 0 whatever the outcome, because nothing is popped for an early package at this layer.
  m_nHeaderLength = 0;
  return result;
}

}  // namespace tavir_wux

