// Internal to the FTDC packages. A package of the ploxar early revision (a 20-byte header):
// its header is pushed and popped by its own operations, so as a field set its header
// length is 0. Used by one thread at a time, like every package.
#pragma once

#include "ftdprotocol/FieldSet.h"
#include "ftdprotocol/early_revision/EarlyRevisionHeader.h"

namespace tavir_wux {
namespace early_revision {
namespace ploxar_revision {

const int FTDCHLEN = 20;

class CFTDCPackage : public CFieldSet {
 public:
  CFTDCPackage();
  ~CFTDCPackage() override;

  // Decodes and checks the early header at the head and pops it: the whole length, -1
  // when the header is incomplete, -2 on a length mismatch.
  int ValidPackage() override;
  // Completes m_FTDCHeader from the content and pushes the header in front of it: 0, or
  // -1 when there is no room.
  int MakePackage() override;

  TFTDCHeader m_FTDCHeader;  // host order
};

}  // namespace ploxar_revision
}  // namespace early_revision
}  // namespace tavir_wux
