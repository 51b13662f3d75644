// Internal to the FTDC packages. A package of the md early revision: the stock
// revision's 24-byte header and operations, whose extra word carries the version-10
// reserved word at offset 24 instead of the session id. One thread at a time.
#pragma once

#include "ftdprotocol/early_revision/StockRevisionPackage.h"

namespace tavir_wux {
namespace early_revision {
namespace md_revision {

const int FTDCHLEN = stock_revision::FTDCHLEN;

class CFTDCPackage : public stock_revision::CFTDCPackage {
 public:
  CFTDCPackage();
  ~CFTDCPackage() override;
};

}  // namespace md_revision
}  // namespace early_revision
}  // namespace tavir_wux
