/*
 * Recognises a login or query-login answer with error-free response information, copies its
 * trading day and data centre into the resume record, then moves every subscriber into the phase
 * of that day. Each failed check returns false at once.
 */
#include "vimboapi/zenquserapi/LoginResponseHook.h"

#include <cstring>

#include "ftdfield/FtdData.h"
#include "ftdprotocol/FtdcPackage.h"
#include "vimboapi/zenquserapi/ResumeRecord.h"
#include "vimboapi/zenquserapi/UserSubscriber.h"

namespace tavir_wux {

namespace {

const uint32_t kTidRspUserLogin = 0x5002;
const uint32_t kTidRspQueryUserLogin = 0x5040;

}  // namespace

bool ApplyLoginResponse(CFTDCPackage* package, CResumeRecord* resumeRecord,
                        const std::map<uint16_t, CFtdcUserSubscriber*>& subscribers, uint16_t* dayPhase) {
  const uint32_t tid = package->GetFTDCHeader()->GetTransactionId();
  if (tid != kTidRspUserLogin && tid != kTidRspQueryUserLogin) {
    return false;
  }
  CFTDZenqRspUserLoginField login;
  // Zero or a negative result both count as no login record.
  if (package->GetSingleField(&CFTDZenqRspUserLoginField::m_Describe, &login) <= 0) {
    return false;
  }
  CFTDZenqRspInfoField info;
  if (package->GetSingleField(&CFTDZenqRspInfoField::m_Describe, &info) <= 0 || info.ErrorID != 0) {
    return false;
  }
  // The fixed-width field has no terminator of its own when filled to full width, so it is copied
  // with one added.
  char tradingDay[sizeof(login.TradingDay) + 1];
  std::memcpy(tradingDay, login.TradingDay, sizeof(login.TradingDay));
  tradingDay[sizeof(login.TradingDay)] = '\0';
  // The record is updated before the phase check, so a day that is not a date still reaches the
  // record while the subscribers stay in their phase.
  resumeRecord->Update(tradingDay, login.DataCenterID);
  uint16_t phase = 0;
  // The phase comes from the record's stored day, not from the local copy.
  if (!CResumeRecord::TradingDayPhase(resumeRecord->GetTradingDay(), &phase)) {
    return false;
  }
  for (const auto& entry : subscribers) {
    entry.second->MoveIntoTradingDay(phase);
  }
  if (dayPhase != nullptr) {
    *dayPhase = phase;
  }
  return true;
}

}  // namespace tavir_wux
