// The handlers with steps of their own: the request-limit announcement, the instrument
// query's differences, the certificate pieces and depth market data, whole and as differences.
#include <cstdint>
#include <cstring>

#include "startup/DSUserApiAdapter.h"
#include "vimboapi/zenquserapi/UserApiImpl.h"
#include "vimboapi/zenquserapi/UserApiImplPaths.h"

namespace tavir_wux {

namespace {

// "本地认证失败" (local certification failed), GBK.
const char LOCAL_CERTIFICATION_FAILED[] = "\xb1\xbe\xb5\xd8\xc8\xcf\xd6\xa4\xca\xa7\xb0\xdc";

// Adds difference to base byte by byte, modulo 256 and without carry, over the bytes of
// the members only (padding is not part of a record). Doubles are added as their bytes
// too: a difference is an arbitrary bit pattern that must never pass through a double.
void AddBytewise(void* base, const void* difference, const CFieldDescribe& describe) {
  unsigned char* to = static_cast<unsigned char*>(base);
  const unsigned char* from = static_cast<const unsigned char*>(difference);
  for (int m = 0; m < describe.m_nMemberCount; ++m) {
    const TFieldMember& member = describe.m_Members[m];
    for (int i = 0; i < member.m_nSize; ++i) {
      const int at = member.m_nStructOffset + i;
      to[at] = static_cast<unsigned char>(to[at] + from[at]);
    }
  }
}

// The text of a character member: up to its first NUL, never beyond its width.
template <size_t N>
size_t TextLength(const char (&member)[N]) {
  const void* nul = memchr(member, '\0', N);
  return nul == nullptr ? N : static_cast<size_t>(static_cast<const char*>(nul) - member);
}

}  // namespace

void CFtdcUserApiImpl::InstallRequestLimits(CFTDZenqApiReqLimitField& limits) { SetApiReqLimit(&limits); }

void CFtdcUserApiImpl::OnRspApiReqLimit(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqApiReqLimitField>(package, "CFtdcUserApiImpl::OnRspApiReqLimit", "pApiReqLimit",
                                           &CZenqFtdcUserSpi::OnRspApiReqLimit,
                                           &CFtdcUserApiImpl::InstallRequestLimits);
}

// The base always advances, with or without a callback object, so that records
// delivered after one is registered are still whole; the record becomes the new base.
void CFtdcUserApiImpl::AddInstrumentDifference(CFTDZenqRspInstrumentField& record) {
  AddBytewise(&m_LastInstrument, &record, CFTDZenqRspInstrumentField::m_Describe);
  memcpy(static_cast<void*>(&record), &m_LastInstrument, sizeof(record));
}

void CFtdcUserApiImpl::OnRspQryInstrument(CFTDCPackage* package, uint16_t /*topic*/) {
  CFTDZenqFirstPackageField mark;
  if (package->GetSingleField(&CFTDZenqFirstPackageField::m_Describe, &mark) > 0 && mark.IsFirstPackage == '1') {
    memset(static_cast<void*>(&m_LastInstrument), 0, sizeof(m_LastInstrument));
  }
  RespondRecords<CFTDZenqRspInstrumentField>(package, "CFtdcUserApiImpl::OnRspQryInstrument", "pRspInstrument",
                                             &CZenqFtdcUserSpi::OnRspQryInstrument,
                                             &CFtdcUserApiImpl::AddInstrumentDifference);
}

void CFtdcUserApiImpl::StoreDepthMarketData(const CFTDZenqDepthMarketDataField& record, uint16_t topic) {
  m_DepthStorage.UpdateDepthMarketData(record, topic);
}

void CFtdcUserApiImpl::OnRtnDepthMarketData(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqDepthMarketDataField>(package, topic, "CFtdcUserApiImpl::OnRtnDepthMarketData",
                                              &CZenqFtdcUserSpi::OnRtnDepthMarketData,
                                              &CFtdcUserApiImpl::StoreDepthMarketData);
}

void CFtdcUserApiImpl::HandleDeltaMarketData(CFTDCPackage* package, uint16_t topic) {
  m_DepthStorage.HandleDeltaMarketData(package, topic, m_pUserSpi);
}

void CFtdcUserApiImpl::OnRspDSUserCertification(CFTDCPackage* package, uint16_t /*topic*/) {
  const char* const name = "CFtdcUserApiImpl::OnRspDSUserCertification";
  const int requestId = static_cast<int>(package->GetFTDCHeader()->GetRequestId());
  CFTDZenqRspInfoField info;
  CFTDZenqRspInfoField* rspInfo = userapi_paths::FirstRspInfo(package, info) ? &info : nullptr;
  CFTDZenqDSUserCertRspDataField piece;
  if (package->GetSingleField(&CFTDZenqDSUserCertRspDataField::m_Describe, &piece) <= 0) {
    if (CZenqFtdcUserSpi* spi = m_pUserSpi) {
      spi->OnRspDSUserCertification(nullptr, rspInfo, requestId, true);
    }
    return;
  }
  WriteResponseLog(name, rspInfo, &piece, &CFTDZenqDSUserCertRspDataField::m_Describe, requestId, true);

  CFTDZenqDSAppInfoField appInfo;
  if (rspInfo != nullptr && rspInfo->ErrorID != 0) {
    // A refusal is passed on as it is.
  } else if (package->GetSingleField(&CFTDZenqDSAppInfoField::m_Describe, &appInfo) > 0) {
    // The answer to the short request of an already certified process.
    m_bSubmitLocalInfo = appInfo.IsToSubmitProxyDSLocalInfo != 0;
    WriteResponseLog(name, rspInfo, &appInfo, &CFTDZenqDSAppInfoField::m_Describe, requestId, true);
  } else {
    // One piece of a certificate. The joined text may never grow beyond what the first
    // piece's count announces, nor beyond a fixed ceiling: a front that sends more is
    // answered as a failed registration, and the rest of that certificate is ignored.
    if (piece.CurrentNum == 1) {
      m_CertRspData.clear();
      m_bCertificateOverflow = false;
    }
    const uint64_t pieceSize = sizeof(piece.UserCertRspData) - 1;
    const uint64_t announced = piece.TotalNum > 0 ? static_cast<uint64_t>(piece.TotalNum) * pieceSize : 0;
    const uint64_t limit = announced < MAX_CERTIFICATE_TEXT ? announced : MAX_CERTIFICATE_TEXT;
    const size_t length = TextLength(piece.UserCertRspData);
    bool failed = false;
    if (m_bCertificateOverflow) {
      // The rest of a certificate already answered as failed.
      if (piece.CurrentNum == piece.TotalNum) {
        m_bCertificateOverflow = false;
      }
      return;
    }
    if (m_CertRspData.size() + length > limit) {
      std::string().swap(m_CertRspData);
      m_bCertificateOverflow = piece.CurrentNum != piece.TotalNum;
      failed = true;
    } else {
      m_CertRspData.append(piece.UserCertRspData, length);
      if (piece.CurrentNum != piece.TotalNum) {
        return;
      }
      if (m_pDSAdapter->RegisterRspUserCertificate(m_CertRspData.c_str()) < 0) {
        failed = true;
      } else {
        m_CertRspData.clear();
      }
      m_pDSAdapter->SetCertificationMode(piece.AppIDType);
    }
    if (failed) {
      info = CFTDZenqRspInfoField();
      info.ErrorID = -1;
      memcpy(info.ErrorMsg, LOCAL_CERTIFICATION_FAILED, sizeof(LOCAL_CERTIFICATION_FAILED));
      rspInfo = &info;
    }
  }
  if (CZenqFtdcUserSpi* spi = m_pUserSpi) {
    spi->OnRspDSUserCertification(&piece, rspInfo, requestId, true);
  }
}

}  // namespace tavir_wux
