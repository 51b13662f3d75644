// Internal to the engine and the libraries over it. Adding records as fields to the
// request packages that the engine builds under its mutex: a record by its description,
// and the dissemination fields that tell the front where each topic resumes, with the
// login's trading day; those are called with the package's owner (the engine mutex)
// held. Also whether a caller's texts fit the record members they go into, from any
// thread. Owns nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

#include "ftdprotocol/FieldDescribe.h"
#include "ftdprotocol/FtdcPackage.h"

namespace tavir_wux {

class CFtdcUserSubscriber;
class CResumeRecord;

// Adds record as a field of describe's type, in stream form; false when the package has
// no room left (nothing is added then).
bool AddRecord(CFTDCPackage* package, const CFieldDescribe& describe, const void* record);

// Adds one dissemination field per subscriber, in topic order, with the sequence number
// its resume type asks for: 0 from the start, the received count to resume, -1 for new
// packages only; an undefined type repeats the number before it. A topic resumed from a
// count of another trading day than tradingDay (its flow is in another phase) asks for 0:
// that count numbers another day's topic. So does one whose flow is of phase 0, which no
// login moved into its day, and under an empty tradingDay (no day) any topic with a flow.
// A tradingDay that is not a date asks every stored count: a front whose logins carry
// such days moves no flow, and the stored count stays right. Used by logins and
// market-data subscriptions.
void AddDisseminationFields(CFTDCPackage* package, const std::map<uint16_t, CFtdcUserSubscriber*>& subscribers,
                            const char* tradingDay);

// The trading day that a subscribed login carries, into day (9 bytes with the NUL): the
// resume record's recordDay, or when that is empty, the latest day into which a login
// moved the flow of a type-1 topic, the day its count numbers, so that the front judges
// that count by its day. Empty when there is no such flow.
void LoginTradingDay(const char* recordDay, const std::map<uint16_t, CFtdcUserSubscriber*>& subscribers, char* day);
// The same from the resume record, read with its data centre as one pair (dataCenter may
// be null): the day that a login carries, and by which a market-data subscription judges
// the counts it asks, also before the login is answered.
void LoginTradingDay(const CResumeRecord& record, const std::map<uint16_t, CFtdcUserSubscriber*>& subscribers,
                     char* day, int32_t* dataCenter = nullptr);

// Whether each of the count texts fits a text member of size bytes with its NUL (a null
// text is the empty one). A longer text would be cut to another name, so its call is
// refused instead. Reads at most size bytes of each text; a null array holds none.
bool TextsFit(const char* const texts[], int count, size_t size);

}  // namespace tavir_wux
