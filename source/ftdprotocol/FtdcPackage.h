// Internal to the framework. The FTDC package: a field set behind a 32-byte header that
// names the transaction, its topic flow and place in it, the request it answers and
// whether more packages of the same response follow. Used by one thread at a time: the
// engine prepares its requests under its lock, received packages live on their session's
// reactor thread. Owns its scratch header; the header pointer points into the package's
// bytes or into the scratch and is valid until the package is prepared, validated or
// re-opened again.
#pragma once

#include <arpa/inet.h>

#include <cstdint>

#include "ftdprotocol/FieldSet.h"

namespace tavir_wux {

const uint8_t FTDC_VERSION = 10;
const int FTDC_HEADER_LENGTH = 32;
const uint8_t FTDC_CHAIN_LAST = 'L';
const uint8_t FTDC_CHAIN_CONTINUE = 'C';
const uint8_t FTDC_TYPE_EARLY_CLIENT = 'E';  // converted up from an early revision

// The header as it lies in the package. Numbers are stored big-endian, exactly as on
// the wire: read and write them through the Get/Set helpers. Packed, because a received
// header may start at any address.
struct TFTDCHeader {
  uint8_t Version;
  uint8_t Type;          // 'R' request, 'O' response, 'E' early client; 0 in our requests
  uint8_t HeaderLength;  // 32; a newer version may declare more
  uint8_t Chain;         // FTDC_CHAIN_LAST or FTDC_CHAIN_CONTINUE
  uint16_t ContentLength;
  uint16_t SequenceSeries;
  uint32_t TransactionId;
  uint32_t SequenceNumber;
  uint32_t RequestId;  // multicast market data carries the topic in its low 16 bits
  uint32_t SessionId;
  uint32_t Reserved1;  // offset 24, carried to and from the md revision
  uint32_t Reserved2;

  uint16_t GetContentLength() const { return ntohs(ContentLength); }
  uint16_t GetSequenceSeries() const { return ntohs(SequenceSeries); }
  uint32_t GetTransactionId() const { return ntohl(TransactionId); }
  uint32_t GetSequenceNumber() const { return ntohl(SequenceNumber); }
  uint32_t GetRequestId() const { return ntohl(RequestId); }
  uint32_t GetSessionId() const { return ntohl(SessionId); }
  uint32_t GetReserved1() const { return ntohl(Reserved1); }
  void SetContentLength(uint16_t v) { ContentLength = htons(v); }
  void SetSequenceSeries(uint16_t v) { SequenceSeries = htons(v); }
  void SetTransactionId(uint32_t v) { TransactionId = htonl(v); }
  void SetSequenceNumber(uint32_t v) { SequenceNumber = htonl(v); }
  void SetRequestId(uint32_t v) { RequestId = htonl(v); }
  void SetSessionId(uint32_t v) { SessionId = htonl(v); }
  void SetReserved1(uint32_t v) { Reserved1 = htonl(v); }
} __attribute__((packed));

static_assert(sizeof(TFTDCHeader) == FTDC_HEADER_LENGTH, "the FTDC header is 32 bytes");

// Process-wide FTDC settings, fixed at load; nothing in the libraries changes them, so
// they are read without a lock (tests change them between cases).
struct TFTDCSettings {
  bool bAcceptNewerVersion;  // accept packages of a version above 10 (true)
  int nEarlyRevision;        // 1 ploxar, 2 stock, 3 md (1)
  uint8_t cEarlyVersion;     // version byte written on conversion down (1)
};
extern TFTDCSettings g_FTDCSettings;

class CFTDCPackage : public CFieldSet {
 public:
  CFTDCPackage();
  ~CFTDCPackage() override;

  // The header's sequence series: the topic that receives the package.
  int GetUpperId() override;
  // Validates the one package from head to tail: its whole length, -1 when more bytes
  // are needed, -2 when it is rejected. Recognises early revisions (version below 10):
  // their early header stays at the head, the header pointer points to a header made in
  // the scratch, and the header length to pop is 0.
  int ValidPackage() override;
  // Writes ContentLength as the package's length minus 32.
  int MakePackage() override;

  // Makes room (a push of 32) the header: cleared, version 10, header length 32. Null
  // room stops the process.
  TFTDCHeader* EncodeHeader(char* room);
  // Starts a package: empty content behind a fresh header with the chain and TID.
  TFTDCHeader* PreparePackage(uint32_t transactionId, uint8_t chain);
  int ValidEarlyRevisionPackage();

  TFTDCHeader* GetFTDCHeader() const { return m_pFTDCHeader; }

 private:
  TFTDCHeader* m_pFTDCHeader;  // into the package's bytes or m_Scratch; not owned
  char m_Scratch[1024];        // the header made for a received early-revision package
};

}  // namespace tavir_wux
