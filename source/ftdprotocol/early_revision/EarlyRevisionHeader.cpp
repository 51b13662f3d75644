/*
 * Decodes and writes the early-revision header byte by byte, big-endian, so the in-memory header
 * is in host order with no padding concerns. ValidEarlyPackage reads the fixed offsets 0 to 19,
 * plus 20 to 23 for 24-byte headers. It checks the content length and then pops the header.
 * MakeEarlyPackage takes the content length and field count from the content, then pushes the
 * header and writes the same offsets.
 */
#include "ftdprotocol/early_revision/EarlyRevisionHeader.h"

#include "event/EventMonitor.h"

namespace tavir_wux {
namespace early_revision {

namespace {

// Only headers longer than 20 bytes carry the extra word at this offset.
const int kExtraWordOffset = 20;

uint16_t Read16(const unsigned char* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

uint32_t Read32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
         p[3];
}

void Write16(unsigned char* p, uint16_t v) {
  p[0] = static_cast<unsigned char>(v >> 8);
  p[1] = static_cast<unsigned char>(v);
}

void Write32(unsigned char* p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v >> 24);
  p[1] = static_cast<unsigned char>(v >> 16);
  p[2] = static_cast<unsigned char>(v >> 8);
  p[3] = static_cast<unsigned char>(v);
}

}  // namespace

// Decoding happens before the length check, so header holds the received values even when -2 is
// returned.
int ValidEarlyPackage(CFieldSet* package, int headerLength, TFTDCHeader* header) {
  int length = package->Length();
  if (length < headerLength) {
    return -1;
  }
  const unsigned char* p = reinterpret_cast<const unsigned char*>(package->Address());
  header->Version = p[0];
  header->Chain = p[1];
  header->SequenceSeries = Read16(p + 2);
  header->TransactionId = Read32(p + 4);
  header->SequenceNumber = Read32(p + 8);
  header->FieldCount = Read16(p + 12);
  header->ContentLength = Read16(p + 14);
  header->RequestId = Read32(p + 16);
  // A 20-byte header has no extra word, so it reads as 0.
  header->ExtraWord = headerLength > kExtraWordOffset ? Read32(p + kExtraWordOffset) : 0;
  // For example, a 24-byte header in a 124-byte package needs ContentLength 100.
  if (header->ContentLength != length - headerLength) {
    CEventMonitor::ReportEvent(
        LOG_INFO, "wux_frame",
        "FTDPackage Length Inconsistent: TransactionId=%08x,Length()-FTDCHLEN=%d m_FTDCHeader.ContentLength=%d",
        header->TransactionId, length - headerLength, header->ContentLength);
    return -2;
  }
  package->Pop(headerLength);
  // The whole length, header included, for the caller to consume.
  return header->ContentLength + headerLength;
}

int MakeEarlyPackage(CFieldSet* package, int headerLength, TFTDCHeader* header) {
  // Taken before the header is pushed, so the whole current package counts as content.
  header->ContentLength = static_cast<uint16_t>(package->Length());
  int count = 0;
  if (package->Address() != nullptr) {
    CFieldSetIterator it;
    // Counts every field, unfiltered. A truncated field ends the count early.
    it.InitAll(package->Address() + package->GetFieldSetHeaderLength(), package->Address() + package->Length(),
               package->IsRaw());
    for (; it.HasField(); it.Next()) {
      ++count;
    }
  }
  header->FieldCount = static_cast<uint16_t>(count);
  // The header goes in front of the content, and no bytes are written when the push fails.
  unsigned char* p = reinterpret_cast<unsigned char*>(package->Push(headerLength));
  if (p == nullptr) {
    return -1;
  }
  p[0] = header->Version;
  p[1] = header->Chain;
  Write16(p + 2, header->SequenceSeries);
  Write32(p + 4, header->TransactionId);
  Write32(p + 8, header->SequenceNumber);
  Write16(p + 12, header->FieldCount);
  Write16(p + 14, header->ContentLength);
  Write32(p + 16, header->RequestId);
  // A 20-byte header omits the extra word.
  if (headerLength > kExtraWordOffset) {
    Write32(p + kExtraWordOffset, header->ExtraWord);
  }
  return 0;
}

}  // namespace early_revision
}  // namespace tavir_wux
