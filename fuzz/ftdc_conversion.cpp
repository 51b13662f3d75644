// libFuzzer target: arbitrary bytes as one received FTDC package - an early revision
// (ploxar, stock or md, as the first byte chooses), version 10 or a newer version - through
// validation and the conversion up to version 10, then back down to the early revision
// and up again. Must never read or write out of bounds, and a package that validated must
// survive the round trip with its content and its header members unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ftdprotocol/FieldSet.h"
#include "ftdprotocol/FtdcPackage.h"
#include "ftdprotocol/early_revision/FtdcPackageVersionTransfer.h"

using namespace tavir_wux;

namespace {

volatile unsigned g_nSink = 0;

void Check(bool condition) {
  if (!condition) abort();
}

// Reads every byte and walks every field, so that a view past its buffer shows.
void Touch(const CPackage& package, int fieldSetHeaderLength) {
  unsigned char sum = 0;
  for (int i = 0; i < package.Length(); ++i) sum += static_cast<unsigned char>(package.Address()[i]);
  CFieldSetIterator it;
  if (package.Length() >= fieldSetHeaderLength) {
    it.InitAll(package.Address() + fieldSetHeaderLength, package.Address() + package.Length(), false);
    for (; it.HasField(); it.Next()) sum += static_cast<unsigned char>(it.m_nLength);
  }
  g_nSink += sum;
}

std::vector<unsigned char> Bytes(const CPackage& package, int from) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(package.Address());
  return std::vector<unsigned char>(p + from, p + package.Length());
}

uint32_t Read32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
         p[3];
}

// The version-10 package up, checked against what it was made from: the content and the
// members every revision carries.
void CheckUp(const CFTDCPackage* up, const std::vector<unsigned char>& content, uint8_t chain, uint16_t series,
             uint32_t tid, uint32_t number, uint32_t requestId) {
  Check(up != nullptr);
  const TFTDCHeader* header = up->GetFTDCHeader();
  Check(header != nullptr);
  Check(header->Version == FTDC_VERSION && header->HeaderLength == FTDC_HEADER_LENGTH);
  Check(up->Length() == FTDC_HEADER_LENGTH + static_cast<int>(content.size()));
  Check(header->GetContentLength() == content.size());
  Check(Bytes(*up, FTDC_HEADER_LENGTH) == content);
  Check(header->Chain == chain && header->GetSequenceSeries() == series && header->GetTransactionId() == tid &&
        header->GetSequenceNumber() == number && header->GetRequestId() == requestId);
}

void Run(const uint8_t* data, size_t size) {
  const int revision = data[0] % 3 + 1;
  g_FTDCSettings.nEarlyRevision = revision;
  g_FTDCSettings.bAcceptNewerVersion = (data[0] & 0x80) == 0;
  const int earlyHeaderLength = revision == 1 ? 20 : 24;

  // The received bytes in a buffer of exactly their size.
  const int length = static_cast<int>(size - 1);
  if (length == 0) return;
  char* bytes = static_cast<char*>(malloc(length));
  memcpy(bytes, data + 1, length);
  const unsigned char* wire = reinterpret_cast<const unsigned char*>(bytes);

  CFTDCPackage received;
  received.BindData(bytes, length);
  int valid = received.ValidPackage();
  Check(valid >= -2 && valid <= length);
  if (valid != length) {
    free(bytes);
    return;
  }
  Touch(received, 0);

  FtdcPackageVersionTrans trans;
  CFTDCPackage* up = trans.ExecUpFtdcPackageChange(&received, 1);
  Check(up != nullptr);
  Touch(*up, FTDC_HEADER_LENGTH);

  if (wire[0] < FTDC_VERSION) {
    // Early: content behind the early header; up and down again gives the same bytes but
    // for the version written down and the field count, which is counted again.
    std::vector<unsigned char> content(wire + earlyHeaderLength, wire + length);
    CheckUp(up, content, wire[1], static_cast<uint16_t>(wire[2] << 8 | wire[3]), Read32(wire + 4), Read32(wire + 8),
            Read32(wire + 16));
    Check(up->GetFTDCHeader()->Type == FTDC_TYPE_EARLY_CLIENT);
    CFieldSet* down = trans.ExecDownFtdcPackageChange(up);
    Check(down != nullptr && down->MakePackage() == 0);
    std::vector<unsigned char> again = Bytes(*down, 0);
    Check(again.size() == static_cast<size_t>(length));
    Check(again[0] == g_FTDCSettings.cEarlyVersion);
    Check(memcmp(again.data() + 1, wire + 1, 11) == 0);
    Check(memcmp(again.data() + 14, wire + 14, length - 14) == 0);
  } else if (wire[0] == FTDC_VERSION && wire[2] != FTDC_HEADER_LENGTH) {
    Check(up == &received);  // passed on as it came; the layer pops the declared header
  } else {
    // Version 10 is passed on as it came; a newer one keeps its first 32 header bytes but
    // for the version and the header length. Down and up again keeps the members the
    // early revision carries.
    Check(wire[0] != FTDC_VERSION || up == &received);
    const TFTDCHeader* header = reinterpret_cast<const TFTDCHeader*>(wire);
    std::vector<unsigned char> content(wire + wire[2], wire + length);
    CheckUp(up, content, header->Chain, header->GetSequenceSeries(), header->GetTransactionId(),
            header->GetSequenceNumber(), header->GetRequestId());
    Check(memcmp(up->Address() + 1, wire + 1, 1) == 0 && memcmp(up->Address() + 3, wire + 3, 29) == 0);
    CFieldSet* down = trans.ExecDownFtdcPackageChange(up);
    Check(down != nullptr && down->MakePackage() == 0);
    std::vector<unsigned char> early = Bytes(*down, 0);
    Check(early.size() == earlyHeaderLength + content.size());
    Check(std::vector<unsigned char>(early.begin() + earlyHeaderLength, early.end()) == content);

    CFTDCPackage echo;
    echo.BindData(reinterpret_cast<char*>(early.data()), static_cast<int>(early.size()));
    Check(echo.ValidPackage() == static_cast<int>(early.size()));
    CFTDCPackage* back = trans.ExecUpFtdcPackageChange(&echo, 1);
    CheckUp(back, content, header->Chain, header->GetSequenceSeries(), header->GetTransactionId(),
            header->GetSequenceNumber(), header->GetRequestId());
    if (revision == 2) Check(back->GetFTDCHeader()->GetSessionId() == header->GetSessionId());
    if (revision == 3) Check(back->GetFTDCHeader()->GetReserved1() == header->GetReserved1());
  }
  free(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  TFTDCSettings saved = g_FTDCSettings;
  Run(data, size);
  g_FTDCSettings = saved;
  return 0;
}
