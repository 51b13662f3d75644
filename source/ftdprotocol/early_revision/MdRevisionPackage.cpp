#include "ftdprotocol/early_revision/MdRevisionPackage.h"

namespace tavir_wux {
namespace early_revision {
namespace md_revision {

CFTDCPackage::CFTDCPackage() = default;

CFTDCPackage::~CFTDCPackage() = default;

}  // namespace md_revision
}  // namespace early_revision
}  // namespace tavir_wux
