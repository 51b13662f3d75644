// Internal to the engine. The generic paths of CFtdcUserApiImpl's handlers: a response
// (records with response information, request id and last flag), a return and an error
// return, each bracketed as its family is; and the password-update request path. Included by the files that define handlers;
// everything here runs on the engine's reactor thread without an engine lock.
#pragma once

#include <cstring>
#include <string>

#include "event/Mutex.h"
#include "ftdprotocol/FieldSet.h"
#include "ftdprotocol/FtdcPackage.h"
#include "vimboapi/zenquserapi/PasswordConvert.h"
#include "vimboapi/zenquserapi/UserApiImpl.h"

namespace tavir_wux {

namespace userapi_paths {

// A cursor over the package's fields of one type, in package order. A truncated field
// ends the walk: it and everything behind it are not seen.
inline void FieldsOf(CFTDCPackage* package, const CFieldDescribe& describe, CFieldSetIterator& it) {
  const char* begin = package->Address() + package->GetFieldSetHeaderLength();
  it.Init(begin, package->Address() + package->Length(), &describe, package->IsRaw());
}

// Decodes the package's first response information into info; false when there is none.
inline bool FirstRspInfo(CFTDCPackage* package, CFTDZenqRspInfoField& info) {
  info = CFTDZenqRspInfoField();
  return package->GetSingleField(&CFTDZenqRspInfoField::m_Describe, &info) > 0;
}

const unsigned int PASSWORD_TYPE = 1;
const char CONVERTED_MARK[] = "<!C>";

template <size_t N>
inline std::string MemberText(const char (&member)[N]) {
  const void* nul = memchr(member, '\0', N);
  return std::string(member, nul == nullptr ? N : static_cast<size_t>(static_cast<const char*>(nul) - member));
}

// Replaces a password member by its conversion and the mark, cut to the member's width
// less one and NUL-padded. False when the password cannot be converted.
template <size_t N>
inline bool ConvertMember(const std::string& key, char (&member)[N]) {
  std::string converted;
  std::string error;
  if (!ConvertPassword(key, MemberText(member), PASSWORD_TYPE, converted, error)) {
    return false;
  }
  converted += CONVERTED_MARK;
  memset(member, 0, N);
  memcpy(member, converted.data(), converted.size() < N - 1 ? converted.size() : N - 1);
  return true;
}

}  // namespace userapi_paths

template <class T>
void CFtdcUserApiImpl::RespondRecords(CFTDCPackage* package, const char* name, const char* parameter,
                                      void (CZenqFtdcUserSpi::*callback)(T*, CFTDZenqRspInfoField*, int, bool),
                                      void (CFtdcUserApiImpl::*prepare)(T&)) {
  const TFTDCHeader* header = package->GetFTDCHeader();
  const int requestId = static_cast<int>(header->GetRequestId());
  const bool chainLast = header->Chain == FTDC_CHAIN_LAST;
  CFTDZenqRspInfoField info;
  CFTDZenqRspInfoField* rspInfo = userapi_paths::FirstRspInfo(package, info) ? &info : nullptr;

  T record;
  bool delivered = false;
  CFieldSetIterator it;
  userapi_paths::FieldsOf(package, T::m_Describe, it);
  while (it.HasField()) {
    it.Retrieve(&record);
    if (prepare != nullptr) {
      (this->*prepare)(record);
    }
    it.Next();
    bool last = false;
    if (CZenqFtdcUserSpi* spi = m_pUserSpi) {
      last = chainLast && !it.HasField();
      (spi->*callback)(&record, rspInfo, requestId, last);
      delivered = true;
    }
    WriteResponseLog(name, rspInfo, &record, &T::m_Describe, requestId, last);
  }
  if (!delivered) {
    if (CZenqFtdcUserSpi* spi = m_pUserSpi) {
      (spi->*callback)(nullptr, rspInfo, requestId, true);
      WriteResponseLog(name, rspInfo, parameter, nullptr, requestId, true);
    }
  }
}

template <class T>
void CFtdcUserApiImpl::ReturnRecords(CFTDCPackage* package, uint16_t topic, const char* name,
                                     void (CZenqFtdcUserSpi::*callback)(T*),
                                     void (CFtdcUserApiImpl::*store)(const T&, uint16_t)) {
  const TFTDCHeader* header = package->GetFTDCHeader();
  const int requestId = static_cast<int>(header->GetRequestId());
  const int sequenceNo = static_cast<int>(header->GetSequenceNumber());
  if (CZenqFtdcUserSpi* spi = m_pUserSpi) {
    spi->OnPackageStart(topic, sequenceNo);
  }
  T record;
  CFieldSetIterator it;
  userapi_paths::FieldsOf(package, T::m_Describe, it);
  for (; it.HasField(); it.Next()) {
    it.Retrieve(&record);
    if (store != nullptr) {
      (this->*store)(record, topic);
    }
    // A return is logged before its callback.
    WriteResponseLog(name, nullptr, &record, &T::m_Describe, requestId, true);
    if (CZenqFtdcUserSpi* spi = m_pUserSpi) {
      (spi->*callback)(&record);
    }
  }
  if (CZenqFtdcUserSpi* spi = m_pUserSpi) {
    spi->OnPackageEnd(topic, sequenceNo);
  }
}

template <class T>
void CFtdcUserApiImpl::ReturnErrors(CFTDCPackage* package, uint16_t topic, const char* name,
                                    void (CZenqFtdcUserSpi::*callback)(T*, CFTDZenqRspInfoField*)) {
  const TFTDCHeader* header = package->GetFTDCHeader();
  const int requestId = static_cast<int>(header->GetRequestId());
  const int sequenceNo = static_cast<int>(header->GetSequenceNumber());
  const bool chainLast = header->Chain == FTDC_CHAIN_LAST;
  if (CZenqFtdcUserSpi* spi = m_pUserSpi) {
    spi->OnPackageStart(topic, sequenceNo);
  }
  CFTDZenqRspInfoField info;
  CFTDZenqRspInfoField* rspInfo = userapi_paths::FirstRspInfo(package, info) ? &info : nullptr;
  T record;
  bool found = false;
  CFieldSetIterator it;
  userapi_paths::FieldsOf(package, T::m_Describe, it);
  while (it.HasField()) {
    it.Retrieve(&record);
    it.Next();
    found = true;
    bool last = false;
    if (CZenqFtdcUserSpi* spi = m_pUserSpi) {
      last = chainLast && !it.HasField();
      (spi->*callback)(&record, rspInfo);
    }
    // An error return is logged after its callback.
    WriteResponseLog(name, rspInfo, &record, &T::m_Describe, requestId, last);
  }
  if (CZenqFtdcUserSpi* spi = m_pUserSpi) {
    if (!found) {
      (spi->*callback)(nullptr, rspInfo);
    }
    spi->OnPackageEnd(topic, sequenceNo);
  }
}

template <class T, size_t N>
int CFtdcUserApiImpl::SendPasswordUpdate(const char* name, uint32_t tid, const T* record, char const (T::*key)[N],
                                         int nRequestID) {
  if (record == nullptr) {
    return -1;
  }
  CLockGuard guard(&m_ApiMutex);
  TFTDCHeader* header = m_ReqPackage.PreparePackage(tid, FTDC_CHAIN_LAST);
  header->SetRequestId(static_cast<uint32_t>(nRequestID));
  T converted;
  memcpy(static_cast<void*>(&converted), record, sizeof(T));
  const std::string keyText = userapi_paths::MemberText(converted.*key);
  if (!userapi_paths::ConvertMember(keyText, converted.OldPassword) || !userapi_paths::ConvertMember(keyText, converted.NewPassword)) {
    return -1;
  }
  const CFieldDescribe& describe = T::m_Describe;
  const bool raw = m_ReqPackage.IsRaw();
  char* body = m_ReqPackage.AddField(describe.m_FieldID,
                                     static_cast<uint16_t>(raw ? describe.m_nStructSize : describe.m_nStreamSize));
  int result = -1;
  if (body != nullptr) {
    describe.StructToStream(&converted, body, raw);
    result = SendToDiaglogFlow();
  }
  // The line shows the caller's record; its password members are written empty.
  WriteRequestLog(name, record, &describe, nRequestID, result);
  return result;
}

}  // namespace tavir_wux
