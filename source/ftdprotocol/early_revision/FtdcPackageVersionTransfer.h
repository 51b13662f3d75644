// Internal to the FTDC protocol and sessions. Converts received packages of an early
// revision or of a newer version to version 10 before handlers or subscribers see them,
// and version-10 packages down to the configured early revision for an old peer. One
// converter per FTDC session and per end point, used on its reactor thread only. Owns its
// four output packages; a package it returns is valid until its next conversion.
#pragma once

#include "ftdprotocol/FtdcPackage.h"
#include "ftdprotocol/early_revision/MdRevisionPackage.h"
#include "ftdprotocol/early_revision/PloxarRevisionPackage.h"
#include "ftdprotocol/early_revision/StockRevisionPackage.h"

namespace tavir_wux {

class FtdcPackageVersionTrans {
 public:
  FtdcPackageVersionTrans();
  ~FtdcPackageVersionTrans();
  FtdcPackageVersionTrans(const FtdcPackageVersionTrans&) = delete;
  FtdcPackageVersionTrans& operator=(const FtdcPackageVersionTrans&) = delete;

  // A validated received package as version 10: the package itself when it is version
  // 10, else the converter's own package rewritten from it. sessionId is the receiving
  // session's (0 from an end point); it only appears in the first report. Null only for
  // a package whose early header no longer validates (never one that ValidPackage took).
  CFTDCPackage* ExecUpFtdcPackageChange(CFTDCPackage* received, int sessionId);
  // The version-10 package filled into the package of the configured early revision;
  // that package's MakePackage writes the early header when it is sent.
  CFieldSet* ExecDownFtdcPackageChange(CFTDCPackage* package);

  CFTDCPackage* UpFromEarlyRevision(CFTDCPackage* received);
  void DownToEarlyRevision(CFTDCPackage* package);

 private:
  CFieldSet* GetEarlyRevisionPackage();
  CFTDCPackage* UpFromNewerVersion(CFTDCPackage* received);
  // Re-opens m_UpPackage behind a fresh header, with room for contentLength bytes.
  TFTDCHeader* OpenUpPackage(int contentLength);
  // m_UpPackage with the early header's members and the content behind it.
  TFTDCHeader* FillUpPackage(const early_revision::TFTDCHeader& early, const char* content, int contentLength);

  CFTDCPackage m_UpPackage;
  bool m_bNewerReported;
  bool m_bOlderReported;
  early_revision::ploxar_revision::CFTDCPackage m_PloxarPackage;
  early_revision::stock_revision::CFTDCPackage m_StockPackage;
  early_revision::md_revision::CFTDCPackage m_MdPackage;
};

}  // namespace tavir_wux
