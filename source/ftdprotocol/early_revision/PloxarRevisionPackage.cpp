/*
 * Gives the ploxar revision its package: a field set with no header of its own, whose 20-byte
 * early header the shared early-header helpers check and write.
 */
#include "ftdprotocol/early_revision/PloxarRevisionPackage.h"

namespace tavir_wux {
namespace early_revision {
namespace ploxar_revision {

CFTDCPackage::CFTDCPackage() : CFieldSet(0), m_FTDCHeader() {
  m_FTDCHeader.Chain = 'L';
}

CFTDCPackage::~CFTDCPackage() = default;

int CFTDCPackage::ValidPackage() { return ValidEarlyPackage(this, FTDCHLEN, &m_FTDCHeader); }

int CFTDCPackage::MakePackage() { return MakeEarlyPackage(this, FTDCHLEN, &m_FTDCHeader); }

}  // namespace ploxar_revision
}  // namespace early_revision
}  // namespace tavir_wux
