// Internal to the FTDC packages. The header of the early protocol revisions (20 bytes in
// the ploxar revision, 24 in the stock and md revisions, big-endian on the wire) and the
// decoding and writing that the three early package classes share. Any thread; no state.
#pragma once

#include <cstdint>

#include "ftdprotocol/FieldSet.h"

namespace tavir_wux {
namespace early_revision {

// Decoded, in host byte order.
struct TFTDCHeader {
  uint8_t Version;
  uint8_t Chain;
  uint16_t SequenceSeries;
  uint32_t TransactionId;
  uint32_t SequenceNumber;
  uint16_t FieldCount;
  uint16_t ContentLength;
  uint32_t RequestId;
  // Offset 20 of the 24-byte headers only: the session id in the stock revision, the
  // version-10 reserved word at offset 24 in the md revision.
  uint32_t ExtraWord;
};

// Checks the one package from head to tail: -1 when shorter than headerLength, -2 (with
// a report) when the content length disagrees, otherwise pops the header and returns the
// whole length. The header is decoded into header whenever it is complete.
int ValidEarlyPackage(CFieldSet* package, int headerLength, TFTDCHeader* header);

// Sets the content length and the field count from the content, then pushes the header
// in front of it. 0, or -1 when there is no room.
int MakeEarlyPackage(CFieldSet* package, int headerLength, TFTDCHeader* header);

}  // namespace early_revision
}  // namespace tavir_wux
